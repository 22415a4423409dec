#pragma once

#include "Desktop/Gl/Shader.h"
#include "Desktop/Gl/Texture.h"
#include "Desktop/Gl/VertexBuffer.h"
#include "Desktop/Viewport.h"
#include "Host/Color.h"
#include "Runtime/Layout/Frame.h"

struct SDL_Surface;

namespace Korvane::Desktop {

/// A colour as the canvas takes it: within 0 to 1, and multiplied by its opacity.
Color Premultiply(Color color);
/// A texture as the canvas takes it.
Gl::Texture MakeTexture(SDL_Surface& surface, bool mipmaps = false);

/// Collects flat triangles, measured in the viewport's pixels, and draws them in order with few calls.
class Canvas {
public:
    struct Vertex {
        Point Position;
        Point Uv;
        Color Paint; ///< Premultiplied.
    };

    explicit Canvas(const FileSystem& files);

    void SetClip(Rect clip) { Clip = clip; }
    /// The texture must live until `Draw`.
    void AddTriangle(const Vertex& first, const Vertex& second, const Vertex& third,
                     const Gl::Texture* texture = nullptr);
    void AddPicture(const Gl::Texture& texture, const Runtime::Frame& frame, Color color, Rect part = {0, 0, 1, 1});

    /// Draws what has been added, and starts afresh.
    void Draw(const Viewport& view);

private:
    struct Batch {
        const Gl::Texture* Texture;
        Rect Clip;
        std::size_t First;
        std::size_t Count;
    };

    Gl::Shader Plain;
    Gl::Shader Textured;
    Gl::VertexBuffer Buffer{{2, 2, 4}, GL_STREAM_DRAW};
    std::vector<Vertex> Vertices;
    std::vector<Batch> Batches;
    Rect Clip;
};

} // namespace Korvane::Desktop
