/*
 * Checks the menus before a race by running short input scripts and reading back the screen on
 * top, the visible texts, the settings and the raw keys. The first tests each start a fresh game,
 * so none depends on what another left behind. The dialog tests share a fixture that puts a small
 * stage screen under a confirm dialog; the stage opens the dialog, the dialog fades out, and the
 * callback of that fade counts the departure and opens the main menu.
 */
#include "Logic/Screens/ConfirmMenu.h"
#include "Support/Stage.h"

namespace Korvane {
namespace {

using testing::IsEmpty;
using Testing::TestGame;

TEST(FirstScreens, TheLogoCannotBeSkippedAndTwoPressesOnTheTitleOpenOneMainMenu) {
    TestGame game({.Options = {.ShowIntroLogo = true}});
    // The press comes after 1 second and the logo must still stand at 7.5, so the key shortened
    // nothing.
    game.Run("wait 1\ntap QVK_RETURN\nwait 6.5");
    EXPECT_EQ(game.Screen(), "LogoMenu");
    game.Run("until IntroMenu 1");
    EXPECT_GT(game.View("FadeScreen").Tint.A, 0.5f);
    EXPECT_THAT(game.RawKeys(), IsEmpty());

    // Both presses are made before any waiting, so the second arrives while the first is being
    // acted on; a stack depth of 1 shows that it opened no second menu.
    game.Run("hold QVK_MOUSE0\nhold QVK_RETURN\nwait 0.2");
    EXPECT_EQ(game.Screen(), "MainMenu");
    EXPECT_EQ(game.Host.Layouts.StackDepth(), 1);
}

TEST(FirstScreens, GoingToAndFroFlashesTitlesAndLeavesNoListenerBehind) {
    TestGame game;
    game.Run("open MainMenu\ntap QVK_ESCAPE");
    // Taken after one visit to the main menu, so that what a first opening sets up is already in
    // the count compared at the end.
    const std::string before = game.Run("state");
    game.Run("tap QVK_RETURN");
    EXPECT_EQ(game.View("NameMenuFlash").Text, "Main menu");
    game.Run("wait 2");
    EXPECT_FALSE(game.Shows("Main menu") || game.Shows("Extras"));
    EXPECT_THAT(game.RawKeys(), IsEmpty());
    game.Click("Back");
    game.Click("Single player");
    game.Run("tap QVK_ESCAPE");
    EXPECT_EQ(game.Screen(), "MainMenu");

    const auto listeners = [](const std::string& state) {
        // The offset of 11 passes the 9 letters of the word and the two characters after it; stoi
        // then stops at the first character that is no digit.
        return std::stoi(state.substr(state.find("listeners") + 11));
    };
    EXPECT_EQ(listeners(game.Run("state")), listeners(before));
}

TEST(FirstScreens, TheSoundSwitchIsReachedByWrappingAndSavesBothVolumes) {
    TestGame game;
    game.Run("var MusicVolume 0.5\nopen MainMenu\ntap QVK_UP\ntap QVK_RETURN");
    EXPECT_TRUE(game.Shows("Sound off"));
    EXPECT_EQ(TestGame({.Saves = game.Saves}).Setting("FxVolume"), "0");
    game.Click("Sound off");
    // Switching the sound on sets fixed volumes: the music comes back at 1, not at the 0.5 it had
    // before it was switched off.
    EXPECT_EQ(game.Setting("FxVolume") + ' ' + game.Setting("MusicVolume"), "0.5 1");
    EXPECT_THAT(game.RawKeys(), IsEmpty());
}

TEST(FirstScreens, TheSocialPageDependsOnThePlatform) {
    // Each case holds how often the desktop and the mobile address are printed; on PS3 the click
    // prints neither.
    const std::tuple<Platform, int, int> cases[] = {
        {Platform::Win32, 1, 0}, {Platform::Android, 0, 1}, {Platform::PS3, 0, 0}};
    for (const auto& [platform, desktop, mobile] : cases) {
        TestGame game({.Target = platform});
        game.Run("open MainMenu");
        game.Click("Like us");
        EXPECT_EQ(game.CountPrinted("www.example.com"), desktop);
        EXPECT_EQ(game.CountPrinted("m.example.com"), mobile);
    }
}

TEST(FirstScreens, ChoosingAModeMakesItActiveAndSingleRaceIsAlwaysOfferedFirst) {
    TestGame game({.SlowDevice = true});
    game.Run("open GameModeSelect\ntap QVK_DOWN\nwait 1");
    EXPECT_EQ(game.View("BackGroundAnimation2").Area.Left, 0);
    game.Run("tap QVK_RETURN");
    EXPECT_EQ(game.Game.Data.ActiveGameMode, &game.Game.Data.KnockOut);
    // The knock-out is still the active mode here, yet the confirmed entry must be the single
    // race, even after a refresh of the open menu.
    game.Run("open GameModeSelect\nRefreshActiveMenu\ntap QVK_RETURN");
    EXPECT_EQ(game.Game.Data.ActiveGameMode, &game.Game.Data.SingleRace);
}

TEST(FirstScreens, OpenRefusesUnknownScreensAndThoseThatLackTheirData) {
    // The three entries build the same dialog and differ only in what they need, so a refusal
    // comes from the missing data and not from the screen. They are static because the game is
    // handed pointers to them.
    static constexpr ScreenClass Needy[] = {{"OfMode", "", Build<ConfirmMenu>, Needs::GameMode},
                                            {"OfTournament", "", Build<ConfirmMenu>, Needs::Tournament},
                                            {"OfRace", "", Build<ConfirmMenu>, Needs::Race}};
    TestGame game;
    game.Game.FrontEnd.AddClasses(std::array{&Needy[0], &Needy[1], &Needy[2]});
    for (const std::string name : {"Nowhere", "UnlockMenu", "OfMode", "OfTournament", "OfRace"})
        EXPECT_THROW(game.Run("open " + name), CommandError) << name;
    EXPECT_EQ(game.Screen(), "IntroMenu");
    // A career supplies the tournament, so the same class now opens. The name is typed in lower
    // case on purpose of the check: letter case does not matter.
    game.Game.Data.StartCareer(CAREERDIFFICULTY_ROOKIE);
    game.Run("open oftournament");
    EXPECT_EQ(game.Screen(), "ConfirmMenu");
}

TEST(FirstScreens, ABookPageShowsUntilItIsDestroyedWhateverSceneIsLoaded) {
    TestGame game;
    game.Host.Layouts.ClearMenuStack();
    // The page is created twice and destroyed twice, so repeating either command must do no harm,
    // and dropping the scene overlays in between must not hide it.
    game.Run("CreatePage2\nCreatePage2");
    game.Host.Layouts.DropSceneOverlays();
    EXPECT_TRUE(game.View("Dirt").Visible);
    game.Run("DestroyPage2\nDestroyPage2");
    EXPECT_FALSE(game.View("Dirt").Visible);
}

// Starts each test with the dialog already open: the constructor selects the second button and
// presses it. Departures counts how often the fade to black ran its callback.
class DialogTest : public Testing::StageTest {
protected:
    DialogTest() {
        Stage.AddButton("menu_extras", [] {});
        Stage.AddButton("menu_singleplayer", [this] {
            Stage.Confirm([this](ConfirmMenu& dialog) {
                dialog.FadeToBlack([this] {
                    ++Departures;
                    Game.FrontEnd.Open(Screens::MainMenu);
                });
            });
        });
        Stage.Items.SetSelection(1);
        Run("tap QVK_RETURN");
    }

    // Bound before the constructor body runs, which already adds buttons to it. The stage is
    // destroyed once the dialog is confirmed, so the reference must not be used after that.
    Testing::Stage& Stage = OnStage();
    int Departures = 0;
};

TEST_F(DialogTest, TheScreenUnderItRestsAndTakesItsKeysAgainAfterNo) {
    EXPECT_EQ(Screen(), "ConfirmMenu");
    EXPECT_THAT(RawKeys(), IsEmpty());
    // The first two keys belong to the dialog and Escape answers no. The stage's selection staying
    // at 1 shows that none of them reached it.
    Run("tap QVK_UP\ntap QVK_RIGHT\ntap QVK_ESCAPE");
    EXPECT_FALSE(Shows("Yes"));
    EXPECT_EQ(Stage.Items.Active, 1);
    Run("tap QVK_UP");
    EXPECT_EQ(Stage.Items.Active, 0);
}

TEST_F(DialogTest, AfterYesNothingElseCountsAndBothScreensGo) {
    // The token does not keep the stage alive; it expires with it, which lets the test see the
    // stage go without touching it.
    const Scope::Token stage = Stage.Lifetime.GetToken();
    // Right and Return confirm; the second Return and Escape fall into the fade. They must neither
    // run the callback again nor close the dialog, which stays on top while the screen is black.
    Run("tap QVK_RIGHT\ntap QVK_RETURN\ntap QVK_RETURN\ntap QVK_ESCAPE\nwait 0.5");
    EXPECT_EQ(Screen(), "ConfirmMenu");
    EXPECT_EQ(View("FadeScreen").Tint, Colors::Black);
    Run("wait 2");
    EXPECT_EQ(Departures, 1);
    EXPECT_TRUE(stage.expired());
}

} // namespace
} // namespace Korvane
