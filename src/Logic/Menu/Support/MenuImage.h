#pragma once

#include "Logic/Menu/ListEntry.h"

namespace Korvane {

/// A race's picture with a frame and a glow for the selection. It attaches itself to the panel.
class MenuImage : public ListEntry {
public:
    MenuImage(const ItemRef& panel, std::string_view templateFile, TextureRef texture);

    void Activate() override;
    void Deactivate() override;

private:
    ItemRef Selection;
    ItemRef Selection_Glow;
};

} // namespace Korvane
