#pragma once

#include "Desktop/Paint/LayoutPainter.h"
#include "Desktop/Window.h"
#include "Desktop/World/WorldPainter.h"

#include <filesystem>

namespace Korvane::Desktop {

/// The window and everything that is drawn in it.
class Renderer {
public:
    Renderer(Runtime::Machine& machine, const Display& display, const WindowOptions& options);

    /// The world, and the layouts over it.
    void DrawGame();
    void DrawLoadingScreen(const TextureRef& picture, std::string_view tip);
    /// Writes what has just been drawn as a PNG file.
    void Save(const std::filesystem::path& file) const;

    Viewport GetViewport() const;

    Window Output; ///< First, since all that follows lives in its GL context.

private:
    Viewport Clear();

    Runtime::Machine& Host;
    WorldPainter World;
    LayoutPainter Layouts;
};

} // namespace Korvane::Desktop
