/*
 * Drives the whole game with made-up input and checks that it stays playable and leaks nothing.
 * The first test alternates a minute of random keys, pointer moves and focus changes with a
 * bounded walk back to the main menu, which reads the name of the current screen and takes one
 * step at a time. The second quits and restarts a race over and over, comparing counts taken at
 * the main menu. KORVANE_SOAK multiplies the rounds of both.
 */
#include "Support/Targets.h"
#include "Support/TestGame.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

/// For a longer soak: KORVANE_SOAK=50 ./test -R Soak
int GetSoakFactor() {
    const char* factor = std::getenv("KORVANE_SOAK");
    // An unset variable is read as empty text, and text that gives no number counts as 1. A factor
    // of 50 means 200 rounds of random play for each target and 150 repeated races.
    return ToInteger(factor ? factor : "").value_or(1);
}

/// Plays at random, with a leaning towards going on.
class Monkey {
public:
    // Keeps references to the game and to its menu keys, so the game must outlive the monkey.
    Monkey(TestGame& game, int seed) : Game(game), Keys(game.Game.MenuSystem.Keys), Random(seed) {}

    void Play(double seconds) {
        for (const double end = Game.Host.GetTime() + seconds; Game.Host.GetTime() < end;) {
            Act();
            // About half the gaps are 0 to 2 frames, so inputs crowd together; the others leave 3
            // to 40 frames for the game to move on.
            Game.Frames(Random.Between(0, 1) ? Random.Between(0, 2) : Random.Between(3, 40));
        }
        // Random play may have left the game without focus. Going through false first makes the
        // return of focus a real change whichever way it was left.
        Game.Host.Input.SetFocus(false);
        Game.Host.Input.SetFocus(true);
    }

    /// Does what a player would do to get back to the main menu.
    bool FindMainMenu() {
        constexpr int Patience = 30;
        // The same key opens and closes the console, so it may be tapped only when the console is
        // open.
        if (Game.Host.Input.IsConsoleOpen())
            Game.Run("tap QVK_GRAVE");
        for (int attempt = 0; attempt < Patience; ++attempt) {
            Game.Run("wait 2");
            if (Game.Screen() == "MainMenu")
                return true;
            // One step for each wait, as the screen is looked at again before the next. Thirty
            // waits of 2 bound the search, so a screen with no way out fails the test instead of
            // hanging it.
            StepBack(Game.Screen());
        }
        return false;
    }

private:
    void Act() {
        Runtime::InputRouter& input = Game.Host.Input;
        // The weights are out of 200: 50 for select, 60 for a direction, 38 for holding or letting
        // go of a key, 30 for the pointer. The last three rolls start a ride, unless the console
        // is open, when they close it.
        const int roll = Random.Between(0, 199);
        if (roll < 50)
            Tap(Keys.SelectButtons);
        else if (roll < 110)
            Tap(Pick({Keys.UpButtons, Keys.DownButtons, Keys.LeftButtons, Keys.RightButtons}));
        else if (roll < 122)
            Tap(Pick({Keys.BackButtons, Keys.ToggleMenuButtons, Keys.ProceedButtons, {"QVK_G", "QVK_H"}}));
        else if (roll < 160)
            Toggle(Pick({{"QVK_MOUSE0"}, {"QVK_LEFT", "QVK_RIGHT", "QVK_DOWN", "QVK_LCONTROL"}}));
        else if (roll < 190)
            input.MovePointer(
                {static_cast<float>(Random.Between(-20, 1386)), static_cast<float>(Random.Between(-20, 788))});
        else if (roll < 193)
            input.ScrollPointer(Random.Between(0, 1) ? 120 : -120);
        else if (roll < 195)
            input.SetFocus(Random.Between(0, 1));
        else if (roll < 196)
            Game.Run("RefreshActiveMenu");
        else if (roll < 197 || input.IsConsoleOpen())
            Tap({"QVK_GRAVE"});
        else
            RideToTheFinish();
    }

    /// Stops as the finish photo begins, where keys have the most to upset.
    void RideToTheFinish() {
        constexpr int LongestRide = 90;
        Game.Run("autopilot on");
        // Ends early once the race is over, paused or showing its cutscene bars. Outside a race
        // the loop does not run at all, and the autopilot goes straight off again.
        for (int second = 0; second < LongestRide && IsRacing(); ++second)
            Game.Run("wait 1");
        Game.Run("autopilot off");
    }

    void StepBack(std::string_view screen) {
        // Screens not named here get the back key. With no menu up, a cutscene is skipped with
        // select, while a running race first needs its menu opened, after which later calls abort
        // and confirm.
        if (screen == "InGameMenu")
            Click("button_abort");
        else if (screen == "ConfirmMenu")
            Click("button_yes");
        else if (screen == "RaceResultScreen")
            Click("button_mainmenu");
        else if (screen.empty())
            Tap(Game.Game.Racing.CutsceneBars ? Keys.SelectButtons : Keys.ToggleMenuButtons);
        else if (screen == "IntroMenu" || screen == "StrapReminder" || screen == "TournamentCompleted")
            Tap(Keys.SelectButtons);
        else
            Tap(Keys.BackButtons);
    }

    bool IsRacing() const {
        const Races& racing = Game.Game.Racing;
        return racing.GetRaceMission() && !racing.CutsceneBars && !Game.Host.IsPaused();
    }

    void Click(std::string_view key) {
        // The button is found by its translated label. If it is not on screen nothing is clicked,
        // and FindMainMenu comes back after its next wait.
        if (const auto button = Game.Host.Layouts.FindText(Game.Engine.Translate(key)))
            Game.ClickAt(button->GetCentre());
    }

    KeyList Pick(const std::vector<KeyList>& lists) { return lists[Random.Index(lists.size())]; }
    // The list must not be empty, as one of its entries is always taken.
    KeyCode PickKey(const KeyList& keys) { return Game.Host.Input.GetKeyCode(keys[Random.Index(keys.size())]); }

    /// Down and up within one frame.
    void Tap(const KeyList& keys) {
        // Picked once for both calls; a second pick could release another key and leave this one
        // down.
        const KeyCode key = PickKey(keys);
        Game.Host.Input.SetKey(key, 1);
        Game.Host.Input.SetKey(key, 0);
    }

    void Toggle(const KeyList& keys) {
        const KeyCode key = PickKey(keys);
        // Swaps 0 and 1, so a key pressed here stays down through later acts until it is picked
        // again.
        Game.Host.Input.SetKey(key, 1 - Game.Host.Input.KeyPressure(key));
    }

    TestGame& Game;
    const MenuKeys& Keys;
    RandomSource Random;
};

class Soak : public testing::TestWithParam<Target> {};

TEST_P(Soak, RandomInputNeverCrashesOrLeavesNoWayOn) {
    // The target's number seeds both the game and the monkey, so a failing run can be repeated.
    const int seed = static_cast<int>(GetParam().Kind);
    TestGame game({.Target = GetParam().Kind, .Options = {.Seed = static_cast<std::uint64_t>(seed)}});
    Monkey monkey(game, seed);
    for (int round = 0; round < 4 * GetSoakFactor(); ++round) {
        monkey.Play(60);
        ASSERT_TRUE(monkey.FindMainMenu()) << "round " << round << ": " << game.Run("state");
        ASSERT_FALSE(game.Host.IsPaused());
    }
    // Without this, a soak that never got beyond the menus would pass.
    EXPECT_GT(game.CountPrinted("InitInput()"), 0) << "no race was reached";
    std::cout << std::lround(game.Host.GetTime() * TicksPerSecond) << " frames, " << game.CountPrinted("InitInput()")
              << " races begun, " << game.CountPrinted("UnlockPopups total") << " finished\n";
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, Soak, testing::ValuesIn(Targets),
                         [](const auto& info) { return info.param.Option; });

TEST(SoakOfRaces, LeavesNoListenerThreadOrItemBehind) {
    TestGame game({.QuickStart = "test"});
    const auto raceAndCount = [&] {
        game.Run("until HUD_CutsceneBars 2\ntap QVK_RETURN\nautopilot on\nwait 8\nautopilot off");
        game.Run(
            "tap QVK_ESCAPE\ntap QVK_DOWN\ntap QVK_RETURN\ntap QVK_RIGHT\ntap QVK_RETURN\nuntil MainMenu 2\nwait 1");
        // Counted at the main menu, before the four taps below start the race that the next pass
        // begins with.
        const std::tuple counts{game.Host.Input.ListenerCount(), game.Engine.ThreadCount(),
                                game.Host.Layouts.ItemCount()};
        game.Run("tap QVK_RETURN\ntap QVK_RETURN\ntap QVK_RETURN\ntap QVK_RETURN");
        return counts;
    };
    // The first pass is the yardstick, so whatever is set up once and kept is no leak; a count
    // that changes from race to race is.
    const auto afterTheFirst = raceAndCount();
    for (int race = 0; race < 3 * GetSoakFactor(); ++race)
        ASSERT_EQ(raceAndCount(), afterTheFirst);
}

} // namespace
} // namespace Korvane::Testing
