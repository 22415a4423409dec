/*
 * Drives the game through a virtual display, with real key presses and mouse clicks going in and
 * pixels of the screen coming out. The first test runs the frontend in this process and steps its
 * frames by hand; the others start the built program and judge it by its picture, its output or
 * its exit code. Each test makes its display first, so that it is there before the game starts and
 * outlives it.
 */
#include "Desktop/DesktopFrontend.h"
#include "Support/Program.h"
#include "Support/TestGame.h"
#include "Support/VirtualDisplay.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

const std::string FocusTheWindow = "search --sync --onlyvisible --name '^Korvane$' windowfocus --sync";

std::string StartCommand(const TempFolder& saves) {
    return GetProgram().string() + " --save-dir " + saves.Path.string();
}

TEST(Window, RealKeysAndTheMouseChangeThePicture) {
    const VirtualDisplay display;
    // Written first, since a layout that appears later makes the game reload its menus.
    const TestSetup setup;
    setup.Saves->Write("Menu/Lamp.qvMenu", R"(<Layout fill="#ffffff" tint="#ff0000"/>)");
    TestGame game(setup);
    game.Saves->Write("Card.svg", R"(<svg viewBox="0 0 16 9"><rect width="16" height="9" fill="#ff0"/></svg>)");
    const ItemRef lamp = game.Host.Layouts.PushMenu("Lamp");
    game.Host.Input.Bind("QVK_F2", KeyEvent::Down, [&] { lamp->SetColor({0, 1, 0}); });
    lamp->SetScrollFunc([&](float) { lamp->SetColor({0, 0, 1}); });

    Desktop::DesktopFrontend window(game.Host, Desktop::Driver::Player);
    game.Host.SetFrontend(window);
    game.Host.Video.CreateWindow({.Title = "Korvane", .Resolution = {1366, 768}});
    // Steps at most 600 frames, because a key or a click sent from outside arrives after an
    // unknown delay, and stops at the first frame that shows the colour.
    const auto comesToShow = [&](int color) {
        for (int frame = 0; frame < 600 && display.GetPixel(683, 100) != color; ++frame)
            game.Host.DoFrame();
        return display.GetPixel(683, 100) == color;
    };

    ASSERT_TRUE(comesToShow(0xff0000));
    display.Do(FocusTheWindow + " key F2");
    EXPECT_TRUE(comesToShow(0x00ff00));
    // Button 4 is how X reports a turn of the wheel upwards, so this reaches the scroll function.
    display.Do("mousemove 300 200 click 4");
    EXPECT_TRUE(comesToShow(0x0000ff));
    EXPECT_EQ(game.Host.Input.MousePos(), (Point{300, 200}));

    window.ShowLoadingScreen(game.Host.Video.Texture("Card.QVT"), "A tip");
    // Read without another DoFrame, so ShowLoadingScreen must have put the picture on the screen
    // by itself.
    EXPECT_EQ(display.GetPixel(683, 100), 0xffff00);

    SDL_Event close{.type = SDL_QUIT};
    SDL_PushEvent(&close);
    EXPECT_FALSE(game.Host.DoFrame());
}

TEST(Window, TheProgramGoesFromItsTitleToItsMenuAtARealKeyAndEndsWhenAskedTo) {
    const VirtualDisplay display;
    const TempFolder saves;
    BackgroundProcess program(StartCommand(saves));
    const auto pressUntil = [&](const std::string& key, bool selected) {
        const auto isFirstButtonRed = [&] {
            // Red above 0x90 and green below 0x30 pass: 0xa62010 does, while white fails on its
            // green. Blue is not looked at.
            const int color = display.GetPixel(400, 365);
            return (color >> 16) > 0x90 && (color & 0xff00) < 0x3000;
        };
        // Presses nothing if the button is already as wanted. Otherwise each of up to 40 tries
        // waits 1.5 seconds for the picture to follow.
        for (int attempt = 0; attempt < 40 && isFirstButtonRed() != selected; ++attempt)
            display.Do(FocusTheWindow + " key " + key + " sleep 1.5");
        return isFirstButtonRed() == selected;
    };

    // Escape leads back, should a slow machine have made one Return too many.
    EXPECT_TRUE(pressUntil("Return sleep 1 key Escape", true));
    EXPECT_TRUE(pressUntil("Down", false));
    EXPECT_EQ(program.Stop(), 0);
}

TEST(Window, WithoutADisplayOrOpenGLTheProgramSaysSoInOneLine) {
    const VirtualDisplay display;
    const TempFolder saves;
    const std::pair<std::string, std::string> cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ", "no display"},
        {"env DISPLAY=:nowhere ", "no display"},
        {"env MESA_GL_VERSION_OVERRIDE=2.1 ", "OpenGL 3.3"},
    };
    for (const auto& [environment, message] : cases) {
        BackgroundProcess program(environment + StartCommand(saves) + " 2>&1");
        EXPECT_THAT(program.ReadLine(), testing::HasSubstr(message));
        // An empty second line means that the message was all the program wrote, stderr included.
        EXPECT_EQ(program.ReadLine(), "");
        EXPECT_EQ(WEXITSTATUS(program.Wait()), 1);
    }
}

TEST(Window, WithoutASoundDeviceTheProgramSaysSoBeforeAnythingElse) {
    const VirtualDisplay display;
    const TempFolder saves;
    BackgroundProcess program("env SDL_AUDIODRIVER=alsa AUDIODEV=nowhere " + StartCommand(saves) + " 2>&1");
    EXPECT_THAT(program.ReadLine(), testing::EndsWith("so the game is silent"));
}

} // namespace
} // namespace Korvane::Testing
