/*
 * Drives the window, sound and controls around each frame of the machine. BeginFrame polls events
 * and returns the time to advance, or nothing when the player quits; EndFrame shows the picture
 * and holds the pace. A scripted run advances by a fixed step, takes no controls or sound, and
 * draws only now and then. NextPicture serves both modes: as the time of the next scripted
 * picture, or as the end of a loading screen.
 */
#include "Desktop/DesktopFrontend.h"

#include "Desktop/Controls/Controls.h"
#include "Desktop/Renderer.h"
#include "Desktop/Sound/Speakers.h"
#include "Runtime/Machine.h"

#include <thread>
#include <utility>

namespace Korvane::Desktop {
namespace {

using namespace std::chrono_literals;

/// A scene loads so fast that its picture would only flicker.
constexpr auto ShortestLoadingScreen = 1200ms;
constexpr auto ScriptedPicturePeriod = 50ms;
/// Frames are held to just above the display's rate, in case the driver does not wait for it.
constexpr double ShortestFrameInRefreshes = 0.95;

} // namespace

DesktopFrontend::DesktopFrontend(Runtime::Machine& machine, Driver driver)
    : Host(machine), Scripted(driver == Driver::Script) {
    // SDL would turn an interrupt into an event, which a script that waits for its next line never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, Scripted ? "1" : "0");
    Screen = std::make_unique<Display>();
    if (!Scripted && !Screen->IsVisible())
        throw HostError("there is no display to open a window on; --script runs without one");
}

DesktopFrontend::~DesktopFrontend() {
    // The parts go in this order because the renderer draws on the display, and SDL must outlive
    // them all.
    Sound.reset();
    Devices.reset();
    Picture.reset();
    Screen.reset();
    SDL_Quit();
}

void DesktopFrontend::OpenWindow(const WindowOptions& options) {
    // Stored first, because GetRenderer builds the renderer from these options.
    Wanted = options;
    if (Screen->IsVisible())
        GetRenderer();
    if (!Scripted)
        Devices = std::make_unique<Controls>(Host);
}

void DesktopFrontend::OpenVideo(const VideoDeviceOptions& options) {
    if (Screen->IsVisible())
        GetRenderer().Output.SetVerticalSync(options.VerticalSync && !Scripted);
}

void DesktopFrontend::OpenAudio() {
    if (Scripted)
        return;
    try {
        Sound = std::make_unique<Speakers>(Host);
    } catch (const HostError& failure) {
        Host.Console.Warn(std::string(failure.what()) + ", so the game is silent");
    }
}

std::optional<double> DesktopFrontend::BeginFrame() {
    // A visible window is polled even in a scripted run, so closing it ends the game.
    if (Screen->IsVisible() && !PollEvents())
        return std::nullopt;
    if (Scripted)
        return Runtime::StepSeconds;
    // The frame lasts from the previous start to this one, so the wait in EndFrame is part of it.
    const Clock::time_point previous = std::exchange(FrameStart, Clock::now());
    return std::chrono::duration<double>(FrameStart - previous).count();
}

void DesktopFrontend::EndFrame() {
    if (Sound)
        Sound->Update();
    if (!Scripted) {
        LetLoadingScreenBeRead();
        ShowGame();
        const std::chrono::duration<double> refresh(1.0 / GetRenderer().Output.GetRefreshRate());
        // At 60 Hz a refresh takes 16.7 ms, so the next frame starts no sooner than 15.8 ms after
        // this one.
        std::this_thread::sleep_until(FrameStart + refresh * ShortestFrameInRefreshes);
    } else if (Screen->IsVisible() && Clock::now() >= NextPicture) {
        ShowGame();
        // Most scripted frames are not drawn, so drawing does not hold the script back.
        NextPicture = Clock::now() + ScriptedPicturePeriod;
    }
}

void DesktopFrontend::ShowLoadingScreen(const TextureRef& picture, std::string_view tip) {
    if (Scripted)
        return;
    GetRenderer().DrawLoadingScreen(picture, tip);
    GetRenderer().Output.Present();
    NextPicture = Clock::now() + ShortestLoadingScreen;
}

void DesktopFrontend::Screenshot(const std::filesystem::path& file) {
    // The game is drawn afresh, as a scripted run may not have drawn this frame.
    GetRenderer().DrawGame();
    GetRenderer().Save(file);
}

bool DesktopFrontend::OpenBrowser(const std::string& address) {
    return !Scripted && SDL_OpenURL(address.c_str()) == 0;
}

// The renderer is made on first use. Without a visible window that can be as late as the first
// screenshot.
Renderer& DesktopFrontend::GetRenderer() {
    if (!Picture)
        Picture = std::make_unique<Renderer>(Host, *Screen, Wanted);
    return *Picture;
}

bool DesktopFrontend::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        if (Devices)
            Devices->Handle(event, GetRenderer().Output.GetSizeInPoints());
    }
    return true;
}

void DesktopFrontend::ShowGame() {
    GetRenderer().DrawGame();
    GetRenderer().Output.Present();
}

void DesktopFrontend::LetLoadingScreenBeRead() {
    // SDL_QuitRequested only peeks, so the quit event stays in the queue for PollEvents to find.
    while (Clock::now() < NextPicture && !SDL_QuitRequested()) {
        std::this_thread::sleep_for(10ms);
        // Moving the start along keeps the time spent waiting out of the next frame's duration.
        FrameStart = Clock::now();
    }
}

} // namespace Korvane::Desktop
