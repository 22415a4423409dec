#include "Logic/Utils/Formatting.h"
#include "Support/Stage.h"

namespace Korvane {
namespace {

using Testing::TestGame;

constexpr float ScreenMiddle = 683;

void OpenTrackSelect(TestGame& game, std::string_view mode = "Single Race") {
    game.Run("open GameModeSelect");
    game.Click(mode);
}

TEST(TrackSelect, KeysAndArrowsStopAtTheEndsAndTheChoiceIsFoundAgain) {
    TestGame game;
    OpenTrackSelect(game);
    game.Run("tap QVK_LEFT");
    EXPECT_EQ(game.Data.SingleRace.GetActiveRace().Name, "Race1-5");
    game.Run("hold QVK_RIGHT\nwait 2\nrelease QVK_RIGHT");
    EXPECT_EQ(game.Data.SingleRace.GetActiveRace().Name, "Race1-9");
    game.ClickAt(game.View("LeftButton").GetCentre());

    game.Run("tap QVK_DOWN\ntap QVK_RIGHT\ntap QVK_RETURN");
    EXPECT_EQ(game.Screen(), "CarSelect");
    EXPECT_EQ(game.Data.SingleRace.Configuration->Opponents.GetNumber(), 7);
    game.Run("tap QVK_ESCAPE\nwait 1");
    EXPECT_NEAR(game.Host.Layouts.FindText("Rattler's Coil").value().GetCentre().X, ScreenMiddle, 1);
}

TEST(TrackSelect, AFlingCountsAsFiveMoreStepsAndSettlesOnATile) {
    struct Fling {
        float LastStep;
        int Chosen;
    };
    for (const auto [lastStep, chosen] : {Fling{20, 3}, {30, 2}, {-30, 4}, {300, 0}}) {
        TestGame game;
        Chapter& chapter = *game.Data.SingleRace.ActiveChapter;
        chapter.ActiveRace = chapter.GetRace(3);
        OpenTrackSelect(game);
        const float y = game.View("ChapterItems").GetCentre().Y;
        game.PointAt({ScreenMiddle, y});
        game.Run("hold QVK_MOUSE0");
        for (const float x : {ScreenMiddle - lastStep, ScreenMiddle}) {
            game.PointAt({x, y});
            game.Frames(1);
        }
        game.Run("release QVK_MOUSE0\nwait 1.2");
        EXPECT_EQ(chapter.ActiveRace, chapter.GetRace(chosen)) << lastStep;
        EXPECT_NEAR(game.Host.Layouts.FindText(chapter.ActiveRace->Title).value().GetCentre().X, ScreenMiddle, 0.1);
    }
}

TEST(TrackSelect, ShowsTheBestTimesAndRefusesALockedRace) {
    TestGame game;
    Chapter& chapter = *game.Data.TimeAttack.ActiveChapter;
    for (const double seconds : {70, 60, 80}) {
        chapter.Races[0].AddLapScore({.Score = seconds, .VisualScore = FormatTime(seconds)});
        chapter.Races[0].AddTrackScore({.Score = seconds + 1, .VisualScore = FormatTime(seconds + 1)}, "1");
    }
    chapter.Races[1].Available = false;
    OpenTrackSelect(game, "Time Attack");
    EXPECT_TRUE(game.Shows("Lap record  1:00.000") && game.Shows("Track record  1:01.000"));
    EXPECT_FALSE(game.Shows("Opponents"));
    game.Run("tap QVK_RIGHT\ntap QVK_RETURN");
    EXPECT_EQ(game.Screen(), "TrackSelect");
    EXPECT_TRUE(game.Shows("Lap record  -:--.---"));
}

TEST(CarSelect, BothCarouselsWrapAndKeepOnePreviewUntilTheScreenIsLeft) {
    TestGame game;
    const WorldService& world = game.Engine.Host.World;
    OpenTrackSelect(game);
    game.Run("tap QVK_RETURN\ntap QVK_LEFT\ntap QVK_UP\ntap QVK_LEFT");
    EXPECT_TRUE(game.Shows("Nightplough 550"));
    EXPECT_EQ(game.Data.SelectedCharacter, game.Data.Characters.back());

    game.Game.MenuSystem.ActiveMenu->Refresh();
    game.Frames(1);
    EXPECT_TRUE(game.Shows("Nightplough 550"));
    EXPECT_TRUE(world.GetCar(0));
    EXPECT_FALSE(world.GetCar(1));
    game.Run("tap QVK_ESCAPE");
    EXPECT_FALSE(world.GetCar(0));
}

TEST(CarSelect, ALockedVehicleCannotStartAndNoKeyCountsDuringTheFade) {
    TestGame game;
    game.Data.FindCar("KorvaneCar01")->Available = false;
    OpenTrackSelect(game);
    game.Run("tap QVK_RETURN\ntap QVK_RETURN\nwait 1.5");
    EXPECT_TRUE(game.Shows("Vehicle locked"));

    game.Run("tap QVK_RIGHT\ntap QVK_RETURN\ntap QVK_RIGHT\ntap QVK_ESCAPE\ntap QVK_RETURN\nwait 1.2");
    EXPECT_EQ(game.Engine.Host.Scenes.GetScriptName(), "Race1-5");
    EXPECT_EQ(game.Screen(), "");
    EXPECT_EQ(game.Data.SelectedCar->Name, "KorvaneCar02");
}

TEST(Extras, TheSwitchChoosesTheSteeringAndBothPagesLeadBack) {
    TestGame game;
    game.Run("open ControlsMenu\ntap QVK_UP\ntap QVK_RIGHT\ntap QVK_RETURN");
    EXPECT_EQ(game.Data.ActiveControls, SteeringControls::OnScreenButtons);
    for (const auto& [button, page] : {std::pair{"Gamepad", "GamepadInstructions"}, {"Credits", "ExtrasCredits"}}) {
        game.Click(button);
        EXPECT_EQ(game.Screen(), page);
        EXPECT_THAT(game.RawKeys(), testing::IsEmpty());
        game.Run("tap QVK_ESCAPE");
        EXPECT_EQ(game.Screen(), "ControlsMenu");
    }
}

} // namespace
} // namespace Korvane
