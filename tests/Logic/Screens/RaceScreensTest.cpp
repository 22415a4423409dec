/*
 * Plays races with the real race screens attached and checks what the player sees and what holds
 * the race. The fixture connects the screens to the race; tests then load a mode, park the riders,
 * report laps and checkpoints as events, and let the countdown, messages, finish overlay, notices
 * and results follow. Pausing is shared by the menus, the photo and the finish, so many tests
 * check that closing one of them neither frees a race that another still holds nor leaves it held.
 */
#include "Logic/Missions/RaceHud.h"
#include "Logic/Screens/TournamentCompleted.h"
#include "Logic/Utils/Formatting.h"
#include "Support/TestRace.h"

#include <gmock/gmock.h>

#include <set>

namespace Korvane::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A race with the real screens.
class RaceScreensTest : public testing::Test, public TestRace {
protected:
    using TestGame::Run;

    using TestRace::Run;

    // The screens are attached before any race is loaded, and the menu stack is emptied so that an
    // empty screen name means the race itself is in front. Tests that want the hit tutorial open
    // it themselves.
    RaceScreensTest() {
        Game.Racing.Screens = &Game.RaceFrontEnd;
        Host.Layouts.ClearMenuStack();
        Data.HitTutorialDone = true;
    }

    // Three opponents ride beside the human, who has slot 0.
    void StartSingleRace() {
        Load(Data.SingleRace, 3);
        GoAndPark();
    }
    // Ends the human's race at 61.5 seconds and waits for the finish overlay, plus a second for it
    // to be ready for a key.
    void Finish() {
        Lap(0, 61.5);
        Run("until HUD_CutsceneFinished 5\nwait 1");
    }
    bool IsPaused() const { return Setting("IntPause") == "1"; }
    bool Holds(std::string_view key) const { return Host.Input.KeyPressed(Host.Input.GetKeyCode(key)); }
    /// Touches each point in turn: it holds the screen button of that number alone, or none for 0.
    void ExpectTouches(std::span<const std::pair<Point, int>> touches) {
        for (const auto& [point, pressed] : touches) {
            PointAt(point);
            // Held while all five buttons are read, so that a touch pressing a second button is
            // caught too; released before the next point.
            Run("hold QVK_MOUSE0");
            for (int button = 1; button <= 5; ++button)
                EXPECT_EQ(Holds("QVK_SCREENBUTTON_" + std::to_string(button)), button == pressed) << point.X;
            Run("release QVK_MOUSE0");
        }
    }
};

TEST_F(RaceScreensTest, TheIntroStartsOneRaceWhoseHudShowsItsStanding) {
    Load(Data.SingleRace, 3, 2);
    // Escape during the intro must neither skip the welcome nor bring up the pause menu.
    Run("wait 1\ntap QVK_ESCAPE");
    EXPECT_TRUE(Shows(ActiveRace().Welcome));
    EXPECT_EQ(Screen(), "");

    // The second Return comes right behind the one that ends the intro and must not start the race
    // again.
    Run("tap QVK_RETURN\ntap QVK_RETURN\nwait 0.6");
    EXPECT_TRUE(Shows(Engine.Translate("hud_nolaprecord")));
    EXPECT_FALSE(Shows(ActiveRace().Welcome));
    // The human is third of four, hence "3/4"; "1/2" is the first of the two laps loaded above,
    // and "3" is the countdown.
    PutInOrder({1, 2, 0, 3});
    for (const char* text : {"3", "1/2", "3/4", "0:00.000"})
        EXPECT_TRUE(Shows(text)) << text;
    EXPECT_THAT(RawKeys(), IsEmpty());
}

TEST_F(RaceScreensTest, EachCountdownNumberFadesOverItsSecondOfRaceTimeWhichAPauseHolds) {
    Load(Data.SingleRace, 3);
    Race().StartRace();
    // From "2" on, when the HUD has come in and tints the number no more.
    Frames(TicksPerSecond);
    const std::string go = Engine.Translate("countdown_go");
    for (int tick = TicksPerSecond; tick <= 4 * TicksPerSecond; ++tick) {
        // Pauses in the middle of a number. Two seconds pass with the menu open, but tick does not
        // advance, so the expected text and tint go on exactly where they were.
        if (tick == 90) {
            Race().ShowIngameMenu();
            Run("wait 2");
            Race().HideIngameMenu();
        }
        const Runtime::ItemView countDown = View("CountDown");
        const int step = tick / TicksPerSecond;
        // The share of the current second that has gone. At tick 90 the step is 1 and the share
        // 0.5, so the text is "2" at half strength.
        const float faded = static_cast<float>(tick % TicksPerSecond) / TicksPerSecond;
        EXPECT_EQ(countDown.Text, step < 3 ? std::to_string(3 - step) : go) << tick;
        EXPECT_NEAR(countDown.Tint.A, step < 4 ? 1 - faded : 0, 0.005) << tick;
        // At step 4 the number has faded out entirely, so whether its item is still marked visible
        // does not matter.
        EXPECT_TRUE(countDown.Visible || step == 4) << tick;
        Frames(1);
    }
}

TEST_F(RaceScreensTest, ASecondMessageRestartsTheTimerAndAPhotoHidesAllButItsCaption) {
    StartSingleRace();
    RaceHud& hud = *Human().HUD;
    // A message lasts more than 100 frames but not 140. Had the second one kept the timer of the
    // first, it would be gone at frame 200, where it must still show; 40 frames later it has run
    // out.
    hud.ShowKnockedOutMessage("Ann");
    Frames(100);
    hud.ShowKnockedOutMessage("Bob");
    Frames(100);
    EXPECT_TRUE(Shows("Bob"));
    Frames(40);
    EXPECT_FALSE(Shows("Bob"));

    Race().StartPhotoshootCam(Human(), false, "Smile");
    Frames(150);
    EXPECT_TRUE(IsPaused());
    // Compares all texts on the screen, so a piece of the HUD left showing fails the test.
    EXPECT_THAT(Host.Layouts.VisibleTexts(), testing::ElementsAre("Smile"));
    EXPECT_NEAR(View("Photo_Text").Area.Left, 135, 10);
}

TEST_F(RaceScreensTest, EachTouchAreaPressesItsKeyAndTheTopCornersPause) {
    Data.ActiveControls = SteeringControls::OnScreenButtons;
    StartSingleRace();
    EXPECT_EQ(Race().Riding.LeftButtons, (KeyList{"QVK_LEFT", "QVK_SCREENBUTTON_4"}));
    // The points sit on the edges of the areas: x 198 steers left and 199 right, and y 569 at the
    // right border still punches. The last one lies in the top strip, which presses no button.
    const std::pair<Point, int> touches[] = {{{970, 570}, 1}, {{1168, 767}, 2}, {{199, 600}, 3}, {{198, 600}, 4},
                                             {{397, 700}, 5}, {{1365, 569}, 5}, {{683, 99}, 0}};
    ExpectTouches(touches);

    ClickAt({1300, 20});
    EXPECT_EQ(Screen(), "HelpMenu");
    // Return closes the help first, as the left corner should be tested on the running race.
    Run("tap QVK_RETURN\nwait 0.5");
    ClickAt({60, 20});
    EXPECT_EQ(Screen(), "InGameMenu");
}

TEST_F(RaceScreensTest, TiltPunchesBesideTheButtonsAndASwitchOfControlsReachesOnlyTheSteeringEverySecond) {
    Data.ActiveControls = SteeringControls::Tilt;
    StartSingleRace();
    EXPECT_EQ(Race().Riding.RightButtons, (KeyList{"QVK_RIGHT", "QVK_ACCELEROMETER_RIGHT"}));
    EXPECT_EQ(Race().Riding.LeftButtons, (KeyList{"QVK_LEFT", "QVK_ACCELEROMETER_LEFT"}));
    const auto expectAreas = [&] {
        // Tilt has no steering areas, so points such as 199, 600 that steered with screen buttons
        // now punch. At the right border, y 569 punches and 571 presses button 2.
        const std::pair<Point, int> touches[] = {{{969, 570}, 5},  {{970, 570}, 1},  {{1168, 767}, 2},
                                                 {{1, 767}, 5},    {{199, 600}, 5},  {{1, 101}, 5},
                                                 {{1365, 569}, 5}, {{1365, 571}, 2}, {{683, 99}, 0}};
        ExpectTouches(touches);
        EXPECT_FALSE(View("LeftButton").Visible);
        EXPECT_FALSE(View("RightButton").Visible);
    };
    expectAreas();

    // How many frames pass until the next round of the loop.
    const auto framesToNextRound = [&] {
        Run("var inputdevice0 keyboard");
        int frames = 0;
        for (; Setting("inputdevice0") != "touch" && frames < 120; ++frames)
            Frames(1);
        return frames;
    };
    // This call only brings the test to the start of a round, so that the next one measures a
    // whole period of 60 frames.
    framesToNextRound();
    Data.ActiveControls = SteeringControls::OnScreenButtons;
    EXPECT_EQ(framesToNextRound(), 60);
    EXPECT_EQ(Race().Riding.RightButtons, (KeyList{"QVK_RIGHT", "QVK_SCREENBUTTON_3"}));
    EXPECT_EQ(Race().Riding.LeftButtons, (KeyList{"QVK_LEFT", "QVK_SCREENBUTTON_4"}));
    // The key lists have changed by now, but the touch areas and hidden buttons must still be
    // those of tilt.
    expectAreas();
}

TEST_F(RaceScreensTest, EscapeClosesHelpAndTutorialWithoutPausingAgainButLeavesThePauseMenu) {
    StartSingleRace();
    for (const bool tutorial : {false, true}) {
        // The first pass opens the help and the second the tutorial; both must behave alike.
        tutorial ? Race().ShowHitTut(Human()) : Race().ShowHelpMenu();
        Run("wait 0.6");
        EXPECT_THAT(RawKeys(), IsEmpty());
        // If the race heard the same press, the pause menu would open as soon as the screen
        // closed.
        Run("tap QVK_ESCAPE\nwait 0.5");
        EXPECT_EQ(Screen(), "");
        EXPECT_FALSE(IsPaused());
    }

    // The first Escape opens the pause menu and the second must leave it open; otherwise Down and
    // Return would not reach the dialog.
    Run("tap QVK_ESCAPE\ntap QVK_ESCAPE\ntap QVK_DOWN\ntap QVK_RETURN");
    EXPECT_EQ(Screen(), "ConfirmMenu");
    Run("tap QVK_ESCAPE\nwait 0.5");
    EXPECT_EQ(Screen(), "InGameMenu");
    EXPECT_TRUE(IsPaused());
    // The entry is still selected after the no, so Return asks again and Right and Return confirm.
    // The last Escape falls into the way out and must change nothing.
    Run("tap QVK_RETURN\ntap QVK_RIGHT\ntap QVK_RETURN\ntap QVK_ESCAPE\nuntil MainMenu 2");
    EXPECT_FALSE(IsPaused());
}

TEST_F(RaceScreensTest, TheTutorialIgnoresTheSelectKeysAndItsProceedPressResumesWithAPunch) {
    Load(Data.SingleRace, 1);
    GoAndPark();
    // Puts an opponent within reach, so that a punch shows as a rider turned ragdoll.
    PutBesideHuman(1, 15);
    // The press on the screen would punch through the touch area too.
    Race().Riding.HitButtons.clear();
    Race().ShowHitTut(Human());
    Run("wait 0.6\ntap QVK_RETURN\ntap QVK_DOWN\ntap QVK_ENTER\ntap QVK_XBOX0_A\nwait 0.5");
    EXPECT_EQ(Screen(), "HitTutorialMenu");
    EXPECT_TRUE(IsPaused());

    PointAt(Engine.Translate("button_proceed"));
    // The button is held, not clicked: the press itself closes the tutorial, and the same press is
    // the punch. It takes some frames to land, so the rider is upright at first and down after 34.
    Run("hold QVK_MOUSE0");
    EXPECT_EQ(Screen(), "");
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(Rider(1).Character->IsRagdoll());
    Frames(34);
    EXPECT_TRUE(Rider(1).Character->IsRagdoll());
    Run("release QVK_MOUSE0");
}

TEST_F(RaceScreensTest, ThePauseMenusSoundSwitchIsThePlayersWhileTheWindowIsAway) {
    StartSingleRace();
    Run("var MusicVolume 0.5");
    Host.Input.SetFocus(false);
    Run("wait 0.5");
    EXPECT_TRUE(Shows("Sound on"));
    // Takes the game as a parameter, to read both the running one and one rebuilt from its saves.
    const auto volumes = [](const TestGame& game) {
        return game.Setting("FXVolume") + ' ' + game.Setting("MusicVolume");
    };

    // The label names the present state, so the first click switches the sound off and the second
    // on again. Without focus the real volumes stay at 0, while the saves already hold the
    // player's choice; it is applied when focus returns. The music comes back at 1, since
    // switching on does not restore the earlier 0.5.
    Click("Sound on");
    Click("Sound off");
    EXPECT_EQ(volumes(*this), "0 0");
    EXPECT_EQ(volumes(TestGame({.Saves = Saves})), "0.5 1");
    Host.Input.SetFocus(true);
    EXPECT_EQ(volumes(*this), "0.5 1");
    EXPECT_TRUE(Shows("Sound on"));
}

TEST_F(RaceScreensTest, AFinishUnderThePauseMenuWaitsStaysHeldAndDoesNotHearTheKeyThatResumes) {
    StartSingleRace();
    Lap(0, 61.5);
    // The pause comes before the finish overlay is up, so the overlay has to appear underneath the
    // open menu.
    Run("tap QVK_ESCAPE\nwait 5");
    EXPECT_EQ(Overlay(), "HUD_CutsceneFinished");
    // This Return is meant for the pause menu. The finish below must not take it as its own, and
    // must keep the race paused although the menu that also paused it is gone.
    Run("tap QVK_RETURN\nwait 1");
    EXPECT_EQ(Screen(), "");
    EXPECT_TRUE(IsPaused());
    EXPECT_TRUE(Shows("You finished 1st!"));
    Run("tap QVK_RETURN");
    EXPECT_EQ(Screen(), "RaceResultScreen");
}

TEST_F(RaceScreensTest, ARestartDuringTheFinishPhotoBeginsUnpausedAndClean) {
    StartSingleRace();
    Lap(0, 61.5);
    // Three seconds after the lap the finish is still playing out; the keys then choose the
    // restart in the pause menu and confirm it.
    Run("wait 3\ntap QVK_ESCAPE\ntap QVK_UP\ntap QVK_UP\ntap QVK_RETURN\ntap QVK_RIGHT\ntap QVK_RETURN");
    // The extra four seconds give a finish left over from the old race time to show up; it would
    // replace the overlay or pause the new race.
    Run("until HUD_CutsceneBars 2\nwait 4");
    EXPECT_EQ(Overlay(), "HUD_CutsceneBars");
    EXPECT_EQ(Screen(), "");
    EXPECT_FALSE(IsPaused());
}

TEST_F(RaceScreensTest, NoticesShowOneByOneAndTheResultsRestartOnce) {
    StartSingleRace();
    Finish();
    // The results add the offset to the race timer, so this rider arrives at exactly 70 seconds,
    // shown as "1:10.000", whatever the timer reads.
    Rider(1).TimeOffset = 70 - *Race().RaceTimer;
    // Two notices wait in order, the vehicle and then the track.
    Data.UnlockPopups = {Data.KorvaneCar.GetCar(1), &ActiveRace()};
    ClickAt({683, 400});
    Run("until UnlockMenu 1\nwait 0.5");
    EXPECT_TRUE(Shows(Engine.Translate("KorvaneCar02_Name") + " unlocked!"));
    // The second Return follows at once and must not close the next notice before it has been
    // seen.
    Run("tap QVK_RETURN\ntap QVK_RETURN\nwait 1");
    EXPECT_TRUE(Shows("New track unlocked!"));

    Run("tap QVK_RETURN\nwait 2");
    for (const char* text : {"1:01.500", "1:10.000", "4th"})
        EXPECT_TRUE(Shows(text)) << text;
    EXPECT_FALSE(Shows(Engine.Translate("press_fire_to_proceed")));
    // Left and Return choose the restart, Right and Return confirm it. After two seconds of the
    // new intro, no screen or pause of the old race may remain.
    Run("tap QVK_LEFT\ntap QVK_RETURN\ntap QVK_RIGHT\ntap QVK_RETURN\nuntil HUD_CutsceneBars 2\nwait 2");
    EXPECT_EQ(Screen(), "");
    EXPECT_FALSE(IsPaused());
}

TEST_F(RaceScreensTest, TheResultsClimbAStaircaseOfThreeAboveAColumn) {
    Load(Data.SingleRace, 7);
    GoAndPark();
    Finish();
    Run("tap QVK_RETURN\nwait 3");
    ASSERT_EQ(Screen(), "RaceResultScreen");

    // Rows are 56 high and 5 apart; each place is shown where its row begins.
    std::vector<Point> corners;
    for (int place = 0; place < 8; ++place) {
        const auto text = Host.Layouts.FindText(Engine.Translate("Rank" + std::to_string(place)));
        ASSERT_TRUE(text) << place;
        corners.push_back({text->Area.Left, text->Area.Top});
    }
    std::vector<Point> places;
    for (const Point corner : corners)
        places.push_back({corner.X - corners[0].X, corner.Y - corners[0].Y});
    // Rows follow every 56 + 5 = 61, each of the first three 50 further right than the last. The
    // fourth would be at 183 but starts at 195, a gap of 12 that sets the column apart; from there
    // it is 61 again: 256, 317, 378, 439.
    EXPECT_THAT(places, ElementsAre(Point{0, 0}, Point{50, 61}, Point{100, 122}, Point{150, 195}, Point{150, 256},
                                    Point{150, 317}, Point{150, 378}, Point{150, 439}));
}

TEST_F(RaceScreensTest, AKnockOutLeadsToResultsWithoutRows) {
    Load(Data.KnockOut, 1);
    GoAndPark();
    PutInOrder({0, 1});
    // Four passes are enough for a knock-out. With the human in front it takes the opponent; the
    // reversed order in the next test makes the human lose.
    for (int pass = 0; pass < 4; ++pass)
        Events.HUD_Checkpoint(Rider(1).Car);
    Run("until HUD_CutsceneFinished 6\nwait 1\ntap QVK_RETURN\nwait 3");
    ASSERT_EQ(Screen(), "RaceResultScreen");
    EXPECT_FALSE(Shows(Engine.Translate("Rank0")));
    EXPECT_FALSE(Shows(Rider(1).Name));
    EXPECT_TRUE(Shows("Restart"));
    EXPECT_TRUE(Shows(Engine.Translate("button_mainmenu")));
}

TEST_F(RaceScreensTest, EveryTextDrawnByChanceIsATranslation) {
    const auto photoCaption = [this] {
        // Polls for the caption, since it appears some frames after its cause, and gives up after
        // two seconds.
        for (int frame = 0; frame < 2 * TicksPerSecond && !View("Photo_Text").Visible; ++frame)
            Frames(1);
        return View("Photo_Text").Text;
    };
    // A knock-out ends the race, so each draw needs a race of its own.
    const auto loseAKnockOut = [&] {
        Restart();
        GoAndPark();
        PutInOrder({1, 0});
        for (int pass = 0; pass < 4; ++pass)
            Events.HUD_Checkpoint(Rider(1).Car);
        return photoCaption();
    };
    // Enough draws for every text of the range to come up.
    const struct {
        std::string_view Stem;
        int Count;
        int Draws;
        std::function<std::string()> Draw;
    } picks[] = {
        {"hud_punch", 5, 50,
         [this] {
             Human().HUD->ShowHitMessage();
             return View("Punch_Text").Text;
         }},
        {"hud_photo", 5, 50,
         [&] {
             Human().HUD->ShowPhotoMessage(std::nullopt);
             return photoCaption();
         }},
        {"hud_photo_fail", 3, 12, loseAKnockOut},
    };
    Load(Data.KnockOut, 1);
    GoAndPark();
    for (const auto& pick : picks) {
        std::set<std::string> expected;
        for (int number = 1; number <= pick.Count; ++number)
            expected.insert(Engine.Translate(std::string(pick.Stem) + std::to_string(number)));
        std::set<std::string> shown;
        for (int draw = 0; draw < pick.Draws; ++draw)
            shown.insert(pick.Draw());
        // Equal sets mean that no text outside the range came up and that none within it was left
        // out.
        EXPECT_EQ(shown, expected) << pick.Stem;
        // Should a lookup hand back its own key, both sets would hold that key and still be equal;
        // this check finds that case.
        EXPECT_THAT(shown, testing::Each(testing::Not(testing::StartsWith(pick.Stem))));
    }
}

TEST_F(RaceScreensTest, RidersWhoCrossTheLineInOneStepAreTimedWithinItInTheOrderOfTheirOffsets) {
    Load(Data.SingleRace, 4);
    GoAndPark();
    // Seconds from the end of the step, as the host reports them just before the laps.
    const auto reportOffsets = [this](std::initializer_list<std::pair<int, double>> offsets) {
        for (const auto& [slot, offset] : offsets)
            Events.HUD_UpdateRaceData(&Rider(slot), 0, 0, offset);
    };
    // The offset counts back from the end of the step. Rider 3 finishes a step earlier, at 61.5 -
    // 1/60 = 61.4833, and 0.0122 before that is 61.4711, shown as "1:01.471".
    reportOffsets({{3, -0.0122}});
    Lap(3, 61.5 - 1.0 / TicksPerSecond);
    // Riders 1 and 2 beyond either end of the step, as the host should never say.
    reportOffsets({{0, -0.0042}, {1, -0.5}, {2, 0.02}});
    // All three laps end in the same step, which spans 61.4833 to 61.5. Rider 0 gets 61.5 - 0.0042
    // = 61.4958. The offset of rider 1 is cut to the start of the step, "1:01.483", and that of
    // rider 2 to its end, "1:01.500". Rider 1 therefore ranks before the human although the
    // human's lap is reported first.
    for (const int slot : {0, 1, 2})
        Lap(slot, 61.5);
    Run("until HUD_CutsceneFinished 5\nwait 1");
    EXPECT_TRUE(Shows("1:01.496")) << "the human's record";
    reportOffsets({{4, 1.7}});
    // Rider 4 has no finish time yet and is listed by the timer plus the remaining offset.
    const std::string stillRacing = FormatTime(*Race().RaceTimer + 1.7);
    Run("tap QVK_RETURN\nuntil RaceResultScreen 2\nwait 2");

    const std::vector<std::string> texts = Host.Layouts.VisibleTexts();
    std::vector<std::ptrdiff_t> rows;
    for (const std::string_view time : {"1:01.471", "1:01.483", "1:01.496", "1:01.500", stillRacing.c_str()})
        rows.push_back(std::ranges::find(texts, time) - texts.begin());
    EXPECT_THAT(rows, testing::Each(testing::Lt(std::ssize(texts))));
    EXPECT_TRUE(std::ranges::is_sorted(rows));
}

TEST_F(RaceScreensTest, ATournamentEndsOnThePlaceAndPointsOfItsLastRaceWhateverTheStandings) {
    LoadTournamentRace(CAREERDIFFICULTY_ROOKIE);
    // Makes this race the last one of the tournament.
    Data.CurrentCareerMaxRaceCount = 1;
    // This player leads the standings by far, yet the end screen must go by the result of the race
    // alone.
    Data.Career_Players.back().Points = 30;
    GoAndPark();
    // Two opponents finish ahead of the human's 61.5, which makes the human third and earns 4
    // points.
    Lap(1, 50);
    Lap(2, 55);
    Finish();
    Run("tap QVK_RETURN\nwait 2");
    EXPECT_TRUE(Shows("+4 pts"));
    EXPECT_FALSE(Shows("Restart"));

    Run("tap QVK_RETURN\nuntil TournamentCompleted 2");
    // Casting to a reference throws if another screen is active, so the cast checks the screen as
    // well.
    const auto& end = dynamic_cast<TournamentCompleted&>(*Game.MenuSystem.ActiveMenu.Get());
    EXPECT_EQ(end.PlayerEndPos, 3);
    EXPECT_EQ(end.PlayerEndPoints, 4);
    EXPECT_EQ(View("VictoryImage").Image, "Helmet_Bronse.QVT");
}

} // namespace
} // namespace Korvane::Testing
