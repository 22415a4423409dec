/*
 * Rides cars through the photo cameras on the track and checks the moment that follows: slow time,
 * a grey picture, muted cars and a hidden HUD, all given back afterwards. The same ride takes the
 * camera away for a while, and the mesh count of the world snapshot shows whether it is there.
 * RideThroughCamera itself steps one frame, which the frame counts in the cases have to allow for.
 */
#include "Support/TestRace.h"

#include <gmock/gmock.h>

#include <numbers>

namespace Korvane::Testing {
namespace {

using namespace testing;

/// Puts the rider into the first photo camera for one frame.
void RideThroughCamera(TestRace& game, int slot) {
    const VehicleRef& car = game.Rider(slot).Car;
    // The car is put back after one frame, so it touches the camera once and the rest of the race
    // goes on from its old place.
    const Matrix34 before = car->GetMatrix();
    car->SetMatrix(*game.Host.World.GetScriptMatrix("PhotoshootCamera1"));
    game.Frames(1);
    car->SetMatrix(before);
}

/// Grey at three quarters, weighted by how bright each colour looks, and no tint.
void ExpectPhotoLook(const TestRace& game) {
    const Runtime::VideoState& video = game.Host.Video;
    // Each second argument differs from the value expected, so a variable that was never set
    // cannot pass by its fallback.
    EXPECT_EQ(video.GetShaderVar("ColorOverlay", Color{1, 1, 1, 1}), (Color{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(video.GetShaderVar("InvGreyValue", 1.0f), 0.25f);
    const Vector weights = video.GetShaderVar("GreyScale", VectorZero);
    // Three quarters of the weights 0.222, 0.707 and 0.071, which add up to 1.
    EXPECT_FLOAT_EQ(weights.X, 0.1665f);
    EXPECT_FLOAT_EQ(weights.Y, 0.53025f);
    EXPECT_FLOAT_EQ(weights.Z, 0.05325f);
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
    EXPECT_THAT(game.Sounds(), UnorderedElementsAre("Flash.wav", "Applause.wav"));
    EXPECT_NEAR(game.Host.World.GetTimeScale(), 0.0817, 1e-4);
    // A quarter of pi, which is 45 degrees in radians.
    EXPECT_NEAR(game.Host.World.EntityCamera(0).GetFOV(), 0.7854, 1e-4);
    ExpectPhotoLook(game);
    EXPECT_EQ(game.Human().Car->GetVolume(), 0);

    // The photo lasts 180 frames from the flash. They are counted in steps of the game, not in
    // slowed time.
    game.Frames(179);
    EXPECT_THAT(game.Shown.Calls, Not(Contains("ShowHUD background")));
    game.Frames(1);
    EXPECT_EQ(game.Shown.Calls.back(), "ShowHUD background");
    EXPECT_EQ(game.Host.World.GetTimeScale(), 1);
    EXPECT_EQ(game.Greyness(), 0);
    EXPECT_EQ(game.Human().Car->GetVolume(), 1);
}

TEST(PhotoMoments, CamerasStandAtTwoFifthsOfTheirSizeAndTurnOnceInTwoSeconds) {
    TestRace game;
    game.Load(game.Data.SingleRace);
    const auto firstCamera = [&] {
        const Runtime::WorldSnapshot world = game.Host.GetSnapshot();
        // Two cameras stand on the track, each with one mesh and one glow.
        EXPECT_EQ(world.Meshes.size(), 2u);
        EXPECT_EQ(world.Effects.size(), 2u);
        return std::pair(world.Meshes.at(0).Matrix, world.Effects.at(0).Matrix);
    };
    const Matrix34 placement = *game.Host.World.GetScriptMatrix("PhotoshootCamera1");
    const auto [start, glow] = firstCamera();
    EXPECT_FLOAT_EQ(start.Up.Length(), 0.4f * placement.Up.Length());
    EXPECT_FLOAT_EQ(start.Right.Length(), 0.4f * placement.Right.Length());
    EXPECT_EQ(start.Translation, placement.Translation);
    EXPECT_NEAR(glow.Translation.DistanceTo(start.Translation), 6, 1e-3);

    // About its own upright: a quarter of a turn, and then the rest of it.
    game.Frames(2);
    const Matrix34 before = firstCamera().first;
    const auto turnSince = [&] {
        const Vector right = firstCamera().first.Right;
        EXPECT_EQ(firstCamera().first.Up, before.Up);
        // The new right vector is measured against the old axes. A full turn reads as 0 again.
        return std::atan2(right.Dot(before.Direction), right.Dot(before.Right)) * 180 / std::numbers::pi;
    };
    game.Frames(30);
    // Thirty frames at 3 degrees each give 90. The sign is dropped, as either direction will do.
    EXPECT_NEAR(std::abs(turnSince()), 90, 0.01);
    game.Frames(90);
    EXPECT_NEAR(turnSince(), 0, 0.01);
}

TEST(PhotoMoments, ACameraIsAwayForThreeSecondsAndIgnoresACrashedRider) {
    TestRace game;
    game.Load(game.Data.SingleRace, 1);
    const auto camerasShown = [&] { return game.Host.GetSnapshot().Meshes.size(); };
    game.Human().Invulnerable = true;
    RideThroughCamera(game, 0);
    RideThroughCamera(game, 1);
    // With the frame of the opponent's ride this makes 179. Had the human's ride, one frame
    // earlier, taken the camera, it would be back by now.
    game.Frames(178);
    EXPECT_EQ(game.Greyness(), 0);
    EXPECT_EQ(camerasShown(), 1u);
    game.Frames(1);
    EXPECT_EQ(camerasShown(), 2u);

    RideThroughCamera(game, 1);
    EXPECT_GT(game.Greyness(), 0);
    // Resetting the script in the middle of a photo must also bring time back to full speed.
    game.Engine.ResetScript();
    EXPECT_EQ(game.Host.World.GetTimeScale(), 1);
}

} // namespace
} // namespace Korvane::Testing
