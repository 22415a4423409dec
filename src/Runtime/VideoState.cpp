/*
 * Passes the game's window and video requests on to the frontend, and keeps what is needed to draw
 * later.
 */
#include "Runtime/VideoState.h"

#include "Runtime/Frontend.h"

namespace Korvane::Runtime {

void VideoState::CreateWindow(const WindowOptions& options) {
    Front->OpenWindow(options);
}

void VideoState::CreateVideo(const VideoDeviceOptions& options) {
    // Set before the frontend opens, so that it can already ask for the new size.
    Resolution = options.Resolution;
    Front->OpenVideo(options);
}

std::vector<std::string> VideoState::GetVideoModes() const {
    return {ToText(Resolution.Width) + 'x' + ToText(Resolution.Height)};
}

TextureRef VideoState::Texture(std::string_view name) {
    // A reference into the map, so the assignment below also renews an entry whose texture has
    // expired.
    auto& known = Textures[std::string(name)];
    TextureRef texture = known.lock();
    if (!texture)
        known = texture = std::make_shared<TextureFile>(std::string(name));
    return texture;
}

void VideoState::CollectLines() {
    Lines.clear();
    if (RenderCallback)
        RenderCallback();
}

} // namespace Korvane::Runtime
