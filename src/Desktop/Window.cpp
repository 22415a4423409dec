#include "Desktop/Window.h"

#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded to the end. Once it is unloaded, what its globals point at would be reported as leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// SDL leaks a message when there is no desktop bus to talk to.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}

// The GL driver's shader compiler keeps thread-local storage in a library loaded late, whose blocks come from
// malloc. When such a block starts 16 bytes past a page boundary, the sanitizer takes the 16 bytes before it for a
// header giving its extent, and the leak check then reads a wild range and dies. Untracked, a block is still scanned
// as the heap block it is, reached from its thread's own storage.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
#endif

namespace Korvane::Desktop {
namespace {

constexpr int UsualRefreshRate = 60;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL tries every driver, and some complain on standard error.
std::string ListDisplayDrivers() {
    if (IsSet("SDL_VIDEODRIVER"))
        return std::getenv("SDL_VIDEODRIVER");
    return std::string(IsSet("DISPLAY") ? "x11," : "") + (IsSet("WAYLAND_DISPLAY") ? "wayland" : "");
}

Size Measure(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    measure(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

Display::Display() {
    const auto start = [this](const std::string& drivers) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
        return Video.emplace(SDL_INIT_VIDEO).IsRunning();
    };
    const std::string drivers = ListDisplayDrivers();
    Visible = !drivers.empty() && drivers != "offscreen" && start(drivers);
    if (!Visible)
        start("offscreen");
}

Window::Window(const Display& display, const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (options.FullScreen && display.IsVisible())
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    Handle.reset(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(options.Resolution.Width),
                                  static_cast<int>(options.Resolution.Height), flags));
    if (Handle)
        Context.reset(SDL_GL_CreateContext(Handle.get()));
    if (!Context)
        FailWithSdlError("the game needs OpenGL 3.3, which is not available");
}

void Window::SetVerticalSync(bool enabled) {
    SDL_GL_SetSwapInterval(enabled ? 1 : 0);
}

void Window::Present() {
    SDL_GL_SwapWindow(Handle.get());
}

Size Window::GetSizeInPixels() const {
    return Measure(Handle.get(), SDL_GL_GetDrawableSize);
}

Size Window::GetSizeInPoints() const {
    return Measure(Handle.get(), SDL_GetWindowSize);
}

int Window::GetRefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Handle.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

} // namespace Korvane::Desktop
