/*
 * Uploads pixels as a filtered 2D texture and binds it for drawing. Construction binds it to unit
 * 0 and leaves it there, replacing what that unit held.
 */
#include "Desktop/Gl/Texture.h"

namespace Korvane::Desktop::Gl {

int LongestTextureSide() {
    GLint pixels = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &pixels);
    return pixels;
}

Texture::Texture(int width, int height, const void* pixels, TextureOptions options)
    : Name(Object::Generate(glGenTextures, [](GLuint name) { glDeleteTextures(1, &name); })), Width(width),
      Height(height) {
    Bind();
    glPixelStorei(GL_UNPACK_ROW_LENGTH, options.RowLength);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, options.Order, GL_UNSIGNED_BYTE, pixels);
    // The row length is state of the context, not of the texture, and would skew later uploads if
    // it stayed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GL's default filter expects mipmaps, and a texture that lacks them would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.Mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, options.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (options.Mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Name);
}

} // namespace Korvane::Desktop::Gl
