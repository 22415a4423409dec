/*
 * Follows the way from the mode select through the track select to the garage and into a race. The
 * fixture opens the track select of the single race, and the tests steer it by keys, clicks, drags
 * and flings. Expectations compare the position of the strip with the active race, and the figures
 * in the world with the screen that put them there, so a screen that only looks right is not
 * enough.
 */
#include "Logic/Screens/RaceStrip.h"
#include "Logic/Screens/Screens.h"
#include "Support/TestGame.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

/// A game on the track select of a single race.
class RaceChoiceTest : public testing::Test, public TestGame {
protected:
    using TestGame::Run;

    // The races are made available first, so that the tests can step through them and lock single
    // ones themselves.
    RaceChoiceTest() {
        Data.SingleRace.MakeRacesAvailable();
        Run("open GameModeSelect\ntap QVK_RETURN");
    }

    // Sets the active race before opening, since the screen places its strip by that race.
    void ReopenOn(int track) {
        Tracks.ActiveRace = &Tracks.Races[track];
        Run("open TrackSelect");
    }
    // Tracks lie 232 apart, so track n is centred when the strip stands at -232 * n; track 2 gives
    // -464.
    float StripX() const { return Host.Layouts.FindItem("ChapterItems")->GetPos().X; }
    bool ShowsVehicle(int index) const { return Shows(Engine.Translate(Data.KorvaneCar.Cars[index]->Title)); }

    Chapter& Tracks = *Data.SingleRace.GetChapter(0);
};

TEST_F(RaceChoiceTest, KeysAndArrowsStepThroughTheTracksWithoutWrapping) {
    Run("tap QVK_LEFT");
    EXPECT_EQ(Tracks.ActiveRace, &Tracks.Races[0]);
    Run("tap QVK_RIGHT");
    // Read right after the tap: the strip glides towards -232 and must not have jumped there.
    EXPECT_GT(StripX(), -200);
    ClickAt(View("RightButton").GetCentre());
    Run("wait 2");
    EXPECT_TRUE(Shows(Tracks.Races[2].Description));
    EXPECT_NEAR(StripX(), -464, 0.1);

    ReopenOn(14);
    // On opening there is no glide, so the place is exact without any wait.
    EXPECT_EQ(StripX(), -232 * 14);
    Run("tap QVK_RIGHT");
    EXPECT_EQ(Tracks.ActiveRace, &Tracks.Races[14]);
}

TEST_F(RaceChoiceTest, TheStripFollowsADragAndAFlingCarriesItFiveStepsFurther) {
    // On release the strip goes on by five times its last step and settles on the nearest track,
    // kept within 0 and 14. From 3 it starts at -696: a last step of -100 gives -796, the fling
    // -500 more, and -1296 / -232 is 5.6, so track 6. With -30 and then 30 it is back at -696,
    // flies 150 to -546, and lands on 2.
    const struct {
        int From;
        float SlowDrag, LastStep;
        int To;
    } cases[] = {{3, 200, 0, 2},  {3, -100, 0, 3}, {3, -20, 20, 3},  {3, -30, 30, 2},
                 {3, 0, -100, 6}, {1, 0, 400, 0},  {13, 0, -400, 14}};
    for (const auto& [from, slowDrag, lastStep, to] : cases) {
        SCOPED_TRACE(testing::Message() << from << ' ' << slowDrag << ' ' << lastStep);
        ReopenOn(from);
        const Point start{683, View("ChapterItems").GetCentre().Y};
        PointAt(start);
        Run("hold QVK_MOUSE0");
        PointAt({start.X + slowDrag, start.Y});
        // Resting for three frames lets the speed of the slow drag die away, so only the single
        // frame of the last step feeds the fling.
        Frames(3);
        EXPECT_NEAR(StripX(), RaceStrip::GetPanelX(from) + slowDrag, 0.1);

        PointAt({start.X + slowDrag + lastStep, start.Y});
        Frames(1);
        Run("release QVK_MOUSE0\nwait 1.1");
        EXPECT_EQ(Tracks.ActiveRace, &Tracks.Races[to]);
        EXPECT_NEAR(StripX(), RaceStrip::GetPanelX(to), 0.01);
    }
}

TEST_F(RaceChoiceTest, ATrackShowsItsBestTimesAndALockedOneLeadsNowhere) {
    Mission& race = Tracks.Races[1];
    // The better time is added first, so a screen that showed the latest one instead would fail.
    for (const HighScore& time :
         {HighScore{.Score = 61, .VisualScore = "1:01.000"}, HighScore{.Score = 62, .VisualScore = "1:02.000"}}) {
        race.AddLapScore(time);
        race.AddTrackScore(time, "1");
    }
    race.Available = false;
    // The open track is still the first, which has no times, hence the placeholders.
    EXPECT_TRUE(Shows("Lap record  -:--.---") && Shows("Track record  -:--.---"));
    // Neither the key nor the Proceed button may leave the screen on the locked track; the next
    // track, which is open, then does lead on.
    Run("tap QVK_RIGHT\ntap QVK_RETURN");
    EXPECT_TRUE(Shows("Lap record  1:01.000") && Shows("Track record  1:01.000"));
    Click("Proceed");
    EXPECT_EQ(Screen(), "TrackSelect");
    Run("tap QVK_RIGHT\ntap QVK_RETURN");
    EXPECT_EQ(Screen(), "CarSelect");
}

TEST_F(RaceChoiceTest, TheOpponentsAreChosenInEveryModeButTimeAttack) {
    EXPECT_TRUE(Shows("Opponents"));
    // Down moves to the opponents, so Right changes their number and must leave the track at the
    // first.
    Run("tap QVK_DOWN\ntap QVK_RIGHT\ntap QVK_RETURN");
    EXPECT_EQ(Data.SingleRace.Configuration->Opponents.GetNumber(), 7);
    EXPECT_EQ(Tracks.ActiveRace, &Tracks.Races[0]);
    EXPECT_EQ(Screen(), "CarSelect");

    Run("open GameModeSelect\nwait 2");
    Click("Time Attack");
    EXPECT_EQ(Screen(), "TrackSelect");
    EXPECT_FALSE(Shows("Opponents"));
}

TEST_F(RaceChoiceTest, TheGarageWrapsItsVehiclesAndRidersAndReopensOnTheChoice) {
    Data.SelectedCharacter = Data.Characters.front();
    // The first Left wraps the vehicle from 0 to 11. Up moves to the riders, where the second Left
    // wraps from the front to the back.
    Run("tap QVK_RETURN\ntap QVK_LEFT\ntap QVK_UP\ntap QVK_LEFT\ntap QVK_ESCAPE");
    EXPECT_EQ(Screen(), "TrackSelect");
    EXPECT_EQ(Data.SelectedCharacter, Data.Characters.back());

    Run("tap QVK_RETURN\nRefreshActiveMenu");
    EXPECT_TRUE(ShowsVehicle(11));
    ClickAt(View("Right_Car").GetCentre());
    EXPECT_TRUE(ShowsVehicle(0));
    EXPECT_EQ(Data.SelectedCharacter, Data.Characters.back());
}

TEST_F(RaceChoiceTest, TheGarageShowsOneVehicleAndOneRiderAndTakesBothAwayOnEveryWayOut) {
    // Counts what stands in the world itself, so a figure left behind is found even when no screen
    // shows it.
    const auto figures = [this] {
        const Runtime::WorldSnapshot world = Host.GetSnapshot();
        return std::pair{world.Vehicles.size(), world.Riders.size()};
    };
    // Taken before the garage opens, as the base for both expected counts.
    const auto none = figures();
    const auto onShow = std::pair{none.first + 1, none.second + 1};
    Run("tap QVK_RETURN\ntap QVK_RIGHT\ntap QVK_UP\ntap QVK_RIGHT\nRefreshActiveMenu");
    EXPECT_EQ(figures(), onShow);
    Run("tap QVK_DOWN\ntap QVK_RIGHT");
    EXPECT_EQ(figures(), onShow);

    Data.StartCareer(CAREERDIFFICULTY_ROOKIE);
    // The key is kept as a view, which is fine for the string literals passed here, as they
    // outlive the stored function.
    const auto press = [this](std::string_view key) { return [this, key] { Run("tap " + std::string(key)); }; };
    // An empty Reached means that no menu is left, because the race has begun; that way comes
    // last, as it ends the menus.
    const struct {
        const ScreenClass& Previous;
        std::function<void()> Leave;
        std::string_view Reached;
    } ways[] = {
        {Screens::TrackSelect, press("QVK_ESCAPE"), "TrackSelect"},
        {Screens::TrackSelect, [this] { Click(Engine.Translate("button_back")); }, "TrackSelect"},
        {Screens::TournamentSelect, press("QVK_RETURN"), "TournamentOverview"},
        {Screens::TrackSelect, press("QVK_RETURN"), ""},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Reached);
        // The first way out leaves the garage above, which the track select opened.
        if (Screen() != "CarSelect")
            Game.FrontEnd.Open(Screens::CarSelect, &way.Previous);
        Frames(1);
        ASSERT_EQ(figures(), onShow);
        way.Leave();
        // A start takes a second to fade out.
        for (int frame = 0; frame < 2 * TicksPerSecond && Screen() == "CarSelect"; ++frame)
            Frames(1);
        EXPECT_EQ(Screen(), way.Reached);
        EXPECT_EQ(figures(), none);
    }
}

TEST_F(RaceChoiceTest, AStatBarLightsUpUnderThePointerButNoDragOrWheelChangesIt) {
    Run("tap QVK_RETURN\nwait 2");
    const ItemRef hoverImage = Host.Layouts.FindItem("Settings")->GetChild("HoverImage");
    const Rect bar = View("Slider").Area;
    const Point middle = View("Slider").GetCentre();
    PointAt(middle);
    Run("wait 1");
    EXPECT_FLOAT_EQ(View(hoverImage).Tint.A, 1);

    // The drag ends at the left edge, where a bar that took input would drop to its lowest value.
    // Its width stands for that value.
    Drag(middle, {bar.Left, middle.Y});
    Host.Layouts.ScrollPointer(240);
    Run("wait 1");
    EXPECT_EQ(View("Slider").Area.Width, bar.Width);
}

TEST_F(RaceChoiceTest, ALockedVehicleCannotStartAndNothingCountsOnceStartIsTaken) {
    Data.KorvaneCar.Cars[1]->Available = false;
    // The wait of 1.5 seconds is longer than the fade of a start, so a start wrongly taken would
    // have left the garage by now.
    Run("tap QVK_RIGHT\ntap QVK_RETURN\ntap QVK_RIGHT\ntap QVK_RETURN\nwait 1.5");
    EXPECT_TRUE(Shows("Vehicle locked"));

    // Right and the first Return start with vehicle 2. The other three keys arrive during the
    // fade, so the choice must not move on to 3 and Escape must not lead back.
    Run("tap QVK_RIGHT\ntap QVK_RETURN\ntap QVK_RETURN\ntap QVK_RIGHT\ntap QVK_ESCAPE");
    EXPECT_EQ(Screen(), "CarSelect");
    Run("wait 1.2");
    EXPECT_EQ(Screen(), "");
    EXPECT_EQ(Data.SelectedCar, Data.KorvaneCar.Cars[2]);
    EXPECT_THAT(Run("state"), testing::HasSubstr(Tracks.Races[1].Name));
}

} // namespace
} // namespace Korvane::Testing
