#include "Support/TestRace.h"

#include <gmock/gmock.h>

namespace Korvane::Testing {
namespace {

using namespace testing;

/// How many frames pass until the condition holds; none when it does not within the limit.
std::optional<int> FramesUntil(TestRace& game, int limit, const std::function<bool()>& condition) {
    for (int frames = 0; frames <= limit; ++frames) {
        if (condition())
            return frames;
        game.Frames(1);
    }
    return std::nullopt;
}

TEST(Crashes, ARiderComesBackAndIsProtectedForThreeSeconds) {
    TestRace game;
    game.Load(game.Data.SingleRace, 1);
    game.GoAndPark();
    for (const bool hostRespawns : {false, true}) {
        RacePlayer& rider = game.Rider(hostRespawns);
        const auto seated = [&] { return !rider.Character->IsRagdoll(); };
        game.Race().Fall(rider.Car);
        game.Frames(59);
        EXPECT_FALSE(seated());
        if (hostRespawns)
            game.Race().Respawned(rider.Car);
        EXPECT_TRUE(FramesUntil(game, hostRespawns ? 0 : 61, seated));

        game.Race().Fall(rider.Car);
        EXPECT_TRUE(seated());
        EXPECT_EQ(FramesUntil(game, 200, [&] { return !rider.Invulnerable; }), 180);
    }

    // A while on the ground that is drawn anew for each crash.
    std::vector<int> grounded;
    RacePlayer& rider = game.Rider(1);
    for (int crash = 0; crash < 8; ++crash) {
        game.Race().Fall(rider.Car);
        grounded.push_back(FramesUntil(game, 200, [&] { return !rider.Character->IsRagdoll(); }).value_or(0));
        FramesUntil(game, 200, [&] { return !rider.Invulnerable; });
    }
    EXPECT_THAT(grounded, Each(AllOf(Ge(60), Le(120))));
    EXPECT_GT(std::ranges::max(grounded) - std::ranges::min(grounded), 20);
}

TEST(Crashes, ACrashThrowsAnOpponentsVehicleUpAndBrakesItsTumble) {
    TestRace game;
    game.Load(game.Data.SingleRace, 1);
    game.GoAndPark();
    RacePlayer& opponent = game.Rider(1);
    const Matrix34 start = opponent.Car->GetMatrix();
    opponent.Car->SetVelocity(start.Direction * -100);
    game.Race().Fall(opponent.Car);
    const auto thrown = [&] {
        const Runtime::WorldSnapshot world = game.Host.GetSnapshot();
        const auto view = std::ranges::find(world.Vehicles, false, &Runtime::VehicleView::Followed);
        EXPECT_NE(view, world.Vehicles.end());
        return *view;
    };

    // A push of 300000 up, and of less than 10 to either side, for one step.
    game.Frames(1);
    const Runtime::VehicleView flying = thrown();
    const float perUnitOfForce = 1.0f / TicksPerSecond / flying.Definition->Tuning.Mass;
    EXPECT_NEAR(flying.Velocity.Y, 300000 * perUnitOfForce, 300000 * perUnitOfForce / 10);
    EXPECT_LT(std::abs(flying.Velocity.Dot(start.Right)), 15 * perUnitOfForce);
    // Its friction of 500 takes about a tenth of its speed in the first twelfth of a second, while it is in the air.
    game.Frames(4);
    EXPECT_THAT(-thrown().Velocity.Dot(start.Direction), AllOf(Gt(85), Lt(94)));
}

TEST(Crashes, AHardCollisionCrashesTheSlowerRider) {
    TestRace game;
    game.Load(game.Data.SingleRace, 1);
    game.GoAndPark();
    for (const auto& [speed, crashes] : {std::pair{90.0f, false}, {110.0f, true}}) {
        game.Human().Car->SetVelocity(game.Human().Car->GetMatrix().Direction * -speed);
        game.Rider(1).Car->SetVelocity(VectorZero);
        game.Race().CarCollide(game.Human(), game.Rider(1));
        EXPECT_EQ(game.Rider(1).Invulnerable, crashes);
        EXPECT_FALSE(game.Human().Invulnerable);
    }
}

TEST(Punches, TheHumanThrowsOffWhoeverIsWithinReachOnThatSide) {
    const struct {
        float Distance;
        bool TutorialDone;
        bool Hits;
    } cases[] = {
        {24, true, true},   {-24, true, true}, {45, true, false},
        {24, false, false}, {0, true, false}, // on neither side, however near
    };
    TestRace game;
    game.Load(game.Data.SingleRace, 1);
    for (const auto& test : cases) {
        game.Restart();
        game.Data.HitTutorialDone = test.TutorialDone;
        game.GoAndPark();
        game.PutBesideHuman(1, test.Distance);
        game.Run("hold QVK_G\nrelease QVK_G");
        const auto frames = FramesUntil(game, 90, [&] { return game.Rider(1).Character->IsRagdoll(); });
        EXPECT_EQ(frames, test.Hits ? std::optional(34) : std::nullopt) << test.Distance;
        EXPECT_THAT(game.Shown.Calls, Contains("ShowHitMessage").Times(test.Hits));
    }
}

/// Steps the race's clocks alone, so that the world stands still and so do the riders' fists, until the rider is
/// thrown off or the ticks have passed.
void StepClocksUntilThrown(TestRace& game, const RacePlayer& rider, int ticks) {
    for (int tick = 0; tick < ticks && !rider.Invulnerable; ++tick) {
        game.Engine.PhysicsThread.Select(1);
        game.Engine.PostPhysicsThread.Select(1);
    }
}

Vector BonePosition(const RacePlayer& rider, std::string_view bone) {
    return rider.Character->GetBoneMatrix(bone).GetTranslation();
}

/// Moves the victim straight away from the puncher's nearer fist until the fist is that far from its seat.
void PutSeatAway(const RacePlayer& puncher, const RacePlayer& victim, float gap) {
    const Vector seat = BonePosition(victim, "butt");
    Vector fist = BonePosition(puncher, "LeftWrist");
    if (const Vector right = BonePosition(puncher, "RightWrist"); right.DistanceTo(seat) < fist.DistanceTo(seat))
        fist = right;
    const Vector away = fist.DirectionTo(seat);
    victim.Car->SetMatrix(victim.Car->GetMatrix().Translate(away * (gap - fist.DistanceTo(seat))));
    ASSERT_NEAR(BonePosition(victim, "butt").DistanceTo(fist), gap, 0.001);
}

/// Starts the race again, parked at GO, with the punch tutorial done.
void RestartAtGoWithPunchesOpen(TestRace& game) {
    game.Restart();
    game.Data.HitTutorialDone = true;
    game.GoAndPark();
}

TEST(Punches, TheHumansFistReachesTwentyFiveAndAnOpponentsTwenty) {
    const struct {
        bool HumanPunches;
        float Gap;
        bool Hits;
    } cases[] = {{true, 24.9f, true}, {true, 25.1f, false}, {false, 19.9f, true}, {false, 20.1f, false}};
    TestRace game;
    game.Load(game.Data.SingleRace, 1);
    for (const auto& test : cases) {
        RestartAtGoWithPunchesOpen(game);
        game.PutBesideHuman(1, 24);
        RacePlayer& puncher = game.Rider(test.HumanPunches ? 0 : 1);
        RacePlayer& victim = game.Rider(test.HumanPunches ? 1 : 0);
        PutSeatAway(puncher, victim, test.Gap);
        if (test.HumanPunches) {
            game.Race().SpawnHumanDetector(puncher);
            StepClocksUntilThrown(game, victim, 34 + 4 * 11);
        } else {
            // Fast enough to punch, and long enough for many chances.
            puncher.Car->SetVelocity(puncher.Car->GetMatrix().Direction * -190);
            StepClocksUntilThrown(game, victim, 120 * TicksPerSecond);
        }
        EXPECT_EQ(victim.Invulnerable, test.Hits) << test.HumanPunches << ' ' << test.Gap;
    }
}

TEST(Punches, AFistIsCheckedTwelveTimesUntilItThrowsOffWhoeverIsWithinReach) {
    // From which tick after the punch each of two riders can be thrown, and whether it is. The second stands by the
    // first, if at all.
    const struct {
        int FirstFrom;
        bool FirstHit;
        std::optional<int> SecondFrom;
        bool SecondHit;
    } cases[] = {
        {0, true, 0, true},     // one check throws off both
        {0, true, 36, false},   // the check after a hit never comes
        {76, true, {}, false},  // the twelfth check
        {77, false, {}, false}, // and no thirteenth
    };
    TestRace game;
    game.Load(game.Data.SingleRace, 2);
    for (const auto& test : cases) {
        RestartAtGoWithPunchesOpen(game);
        RacePlayer& first = game.Rider(1);
        RacePlayer& second = game.Rider(2);
        game.PutBesideHuman(1, 24);
        PutSeatAway(game.Human(), first, 20);
        if (test.SecondFrom)
            second.Car->SetMatrix(first.Car->GetMatrix());
        else
            game.PutBesideHuman(2, -200);
        first.Invulnerable = test.FirstFrom > 0;
        second.Invulnerable = test.SecondFrom != 0;

        game.Race().SpawnHumanDetector(game.Human());
        for (int tick = 0; tick < 100; ++tick) {
            first.Invulnerable = first.Invulnerable && tick != test.FirstFrom;
            second.Invulnerable = second.Invulnerable && tick != test.SecondFrom;
            game.Engine.PhysicsThread.Select(1);
            game.Engine.PostPhysicsThread.Select(1);
        }
        EXPECT_EQ(first.Character->IsRagdoll(), test.FirstHit) << test.FirstFrom;
        EXPECT_EQ(second.Character->IsRagdoll(), test.SecondHit) << test.FirstFrom;
    }
}

TEST(Punches, OpponentsPunchOnlyAtSpeedAndRestAfterEveryChance) {
    TestRace game;
    game.Load(game.Data.SingleRace, 1);
    game.Data.HitTutorialDone = true;
    game.GoAndPark();
    RacePlayer& opponent = game.Rider(1);
    // Only the game's clocks run, so the vehicles stay side by side at whatever speed they are given.
    int punches = 0;
    const auto countChancesUntilHit = [&](float speed) {
        opponent.Car->SetVelocity(opponent.Car->GetMatrix().Direction * -speed);
        int chances = 0;
        punches = 0;
        for (int tick = 0; tick < 300 * TicksPerSecond && !game.Human().Invulnerable; ++tick) {
            const bool rested = opponent.CanHit;
            const bool watching = !opponent.DetectorThread.expired();
            game.Engine.PhysicsThread.Select(1);
            game.Engine.PostPhysicsThread.Select(1);
            chances += rested && !opponent.CanHit;
            punches += !watching && !opponent.DetectorThread.expired();
        }
        return chances;
    };
    // Only a rider within 50 gives a chance, which is taken at speed one time in five.
    const Matcher<int> everyRest = AllOf(Ge(300 / 9), Le(300 / 3));
    for (const auto& [distance, chances] : {std::pair<float, Matcher<int>>{51, 0}, {49, everyRest}}) {
        game.PutBesideHuman(1, distance);
        const int taken = countChancesUntilHit(190);
        EXPECT_THAT(taken, chances) << distance;
        EXPECT_THAT(punches, AllOf(Ge(taken / 10), Le(taken * 3 / 10))) << distance;
    }
    game.PutBesideHuman(1, 14);
    EXPECT_THAT(countChancesUntilHit(170), everyRest);
    EXPECT_FALSE(game.Human().Invulnerable);
    countChancesUntilHit(190);
    EXPECT_TRUE(game.Human().Invulnerable);
    EXPECT_THAT(game.Shown.Calls, Not(Contains("ShowHitMessage")));
}

TEST(Punches, TheTutorialShowsOnceBesideAnOpponentAndTheAutopilotClosesIt) {
    TestRace game;
    game.Load(game.Data.SingleRace, 1);
    game.GoAndPark();
    game.PutBesideHuman(1, 15);
    EXPECT_EQ(FramesUntil(game, 130, [&] { return game.Screen() == "HitTutorialMenu"; }), 121);
    EXPECT_TRUE(game.Host.IsPaused());
    EXPECT_TRUE(TestGame({.Saves = game.Saves}).Data.HitTutorialDone);

    MenuScreen& tutorial = *game.Game.MenuSystem.ActiveMenu.Get();
    tutorial.OnKeys(game.Game.MenuSystem.Keys.BackButtons, [&] {
        tutorial.Later([&]() -> Thread {
            co_await Wait(0.1);
            game.Race().HideHitTut();
        });
    });
    game.Run("autopilot on\nwait 1.5");
    EXPECT_EQ(game.Screen(), "");
    EXPECT_FALSE(game.Host.IsPaused());
}

TEST(Punches, TheTutorialWaitsForAnOpponentWithinItsBox) {
    TestRace game;
    game.Load(game.Data.SingleRace, 1);
    game.GoAndPark();
    game.Frames(125);
    for (const auto& [offset, shows] :
         {std::pair{Vector{21, 0, 0}, false}, {{0, 0, -21}, false}, {{19, 0, 19}, true}}) {
        game.Rider(1).Car->SetMatrix(game.Human().Car->GetMatrix().Translate(offset));
        game.Frames(1);
        EXPECT_EQ(game.Data.HitTutorialDone, shows);
    }
}

} // namespace
} // namespace Korvane::Testing
