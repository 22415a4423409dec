#pragma once

#include "Desktop/Gl/Object.h"

namespace Korvane::Desktop::Gl {

struct TextureOptions {
    GLenum Order = GL_RGBA; ///< Of a pixel's four bytes.
    int RowLength = 0;      ///< In pixels; 0 for the width.
    bool Mipmaps = false;
    bool Repeats = false;
};

/// The longest side of a texture that the driver takes, in pixels.
int LongestTextureSide();

/// A smoothly filtered picture of four bytes a pixel.
class Texture {
public:
    Texture(int width, int height, const void* pixels, TextureOptions options = {});

    void Bind(int unit = 0) const;
    int GetWidth() const { return Width; }
    int GetHeight() const { return Height; }

private:
    Object Name;
    int Width;
    int Height;
};

} // namespace Korvane::Desktop::Gl
