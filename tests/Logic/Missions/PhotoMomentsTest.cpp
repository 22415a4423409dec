#include "Support/TestRace.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

using namespace testing;

/// Puts the rider into the first photo camera for one frame.
void RideThroughCamera(TestRace& game, int slot) {
    const VehicleRef& car = game.Rider(slot).Car;
    const Matrix34 before = car->GetMatrix();
    car->SetMatrix(*game.Host.World.GetScriptMatrix("PhotoshootCamera1"));
    game.Frames(1);
    car->SetMatrix(before);
}

TEST(PhotoMoments, SlowTheGameGreyItAndGiveEverythingBack) {
    TestRace game;
    game.Load(game.Data.SingleRace);
    game.Race().StartRace();
    game.Shown.TakeCalls();
    RideThroughCamera(game, 0);
    game.Frames(59);
    EXPECT_THAT(game.Shown.TakeCalls(), ElementsAre("HideHUD background"));
    game.Frames(1);
    EXPECT_THAT(game.Shown.TakeCalls(), ElementsAre("ShowScreenFlash", "ShowPhotoMessage"));
    EXPECT_NEAR(game.Host.World.GetTimeScale(), 0.0817, 1e-4);
    EXPECT_NEAR(game.Host.World.EntityCamera(0).GetFOV(), 0.7854, 1e-4);
    EXPECT_EQ(game.Greyness(), 0.75);
    EXPECT_EQ(game.Human().Car->GetVolume(), 0);

    game.Frames(179);
    EXPECT_THAT(game.Shown.Calls, Not(Contains("ShowHUD background")));
    game.Frames(1);
    EXPECT_EQ(game.Shown.Calls.back(), "ShowHUD background");
    EXPECT_EQ(game.Host.World.GetTimeScale(), 1);
    EXPECT_EQ(game.Greyness(), 0);
    EXPECT_EQ(game.Human().Car->GetVolume(), 1);
}

TEST(PhotoMoments, ACameraIsAwayForThreeSecondsAndIgnoresACrashedRider) {
    TestRace game;
    game.Load(game.Data.SingleRace, 1);
    const auto camerasShown = [&] { return game.Host.GetSnapshot().Meshes.size(); };
    game.Human().Invulnerable = true;
    RideThroughCamera(game, 0);
    RideThroughCamera(game, 1);
    game.Frames(178);
    EXPECT_EQ(game.Greyness(), 0);
    EXPECT_EQ(camerasShown(), 1u);
    game.Frames(1);
    EXPECT_EQ(camerasShown(), 2u);

    RideThroughCamera(game, 1);
    EXPECT_GT(game.Greyness(), 0);
    game.Engine.ResetScript();
    EXPECT_EQ(game.Host.World.GetTimeScale(), 1);
}

} // namespace
} // namespace Korvane::Testing
