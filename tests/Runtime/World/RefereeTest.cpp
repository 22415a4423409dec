#include "Runtime/World/Geometry.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

namespace Korvane::Runtime {
namespace {

using Testing::TestRider;
using Testing::TestWorld;
using namespace testing;

class RefereeTest : public Test, protected TestWorld {
protected:
    using TestWorld::Run;

    RefereeTest() {
        Go();
        Run(0.1F);
        Rider.Reports.clear();
    }

    /// Carries the vehicle along the middle of the road, a little each step.
    void Carry(float from, float to) {
        for (float distance = from; (to - distance) * (to - from) > 0; distance += std::copysign(50.0F, to - from)) {
            Car.SetMatrix(Track().MatrixAt({distance, 0}));
            World.Step();
        }
    }

    void ExpectPutBackOnce(float withinSeconds) {
        ASSERT_TRUE(RunUntil([&] { return std::ranges::count(Rider.Reports, "respawned"); }, withinSeconds));
        const TrackPosition position = Track().Locate(Car.GetPos());
        const TrackSample road = Track().SampleAt(position.Distance);
        EXPECT_LT(std::abs(position.Offset), road.HalfWidth);
        EXPECT_GT(-Car.GetMatrix().Direction.Dot(road.Forward), 0.99);
        EXPECT_FALSE(Rider.Figure->IsRagdoll());
        StartAutopilot(Rider);
        Run(7);
        EXPECT_THAT(Rider.Reports, Contains("respawned").Times(1));
    }

    /// On the level, heading for the middle of a tree or a rock near the road.
    void AimAtScenery(float from) {
        const Scenery& prop = *std::ranges::find_if(Track().Props, [&](const Scenery& candidate) {
            return candidate.SolidRadius > 0 && std::abs(Track().Locate(candidate.Matrix.Translation).Offset) < 230;
        });
        const Vector forward = Track().SampleAt(Track().Locate(prop.Matrix.Translation).Distance).Forward;
        Car.SetMatrix(Standing(prop.Matrix.Translation - forward * (prop.SolidRadius + from), forward));
    }

    /// The race time at the end of the ride, and when the last rider crossed the line within its last step.
    struct RideEnd {
        double Now;
        double Crossed;
    };

    /// Carries the leader and those behind it along the middle of the road at one steady speed, each so many seconds
    /// behind the leader, until the last of them has ridden so many laps. `watch` sees each step before it is taken.
    RideEnd RideInFile(std::initializer_list<std::pair<const TestRider*, float>> behind,
                       const std::function<void(int step)>& watch, int laps = 1) {
        const auto placeAt = [&](float distance) { return std::max(distance, StartOfRoad); };
        const auto& [last, lastGap] = *std::prev(behind.end());
        float led = StartOfRoad;
        int steps = 0;
        for (; last->Laps < laps; ++steps) {
            watch(steps);
            led += Speed * StepTime;
            Car.SetMatrix(Track().MatrixAt({led, 0}));
            for (const auto& [rider, gap] : behind)
                rider->Car->SetMatrix(Track().MatrixAt({placeAt(led - Speed * gap), 0}));
            World.Step();
        }
        const float line = static_cast<float>(laps) * Track().Length + Track().Gates[0].Distance;
        const double now = steps * StepTime;
        return {.Now = now, .Crossed = now - (placeAt(led - Speed * lastGap) - line) / Speed};
    }

    /// Rides each rider at one steady speed, side by side, over the line that ends its first lap so many seconds into
    /// one step, and gives that step.
    int RideOverTheLineWithin(std::initializer_list<std::pair<const TestRider*, float>> crossings) {
        const float line = Track().Length + Track().Gates[0].Distance;
        const int lastStep = static_cast<int>(std::ceil((line - StartOfRoad) / (Speed * StepTime))) + 1;
        for (int step = 1; step <= lastStep; ++step) {
            float aside = -40;
            for (const auto& [rider, crossesAt] : crossings) {
                const double ahead = (step - lastStep + 1) * StepTime - crossesAt;
                const auto distance = static_cast<float>(line + Speed * ahead);
                rider->Car->SetMatrix(Track().MatrixAt({std::max(distance, StartOfRoad), aside}));
                aside += 80;
            }
            World.Step();
        }
        return lastStep;
    }

    /// When the follower is due at the line that ends its race, as its offset says, and when it crosses it.
    struct FollowerDue {
        double At = 0;
        double Crossed = 0;
        int SinceFinish = 0; ///< Steps from the human's finish to the one that `pick` chose.
    };

    /// Rides a race of so many laps: the human so many seconds behind the leader, and a follower a lap and three
    /// seconds behind the leader, until the follower has finished. Its offset is taken in the first step after the
    /// human's finish that `pick` chooses.
    FollowerDue
    FollowAfterTheHumansFinish(int raceLaps, float humanGap,
                               const std::function<bool(const TestRider& follower, int sinceFinish)>& pick) {
        TestRider& human = AddRider("KorvaneCar04");
        human.RaceLaps = raceLaps;
        const TestRider& follower = AddRider("KorvaneCar07");
        std::optional<int> finished;
        std::optional<FollowerDue> due;
        const auto watch = [&](int step) {
            if (!finished && human.Laps == raceLaps)
                finished = step;
            if (finished && !due && pick(follower, step - *finished))
                due = {.At = step * StepTime + follower.TimeOffset, .SinceFinish = step - *finished};
        };
        const RideEnd end = RideInFile({{&human, humanGap}, {&follower, Track().Length / Speed + 3}}, watch, raceLaps);
        EXPECT_TRUE(due) << "no step was picked after the human's finish";
        FollowerDue picked = due.value_or(FollowerDue{});
        picked.Crossed = end.Crossed;
        return picked;
    }

    static constexpr float Speed = 600;
    static constexpr float StartOfRoad = -50;
    TestRider& Rider = AddRider();
    Vehicle& Car = *Rider.Car;
};

TEST_F(RefereeTest, CheckpointsAddUpOverLapsAndProgressComesFirst) {
    Carry(-100, Track().Length + Track().Gates[1].Distance + 100);
    EXPECT_THAT(Rider.Reports, ElementsAre("checkpoint 1", "next", "checkpoint 2", "next", "checkpoint 3", "next",
                                           "checkpoint 4", "lap", "next", "checkpoint 5", "next"));
    EXPECT_NEAR(Rider.DistanceToNext, Track().Gates[2].Distance - Track().Locate(Car.GetPos()).Distance, 1);
}

TEST_F(RefereeTest, GoingBackAndForthOverTheLineIsNoLap) {
    for (const float lap : {0.0F, Track().Length}) {
        Carry(-100, lap + 300);
        Carry(300, -300);
        Carry(-300, 300);
        EXPECT_EQ(Rider.Laps, lap > 0);
    }
}

TEST_F(RefereeTest, ARiderWhoCutsAcrossIsPutBackBeforeTheGateThatItMissed) {
    Carry(-100, 500);
    Carry(Track().Gates[2].Distance - 300, Track().Gates[2].Distance + 100);
    EXPECT_EQ(Rider.Checkpoints, 0);
    ExpectPutBackOnce(2);
    EXPECT_EQ(Rider.Checkpoints, 1);
}

TEST_F(RefereeTest, TheWrongWayIsReportedAndEndsWithBeingPutBack) {
    Car.SetMatrix(Track().MatrixAt({900, 0}).RotateLocal(VectorY, Pi));
    Car.Accelerate(1);
    ExpectPutBackOnce(6);
    Rider.Reports.resize(3);
    EXPECT_THAT(Rider.Reports, ElementsAre("wrong way", "respawned", "right way"));
}

TEST_F(RefereeTest, ARiderFarOffTheRoadIsPutBackClearOfOthers) {
    Carry(-100, 520);
    const TestRider& parked = AddRider("KorvaneCar07");
    parked.Car->SetMatrix(Car.GetMatrix());
    Car.SetMatrix(Track().MatrixAt({500, -500}));
    RunUntil([&] { return !Rider.Reports.empty(); }, 2);
    EXPECT_THAT(Car.GetPos().DistanceTo(parked.Car->GetPos()), AllOf(Gt(20), Lt(60)));
    ExpectPutBackOnce(1);
}

TEST_F(RefereeTest, AVehicleLeftOverturnedIsPutBack) {
    Rider.Figure->Launch();
    ExpectPutBackOnce(7);
}

TEST_F(RefereeTest, AStuckVehicleIsPutBackButNotOneThatBrakes) {
    Car.Accelerate(0.6F);
    Car.Brake(0.5F);
    Run(4);
    EXPECT_THAT(Rider.Reports, IsEmpty());

    Car.Brake(0);
    RunUntil(
        [&] {
            Car.SetVelocity(VectorZero);
            return !Rider.Reports.empty();
        },
        3);
    ExpectPutBackOnce(1);
}

TEST_F(RefereeTest, OnlyAHardCrashOutsideGodModeIsAFall) {
    const auto falls = [&](float speed) {
        Rider.Reports.clear();
        AimAtScenery(12);
        Car.SetVelocity(Car.GetMatrix().Direction * -speed);
        Run(0.3F);
        EXPECT_LT(Car.GetLocalSpeed(), speed / 3);
        return std::ranges::count(Rider.Reports, "fall");
    };
    EXPECT_EQ(falls(80), 0);
    EXPECT_EQ(falls(260), 1);
    Car.EnableGod();
    EXPECT_EQ(falls(260), 0);
}

TEST_F(RefereeTest, TimeOffsetsGrowDownTheRaceOrder) {
    AddAllGhosts();
    Go();
    Run(20);
    std::vector<const TestRider*> order;
    for (const TestRider& rider : Riders)
        order.push_back(&rider);
    std::ranges::sort(order, {}, [](auto* rider) { return std::pair(-rider->Checkpoints, rider->DistanceToNext); });
    EXPECT_EQ(order.front()->TimeOffset, 0);
    EXPECT_TRUE(std::ranges::is_sorted(order, {}, &TestRider::TimeOffset));
    EXPECT_NEAR(Rider.TimeOffset, 20, 1) << "it never left the grid";
}

TEST_F(RefereeTest, ARiderIsDueAtTheLineWhenItsOffsetSaysThoughTheLeaderRidesOnPastIt) {
    // The follower sets off five seconds after the leader.
    const TestRider& follower = AddRider("KorvaneCar07");
    std::optional<int> leaderCrossed;
    std::vector<double> dueAt;
    const RideEnd end = RideInFile({{&follower, 5}}, [&](int step) {
        if (!leaderCrossed && Rider.Laps == 1)
            leaderCrossed = step;
        // As the race ended 1 s and 4 s after the leader crossed.
        if (leaderCrossed && (step == *leaderCrossed + 60 || step == *leaderCrossed + 240))
            dueAt.push_back(step * StepTime + follower.TimeOffset);
    });
    // The leader's average speed stands in for the follower's.
    EXPECT_THAT(dueAt, Each(DoubleNear(end.Crossed, 0.1)));
    EXPECT_NEAR(follower.TimeOffset, end.Crossed - end.Now, 1e-4) << "timed within its step";
}

TEST_F(RefereeTest, CrossingsWithinOneStepAreReportedInTheOrderThatTheyHappened) {
    // Listed after the rider who crosses 12 ms into the step, and crossing 2 ms into it.
    const TestRider& ahead = AddRider("KorvaneCar07");
    RideOverTheLineWithin({{&Rider, 0.012F}, {&ahead, 0.002F}});
    EXPECT_THAT(LapsReported, ElementsAre(&ahead, &Rider));
    EXPECT_NEAR(ahead.TimeOffset, 0.002 - StepTime, 1e-4);
    EXPECT_NEAR(Rider.TimeOffset, 0.012 - StepTime, 1e-4);
}

TEST_F(RefereeTest, ARiderIsTimedWithinItsStepAtALineThatTheLeaderHasRiddenPast) {
    // A second behind a leader who has ridden a lap more, as a rider is who finishes after the leader has ridden on
    // past the finish and over a further line, or one who has been lapped. Nobody's race is known to be over.
    const TestRider& follower = AddRider("KorvaneCar07");
    const RideEnd end = RideInFile({{&follower, Track().Length / Speed + 1}}, [](int) {});
    ASSERT_EQ(Rider.Laps, 2);
    EXPECT_NEAR(follower.TimeOffset, end.Crossed - end.Now, 1e-4);
}

TEST_F(RefereeTest, OnceTheHumanHasFinishedARiderIsDueAtTheLineThatEndsItsRaceThoughTheLeaderLapsAgain) {
    // One lap to ride. The leader rides it and a second, and the human finishes a lap and a second behind the leader.
    const FollowerDue due = FollowAfterTheHumansFinish(
        1, Track().Length / Speed + 1, [](const TestRider&, int sinceFinish) { return sinceFinish == 60; });
    ASSERT_EQ(Rider.Laps, 2);
    EXPECT_NEAR(due.At, due.Crossed, 0.1);
}

TEST_F(RefereeTest, OnceTheHumanHasFinishedALappedRiderWhoCrossesALineIsDueAtTheLineThatEndsItsRace) {
    // Two laps to ride. The human finishes a second behind the leader, before the follower crosses its first line.
    const FollowerDue due =
        FollowAfterTheHumansFinish(2, 1, [](const TestRider& follower, int) { return follower.Laps == 1; });
    ASSERT_GT(due.SinceFinish, 0) << "it crossed after the human's finish";
    EXPECT_NEAR(due.At, due.Crossed, 0.1);
}

} // namespace
} // namespace Korvane::Runtime
