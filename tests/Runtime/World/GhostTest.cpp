/*
 * Plays recorded ghost runs in a test world and checks how they start, lap, crash and resume, how
 * a ride becomes a recording, and how damaged data is met. Each test builds its own TestWorld,
 * adds riders or ghosts and lets time pass with Run or RunUntil before it compares positions, laps
 * or the log. The damage cases go straight to GhostRun::Decode first, then through a whole world.
 */
#include "Runtime/World/Geometry.h"
#include "Runtime/World/GhostLaps.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

namespace Korvane::Runtime {
namespace {

using Testing::TestRider;
using Testing::TestWorld;
using namespace testing;

TEST(GhostTest, ItWaitsForGoThenLapsWithoutAJumpAtThePlaybackSpeed) {
    TestWorld test;
    const TestRider& ghost = test.AddGhost(3);
    const Vector grid = ghost.Car->GetPos();
    test.Run(1);
    EXPECT_EQ(ghost.Car->GetPos(), grid);

    test.Go();
    Vector last = grid;
    Vector lastMove;
    float worstJolt = 0;
    const auto rideLap = [&](int lap) {
        const auto lapped = [&] {
            // Each move is compared with the one before it, so a steady ride gives nearly 0 and a
            // jump at the seam between two laps stands out.
            const Vector move = ghost.Car->GetPos() - last;
            if (move != VectorZero)
                worstJolt = std::max(worstJolt, move.DistanceTo(std::exchange(lastMove, move)));
            last = ghost.Car->GetPos();
            return ghost.Laps == lap;
        };
        return test.RunUntil(lapped, 60).value();
    };
    rideLap(1);
    // Lap 1 starts from a standstill, so lap 2 is the reference. At 0.64 of the speed, a lap of 20
    // s takes 20 / 0.64 = 31.25 s.
    const float flyingLap = rideLap(2);
    EXPECT_NEAR(rideLap(3), flyingLap, 0.05);
    EXPECT_LT(worstJolt, 0.5);
    ghost.Car->SetSpeedMult(0.64F);
    EXPECT_NEAR(rideLap(4), flyingLap / 0.64, 0.1);
}

TEST(GhostTest, ACrashedGhostTumblesAndTakesUpItsRunWhereItCameToRest) {
    TestWorld test;
    const TestRider& ghost = test.AddGhost(2);
    Vehicle& car = *ghost.Car;
    test.Go();
    test.Run(12);
    const Vector crashSite = car.GetPos();

    car.DisableInput();
    car.EnablePhysics();
    ghost.Figure->Launch();
    car.SetFriction(500);
    car.SetAngularFriction(2500);
    car.AddForce({0, 300000, 0});
    test.Run(2);
    const Vector wreck = car.GetPos();
    EXPECT_GT(wreck.DistanceTo(crashSite), 100);
    EXPECT_LT(car.GetSpeed(), 30);

    car.Respawn();
    car.EnableInput();
    car.DisablePhysics();
    // The wreck lies over 100 from the crash site, so a place within 50 of it can't be where the
    // run broke off.
    EXPECT_LT(car.GetPos().DistanceTo(wreck), 50);
    EXPECT_TRUE(test.RunUntil([&] { return ghost.Laps == 1; }, 15));
}

TEST(GhostTest, ARecordingPlaysBackTheRide) {
    TestWorld test;
    const TestRider& rider = test.AddRider();
    const RecorderRef recorder = test.World.EntityRecorder(rider.Car);
    test.World.GetEntityScene().AddEntity(recorder);
    test.StartAutopilot(rider);
    test.Run(5);
    ASSERT_TRUE(recorder->Save("Replays\\test_2.ghost1"));
    test.Run(2.05F);
    const Vector passed = rider.Car->GetPos();
    test.Run(3);
    ASSERT_TRUE(recorder->Save("Replays\\test_2.ghost2"));
    test.Run(1);
    EXPECT_FALSE(recorder->Save("../outside.ghost1"));

    const TestRider& ghost = test.AddGhost(2);
    ghost.Car->Enable();
    // The rider was at `passed` after 5 + 2.05 s. The first file was saved at 5 s, so the playback
    // must have gone on into the second.
    test.Run(7.05F);
    EXPECT_LT(ghost.Car->GetPos().DistanceTo(passed), 0.5);
}

TEST(GhostTest, ADamagedFileIsReportedAndTheRaceGoesOn) {
    const std::string name = GhostFileName("test", 2, 1);
    const std::string sound = TestWorld("Empty").Files.Read(name).value();
    const auto patched = [&](std::size_t at, std::string_view bytes) {
        return std::string(sound).replace(at, bytes.size(), bytes);
    };
    constexpr std::size_t SecondFrame = 12 + sizeof(GhostFrame);
    // Four 0xFF bytes read as a float are NaN.
    const std::string notANumber(4, '\xFF');
    for (const std::string& damaged :
         {std::string(), sound.substr(0, sound.size() - 1), patched(0, "X"), patched(4, "\2"), patched(8, notANumber),
          patched(SecondFrame, std::string(4, '\0')), patched(SecondFrame, notANumber),
          patched(SecondFrame + 4, notANumber), patched(SecondFrame + 16, std::string(12, '\0'))})
        EXPECT_FALSE(GhostRun::Decode(damaged));

    TestWorld test;
    test.Folder.Write(name, "damaged");
    test.AddGhost(2);
    test.Go();
    test.Run(1);
    EXPECT_THAT(test.Log, ElementsAre(HasSubstr(name)));
}

} // namespace
} // namespace Korvane::Runtime
