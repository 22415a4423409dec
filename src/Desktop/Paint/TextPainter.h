#pragma once

#include "Desktop/Paint/Canvas.h"
#include "Desktop/Paint/FrameCache.h"
#include "Desktop/Paint/Typesetter.h"
#include "Runtime/Layout/LayoutNode.h"

namespace Korvane::Desktop {

/// Paints the texts of items, drawn at their size on screen and on whole pixels.
class TextPainter {
public:
    TextPainter(const FileSystem& files, std::string_view fontList) : Fonts(files, fontList) {}

    /// The frame is in pixels, `scale` of which make a unit. An unknown font throws `HostError`.
    void Add(Canvas& canvas, const Runtime::LayoutNode& item, const Runtime::Frame& frame, Color tint, float scale);
    void EndFrame();

private:
    /// Short, since a running clock makes a new text every frame.
    static constexpr int IdleFrames = 30;

    /// Null when there is nothing to see.
    const Gl::Texture* Render(const std::string& text, const FontFace& face, int fontSize, int outline);

    FontBook Fonts;
    FrameCache<TextRequest, TypesetText> Blocks{IdleFrames};
    FrameCache<std::tuple<std::string, const FontFace*, int, int>, std::optional<Gl::Texture>> Runs{IdleFrames};
};

} // namespace Korvane::Desktop
