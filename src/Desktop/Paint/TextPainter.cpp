/*
 * Paints an item's text as up to three layers of tinted textures: shadow, outline and letters. Add
 * takes the typeset block from one cache and the texture of each run from another, then places the
 * same runs once for each layer. The style's colours are in neither key and are multiplied in when
 * drawing, so a change of colour needs no new texture.
 */
#include "Desktop/Paint/TextPainter.h"

namespace Korvane::Desktop {
namespace {

constexpr int LargestFontSize = 1024;

/// The width of an outline and the distance of a shadow.
int GetEdgeWidth(int fontSize) {
    // Size 12 gives 1 pixel and size 34 gives 2, while smaller sizes still get 1.
    return std::max((fontSize + 10) / 22, 1);
}

TextRequest MakeRequest(const Runtime::LayoutNode& item, const FontFace& face, Size box, float scale) {
    const Runtime::TextStyle& style = item.Look.Lettering;
    // An item without a size of its own takes that of the font: 20 at a scale of 1.5 asks for 30
    // pixels.
    return {.Text = std::string(item.GetText()),
            .Face = &face,
            .FontSize = std::clamp<int>(std::lround(style.FontSize.value_or(face.Size) * scale), 1, LargestFontSize),
            .Width = static_cast<int>(box.Width),
            .Height = static_cast<int>(box.Height),
            .AlignX = style.Align.X,
            .AlignY = style.Align.Y,
            .Wraps = style.Wraps,
            .Shrinks = style.Shrinks,
            .UpperCase = style.UpperCase,
            .ColorCodes = style.ColorCodes};
}

} // namespace

void TextPainter::Add(Canvas& canvas, const Runtime::LayoutNode& item, const Runtime::Frame& frame, Color tint,
                      float scale) {
    const FontFace* face = Fonts.Find(item.GetFont());
    if (!face)
        throw HostError("the font list has no font \"" + std::string(item.GetFont()) + '"');
    const TextRequest request = MakeRequest(item, *face, frame.Extent, scale);
    const TypesetText& block = Blocks.Get(request, [&] { return Typeset(Fonts, request); });

    // An outline makes the rendered text larger by its width on every side, so the corner moves
    // back by as much to keep the layers aligned. The size comes from the block, which may have
    // shrunk below the one requested.
    const auto addLayer = [&](Color color, int outline, int shift) {
        for (const TextRun& run : block.Runs) {
            if (const Gl::Texture* texture = Render(run.Text, *face, block.FontSize, outline)) {
                const Rect area{run.Corner.X + shift - outline, run.Corner.Y + shift - outline,
                                static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())};
                canvas.AddPicture(*texture, frame.Inner(area), color * run.Paint * tint);
            }
        }
    };
    const Runtime::TextStyle& style = item.Look.Lettering;
    const int edge = GetEdgeWidth(block.FontSize);
    // Back to front. An outline would hide a shadow of one edge width, so the shadow then goes
    // twice as far: 4 pixels rather than 2 at size 34.
    if (style.Shadow)
        addLayer(*style.Shadow, 0, style.Outline ? 2 * edge : edge);
    if (style.Outline)
        addLayer(*style.Outline, edge, 0);
    addLayer(item.Look.Ink, 0, 0);
}

void TextPainter::EndFrame() {
    Blocks.EndFrame();
    Runs.EndFrame();
}

const Gl::Texture* TextPainter::Render(const std::string& text, const FontFace& face, int fontSize, int outline) {
    // Drawn in white, so that one texture can take on any colour and serve both shadow and
    // letters. A text that cannot be rendered is cached as none, which saves trying it again in
    // each frame.
    const auto& texture = Runs.Get({text, &face, fontSize, outline}, [&]() -> std::optional<Gl::Texture> {
        const Surface surface(
            TTF_RenderUTF8_Blended(&Fonts.Open(face, fontSize, outline), text.c_str(), {255, 255, 255, 255}));
        return surface ? std::optional(MakeTexture(*surface)) : std::nullopt;
    });
    return texture ? &*texture : nullptr;
}

} // namespace Korvane::Desktop
