#pragma once

#include "Desktop/Paint/PicturePainter.h"
#include "Desktop/Paint/TextPainter.h"
#include "Runtime/Layout/PlacedItem.h"

#include <set>

namespace Korvane::Runtime {
class Machine;
}

namespace Korvane::Desktop {

/// Draws layouts over whatever the window holds. A picture or a font that cannot be had is reported once and left out.
class LayoutPainter {
public:
    explicit LayoutPainter(Runtime::Machine& machine);

    void Draw(const Runtime::DrawList& items, const Viewport& view);

private:
    void LoadFonts();
    void Add(const Runtime::PlacedItem& item);
    /// Paints, unless the asset has failed before.
    void Using(std::string_view asset, const std::function<void()>& paint);

    Runtime::Machine& Host;
    Canvas Sheet;
    PicturePainter Pictures;
    std::unique_ptr<TextPainter> Texts;
    std::optional<int> FontRevision;
    float Scale = 1;
    std::set<std::string, std::less<>> FailedAssets;
    std::vector<std::string> Problems;
};

} // namespace Korvane::Desktop
