/*
 * These tests open the smaller screens by script and check where their buttons and the back key
 * lead, and what the options change, save and apply. Settings are read from the running game,
 * while saved values are read by starting a second TestGame on the same Saves, as a restart would.
 * Time passes only as the scripts and frame calls let it, which makes the delays exact.
 */
#include "Logic/Extras/Options/VideoOptions.h"
#include "Support/TestGame.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

TEST(SideScreens, EachOpensWithItsTextsAndLeadsBack) {
    const struct {
        // ByBackKey takes its default from Above, which must therefore be declared before it. Rows
        // with three strings expect Escape to lead where the button does; the two with a fourth
        // expect the screen to stay open when Escape comes 0.1 seconds after opening.
        std::string Screen, BackButton, Above, ByBackKey = Above;
    } cases[] = {
        {"OptionsMenu", "Back", "MainMenu"},
        {"AudioOptions", "Back", "MainMenu"},
        {"VideoOptions", "Back", "OptionsMenu", "VideoOptions"},
        {"ExitPopup", "Cancel", "MainMenu"},
        {"WebsiteMenu", "Back", "MainMenu"},
        {"SubscribeMenu", "No", "MainMenu"},
        {"StartGame", "Back", "MainMenu"},
        {"MultiPlayer", "Back", "StartGame"},
        {"ServerList", "Back", "MultiPlayer", "ServerList"},
        {"Lobby", "Back", "MultiPlayer"},
        {"GameUpgrades", "Back", "MainMenu"},
    };
    TestGame game;
    for (const auto& test : cases) {
        // Emptying the stack keeps the menus of the previous row out of this one.
        game.Host.Layouts.ClearMenuStack();
        game.Run("open " + test.Screen + "\nwait 2.5");
        EXPECT_THAT(game.RawKeys(), testing::IsEmpty());
        game.Click(test.BackButton);
        EXPECT_EQ(game.Screen(), test.Above) << test.Screen;
        game.Run("open " + test.Screen + "\nwait 0.1\ntap QVK_ESCAPE");
        EXPECT_EQ(game.Screen(), test.ByBackKey) << test.Screen;
    }
}

TEST(Options, VolumesChangeAtOnceAndAreSavedOnLeaving) {
    TestGame game;
    const auto saved = [&] { return TestGame({.Saves = game.Saves}).Setting("FXVolume"); };
    // Return opens the volume screen from the options, and the odd 0.33 becomes 0.35. The steps
    // are 0.05 wide, so the taps below lead to 0.4 and, from 1, to 0.95.
    game.Run("var FXVolume 0.33\nopen OptionsMenu\ntap QVK_RETURN");
    EXPECT_EQ(game.Setting("FXVolume"), "0.35");
    game.Run("tap QVK_RIGHT\ntap QVK_RETURN\ntap QVK_DOWN\ntap QVK_LEFT");
    EXPECT_EQ(game.Setting("FXVolume") + ' ' + game.Setting("MusicVolume"), "0.4 0.95");
    EXPECT_NE(saved(), "0.4");
    game.Run("tap QVK_ESCAPE");
    EXPECT_EQ(game.Screen(), "OptionsMenu");
    EXPECT_EQ(saved(), "0.4");
}

TEST(Options, TheVolumesAreThePlayersWhileTheWindowIsAway) {
    const auto volumes = [](const TestGame& game) {
        return game.Setting("FXVolume") + ' ' + game.Setting("MusicVolume");
    };
    // Focus is lost once before the screen opens and once after, because the muted 0 could
    // otherwise be taken for the player's volume in either order. The tap must raise the hidden
    // 0.5 to 0.55, not the 0.
    for (const bool awayFirst : {true, false}) {
        SCOPED_TRACE(awayFirst ? "opened while away" : "away while open");
        TestGame game;
        game.Run("var FXVolume 0.5");
        if (awayFirst)
            game.Host.Input.SetFocus(false);
        game.Run("open AudioOptions");
        if (!awayFirst)
            game.Host.Input.SetFocus(false);
        game.Run("tap QVK_RIGHT\ntap QVK_ESCAPE");
        EXPECT_EQ(volumes(game), "0 0");
        EXPECT_EQ(volumes(TestGame({.Saves = game.Saves})), "0.55 1");
        game.Host.Input.SetFocus(true);
        EXPECT_EQ(volumes(game), "0.55 1");
    }
}

TEST(Options, EverySaveWhileTheWindowIsAwayKeepsThePlayersVolumes) {
    const struct {
        const char* Road;
        const char* Before;
        std::function<void(TestGame&)> Save;
    } saves[] = {
        {"the video options' own Back", "open VideoOptions",
         [](TestGame& game) { dynamic_cast<VideoOptions&>(*game.Game.MenuSystem.ActiveMenu.Get()).Back(); }},
        {"running the start-up again", "", [](TestGame& game) { game.Run("ScriptRefresh"); }},
    };
    for (const auto& [road, before, save] : saves) {
        SCOPED_TRACE(road);
        TestGame game;
        game.Run(std::string("var FXVolume 0.45\nvar MusicVolume 0.7\n") + before);
        game.Host.Input.SetFocus(false);
        save(game);
        // The second game starts while the first is still muted, so it sees what the save wrote:
        // the player's 0.45 and 0.7 and not the zeros in force.
        const TestGame next({.Saves = game.Saves});
        EXPECT_EQ(next.Setting("FXVolume") + ' ' + next.Setting("MusicVolume"), "0.45 0.7");
        EXPECT_EQ(game.Setting("FXVolume") + ' ' + game.Setting("MusicVolume"), "0 0") << "still away";
    }
}

TEST(Options, ADisplayModeIsAppliedOnceItHasStoodForFiveSeconds) {
    TestGame game;
    // Each change restarts the count. At the first check 7.9 seconds have passed since the first
    // change, but Desktop has stood for only 4.9; the next 0.2 take it past five.
    game.Run("open VideoOptions\nvar InternalVideoMode 800x600\nwait 3\nvar InternalVideoMode Desktop\nwait 4.9");
    EXPECT_EQ(game.Setting("VideoMode"), "1366x768");
    game.Run("wait 0.2");
    EXPECT_EQ(game.Setting("VideoMode"), "Desktop");
    // 800x600 is chosen for six seconds in all, but in two stretches of three with Desktop between
    // them, so it is not applied.
    game.Run("var InternalVideoMode 800x600\nwait 3\nvar InternalVideoMode Desktop\nwait 1");
    game.Run("var InternalVideoMode 800x600\nwait 3");
    EXPECT_EQ(game.Setting("VideoMode"), "Desktop");
}

TEST(Options, TheOlderHandlersStepTheVideoRows) {
    TestGame game;
    game.Run("open VideoOptions\nvar VideoPreset ultra");
    const std::string bestShadows = game.Setting("ShadowSize");
    auto& screen = dynamic_cast<VideoOptions&>(*game.Game.MenuSystem.ActiveMenu.Get());
    // Stepping right past ultra wraps round to verylow, and the shadows change with the preset. A
    // later step on a single row turns the preset into userdefined.
    screen.Right();
    screen.Down();
    screen.Down();
    screen.Right();
    EXPECT_EQ(game.Setting("VideoPreset"), "verylow");
    EXPECT_NE(game.Setting("ShadowSize"), bestShadows);

    screen.Up();
    screen.Left();
    EXPECT_EQ(game.Setting("VideoPreset"), "userdefined");
    screen.Up();
    screen.Up();
    screen.Proceed();
    EXPECT_EQ(game.Setting("ShadowSize"), bestShadows);

    game.Frames(1);
    screen.Up();
    screen.Proceed();
    EXPECT_EQ(game.Screen(), "OptionsMenu");
    // The test has not let five seconds pass, so leaving the screen applies the chosen mode
    // without the usual delay.
    EXPECT_EQ(game.Setting("VideoMode"), "Desktop");
}

TEST(WebScreens, APageEndsTheGameOnWindowsOnly) {
    TestGame phone({.Target = Platform::Android});
    phone.Run("open WebsiteMenu\ntap QVK_RIGHT\ntap QVK_RETURN\ntap QVK_RIGHT\ntap QVK_RETURN");
    phone.Run("open SubscribeMenu\ntap QVK_RETURN\ntap QVK_RETURN");
    EXPECT_EQ(phone.CountPrinted("https://korvane.example.com"), 1);
    EXPECT_EQ(phone.CountPrinted("https://dod.example.com"), 1);
    EXPECT_EQ(phone.CountPrinted("/store/Subscribe.html?magazineId="), 2);
    EXPECT_FALSE(phone.Host.IsExiting());

    for (const char* steps : {"open SubscribeMenu", "open ExitPopup\ntap QVK_DOWN"}) {
        // Each way out needs a game of its own, since the host stays in its exiting state. The
        // phone above can go through all its pages in one game because none of them ends it.
        TestGame game;
        game.Run(steps);
        game.Run("hold QVK_RETURN");
        game.Host.DoFrame();
        EXPECT_TRUE(game.Host.IsExiting()) << steps;
    }
}

TEST(Shells, DisabledEntriesAreSkippedAndThoseWithoutAScreenDoNothing) {
    TestGame game;
    game.Run("open StartGame");
    game.Click("Multiplayer");
    game.Run("tap QVK_DOWN\ntap QVK_RETURN");
    EXPECT_EQ(game.Screen(), "MainMenu");

    game.Run("open MultiPlayer");
    EXPECT_FALSE(game.Shows("HOST"));
    game.Run("wait 0.1\ntap QVK_RETURN\ntap QVK_RETURN");
    game.Click("JOIN");
    EXPECT_EQ(game.Screen(), "ServerList");

    game.Run("open GameUpgrades\nwait 0.1\ntap QVK_RETURN\ntap QVK_DOWN\ntap QVK_DOWN\ntap QVK_RETURN");
    EXPECT_EQ(game.CountPrinted("bikes"), 0);
    EXPECT_EQ(game.CountPrinted("atvs"), 1);
}

TEST(Shells, ShowNoTitleOfTheirOwn) {
    const std::pair<std::string, std::string> titles[] = {
        {"StartGame", "Start game"}, {"MultiPlayer", "Multiplayer"}, {"ServerList", "Servers"}, {"Lobby", "Lobby"}};
    TestGame game;
    for (const auto& [screen, title] : titles) {
        game.Run("open " + screen + "\nwait 1");
        EXPECT_FALSE(game.Shows(title)) << screen;
        // Finding the Back button proves that the screen is drawn, so the missing title above is
        // not just an empty screen.
        EXPECT_TRUE(game.Shows("Back")) << screen;
    }
}

} // namespace
} // namespace Korvane::Testing
