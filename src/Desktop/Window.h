#pragma once

#include "Desktop/Sdl.h"
#include "Host/VideoService.h"

#include <optional>

namespace Korvane::Desktop {

/// SDL's video on the user's display, or else off screen.
class Display {
public:
    Display();

    bool IsVisible() const { return Visible; }

private:
    std::optional<Subsystem> Video;
    bool Visible = false;
};

/// A window whose OpenGL 3.3 context is current for as long as it lives. Throws `HostError` when there can be none.
class Window {
public:
    Window(const Display& display, const WindowOptions& options);

    void SetVerticalSync(bool enabled);
    void Present();

    Size GetSizeInPixels() const;
    /// In the units of mouse events, which are larger than pixels on a high-density display.
    Size GetSizeInPoints() const;
    int GetRefreshRate() const;

private:
    Owned<SDL_Window, SDL_DestroyWindow> Handle;
    Owned<void, SDL_GL_DeleteContext> Context;
};

} // namespace Korvane::Desktop
