/*
 * Gathers coloured and textured triangles into batches and draws them with blending over what is
 * already there. Adding only appends to memory; `Draw` uploads all vertices at once, issues one
 * call per batch, and empties both lists. The clip is not reset by drawing.
 */
#include "Desktop/Paint/Canvas.h"

#include "Desktop/Sdl.h"

#include <glm/vec2.hpp>

namespace Korvane::Desktop {
namespace {

// Edges are rounded rather than sizes, so that neighbouring clips share an edge: left 10.4 and
// width 5.2 give 10 to 16. GL counts from the bottom, hence the flip.
void Scissor(Rect clip, const Viewport& view) {
    const int left = std::lround(clip.Left);
    const int top = std::lround(clip.Top);
    const int right = std::lround(clip.Left + clip.Width);
    const int bottom = std::lround(clip.Top + clip.Height);
    glScissor(view.Left + left, view.Top + view.Height - bottom, right - left, bottom - top);
}

} // namespace

// Clamping comes before the product, so a red of 2 at opacity 0.5 gives 0.5, not 1.
Color Premultiply(Color color) {
    const auto unit = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    return Color{unit(color.R), unit(color.G), unit(color.B)} * unit(color.A);
}

Gl::Texture MakeTexture(SDL_Surface& surface, bool mipmaps) {
    constexpr Uint32 Format = SDL_PIXELFORMAT_ARGB8888;
    const Surface copy(SDL_ConvertSurfaceFormat(&surface, Format, 0));
    if (!copy)
        FailWithSdlError("cannot convert a picture");
    SDL_PremultiplyAlpha(copy->w, copy->h, Format, copy->pixels, copy->pitch, Format, copy->pixels, copy->pitch);
    // A packed ARGB word lies in memory as B, G, R, A on little-endian machines, which is GL's
    // BGRA. SDL's pitch is in bytes, and the row length in pixels of four.
    return {copy->w, copy->h, copy->pixels, {.Order = GL_BGRA, .RowLength = copy->pitch / 4, .Mipmaps = mipmaps}};
}

Canvas::Canvas(const FileSystem& files)
    : Plain(files, "Canvas.vert", "CanvasPlain.frag"), Textured(files, "Canvas.vert", "CanvasTextured.frag") {}

void Canvas::AddTriangle(const Vertex& first, const Vertex& second, const Vertex& third, const Gl::Texture* texture) {
    // Only the last batch is compared, which keeps the drawing order: textures A, B, A make three
    // batches.
    if (Batches.empty() || Batches.back().Texture != texture || Batches.back().Clip != Clip)
        Batches.push_back({texture, Clip, Vertices.size(), 0});
    Vertices.insert(Vertices.end(), {first, second, third});
    Batches.back().Count += 3;
}

void Canvas::AddPicture(const Gl::Texture& texture, const Runtime::Frame& frame, Color color, Rect part) {
    const auto corner = [&, paint = Premultiply(color)](float x, float y) {
        return Vertex{frame.ToScreen({x * frame.Extent.Width, y * frame.Extent.Height}),
                      {part.Left + x * part.Width, part.Top + y * part.Height},
                      paint};
    };
    AddTriangle(corner(0, 0), corner(1, 0), corner(1, 1), &texture);
    AddTriangle(corner(0, 0), corner(1, 1), corner(0, 1), &texture);
}

void Canvas::Draw(const Viewport& view) {
    glViewport(view.Left, view.Top, view.Width, view.Height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The source factor is one because the colours already contain their opacity.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniforms belong to a program, so each of the two needs its own copy of the size.
    for (const Gl::Shader* shader : {&Plain, &Textured}) {
        shader->Use();
        shader->Set("ViewSize", glm::vec2(view.Width, view.Height));
    }

    Buffer.Upload(Vertices);
    for (const Batch& batch : Batches) {
        (batch.Texture ? Textured : Plain).Use();
        if (batch.Texture)
            batch.Texture->Bind();
        Scissor(batch.Clip, view);
        Buffer.DrawRange(batch.First, batch.Count);
    }

    // A scissor left on would also cut later clears of the window.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    Vertices.clear();
    Batches.clear();
}

} // namespace Korvane::Desktop
