/*
 * Draws a frame in two layers, first the world and then the layouts, inside a centred viewport
 * that keeps the screen's proportions. Both drawing methods call Clear, which sets that viewport
 * and returns it for the painters. Save reads the same area back from GL, so it has to follow a
 * drawing and come before the window's Present, which leaves the back buffer undefined.
 */
#include "Desktop/Renderer.h"

#include "Runtime/Machine.h"

#include <SDL_image.h>

namespace Korvane::Desktop {

Renderer::Renderer(Runtime::Machine& machine, const Display& display, const WindowOptions& options)
    : Output(display, options), Host(machine), World(machine.Files.All), Layouts(machine) {}

void Renderer::DrawGame() {
    const Viewport view = Clear();
    const Runtime::DrawList items = Host.Layouts.GetDrawList();
    // When the layouts hide the screen, the world is not drawn at all.
    if (!Runtime::HidesScreen(items, Host.Layouts.GetScreenSize()))
        World.Draw(Host.GetSnapshot(), Host.Video, view);
    Layouts.Draw(items, view);
}

void Renderer::DrawLoadingScreen(const TextureRef& picture, std::string_view tip) {
    const ItemRef screen = Host.Layouts.MenuItem("Loading.qvMenu");
    screen->GetChild("Picture")->SetImage(picture);
    screen->GetChild("Tip")->SetText(tip);
    Layouts.Draw(Host.Layouts.GetDrawList(screen), Clear());
}

void Renderer::Save(const std::filesystem::path& file) const {
    const Viewport view = GetViewport();
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, view.Width, view.Height, 24, SDL_PIXELFORMAT_RGB24));
    if (!picture)
        FailWithSdlError("cannot take a screenshot");
    // GL pads its rows to four bytes as SDL does, but counts them from the bottom.
    glReadPixels(view.Left, view.Top, view.Width, view.Height, GL_RGB, GL_UNSIGNED_BYTE, picture->pixels);
    const auto row = [&](int y) { return static_cast<std::byte*>(picture->pixels) + y * picture->pitch; };
    // Turns the picture upright: with 5 rows, 0 swaps with 4 and 1 with 3, and the middle one
    // stays.
    for (int y = 0; y < view.Height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(view.Height - 1 - y));
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0)
        FailWithSdlError("cannot write " + file.string());
}

Viewport Renderer::GetViewport() const {
    return Viewport::Fit(Host.Layouts.GetScreenSize(), Output.GetSizeInPixels());
}

Viewport Renderer::Clear() {
    const Viewport view = GetViewport();
    glViewport(view.Left, view.Top, view.Width, view.Height);
    // The viewport does not bound glClear, so the margins around it turn black too.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return view;
}

} // namespace Korvane::Desktop
