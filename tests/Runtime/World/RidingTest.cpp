/*
 * Drives vehicles through small test worlds and measures laps, speed, steering, gravity, crashes,
 * punches and passing. A test builds its world, adds riders, usually lets them go with Go, moves
 * time on with Run or RunUntil, and then compares positions, speeds or the riders' reports with
 * tolerances. Time adds up within one world, so the order of the measurements is part of what they
 * mean.
 */
#include "Runtime/World/Geometry.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

namespace Korvane::Runtime {
namespace {

using Testing::TestRider;
using Testing::TestWorld;
using namespace testing;

// Almost wholly upward: 300000 on Y against 5 on X and Z. The crash test and the repeatability
// test share it.
constexpr Vector CrashPush{5, 300000, 5};

Vector Butt(const TestRider& rider) {
    return rider.Figure->GetBoneMatrix("butt").Translation;
}

/// A vehicle on the endless level ground of the menu scene, at full throttle.
struct OpenGround : TestWorld {
    // The TestWorld base is complete before Car is bound, so AddRider can be called here. The
    // throttle stays at 1 until a test changes it.
    explicit OpenGround(std::string_view id) : TestWorld("Empty"), Car(*AddRider(id, "Car").Car) {
        Go();
        Car.Accelerate(1);
    }

    // Runs the same world on from where it stands: SpeedAfter(8) and then SpeedAfter(4) reads the
    // speed at 12 seconds.
    float SpeedAfter(float seconds) {
        Run(seconds);
        return Car.GetLocalSpeed();
    }

    /// Radians to the right.
    float TurnInASecond(float steer, bool boost = false) {
        // A vehicle drives against its matrix's Direction, hence the minus.
        const float before = HeadingOf(-Car.GetMatrix().Direction);
        Car.Steer(steer);
        Car.StartTimedBoost(boost ? 1 : 0);
        Run(1);
        Car.Steer(0);
        // Two headings on either side of the wrap differ by nearly a full circle: from 3.0 to -3.0
        // the plain difference is -6, the real turn about 0.28.
        const float turned = WrapAngle(HeadingOf(-Car.GetMatrix().Direction) - before);
        // A second of straight driving separates this turn from the next measurement, so one call
        // takes two seconds of world time.
        Run(1);
        return turned;
    }

    Vehicle& Car;
};

TEST(RidingTest, EveryVehicleFinishesALap) {
    TestWorld test;
    for (int number = 1; number <= 12; number++) {
        // The sum is always three digits, and dropping the first keeps the leading zero: 1 gives
        // 101 and "01", 12 gives 112 and "12".
        const TestRider& rider = test.AddRider("KorvaneCar" + std::to_string(100 + number).substr(1));
        rider.Car->DisableCollision();
        test.StartAutopilot(rider);
    }
    test.Go();
    // Laps serves as a truth value, so the run ends when the last vehicle has its first lap. The
    // result is empty if 30 seconds pass before that.
    EXPECT_TRUE(test.RunUntil([&] { return std::ranges::all_of(test.Riders, &TestRider::Laps); }, 30));
    for (const TestRider& rider : test.Riders)
        EXPECT_THAT(rider.Reports, Not(Contains("respawned")));
}

TEST(RidingTest, VehiclesFeelLikeTheirStats) {
    OpenGround nimble("KorvaneCar01");
    OpenGround fast("KorvaneCar02");
    OpenGround eager("KorvaneCar03");
    EXPECT_GT(eager.SpeedAfter(1), nimble.SpeedAfter(1) + 30);
    // The line above has already run nimble for one second, so 8 more bring it to 9: both speeds
    // are read at the same age.
    EXPECT_GT(fast.SpeedAfter(9), nimble.SpeedAfter(8) + 8);
    EXPECT_GT(nimble.TurnInASecond(1), fast.TurnInASecond(1) + 0.1);
}

TEST(RidingTest, BoostTradesSteeringForSpeedAndTheBrakeNeverReverses) {
    OpenGround test("KorvaneCar07");
    const float cruising = test.SpeedAfter(8);
    EXPECT_THAT(cruising, AllOf(Gt(250), Lt(350)));
    EXPECT_LT(test.TurnInASecond(-1), -0.8);
    EXPECT_THAT(test.TurnInASecond(1, true), AllOf(Gt(0.5), Lt(0.8 * test.TurnInASecond(1))));

    test.Car.StartTimedBoost(4);
    EXPECT_GT(test.SpeedAfter(4), cruising + 50);
    // The boost of 4 seconds was used up by the line above, so these five are for falling back to
    // the cruising speed.
    EXPECT_NEAR(test.SpeedAfter(5), cruising, 3);

    test.Car.Accelerate(0.6F);
    test.Car.Brake(0.5F);
    // Throttle and brake are still held together here. The exact comparison also fails on a speed
    // below 0, which would be reversing.
    EXPECT_EQ(test.SpeedAfter(3), 0);
}

TEST(RidingTest, GravityFollowsItsTwoSettings) {
    const auto fallTime = [](double gravity, double pace) {
        TestWorld test("Empty");
        test.Settings.Var("WorldGravity", gravity);
        test.Settings.Var("physicsstep", pace);
        Vehicle& car = *test.AddRider("KorvaneCar01", "Car").Car;
        car.SetMatrix(MatrixIdentity.Translate(VectorY * 250));
        return test.RunUntil([&] { return car.GetPos().Y < 1; }, 5).value();
    };
    // A fall of 250 takes the root of 2 * 250 / gravity: 1 second at 500 and 2 seconds at 125.
    // Half the pace doubles the first time.
    EXPECT_NEAR(fallTime(-500, 1), 1, 0.03);
    EXPECT_NEAR(fallTime(-125, 1), 2, 0.03);
    EXPECT_NEAR(fallTime(-500, 0.5), 2, 0.03);
}

TEST(RidingTest, ARollingStartReachesTheLineAboutGoAndHandsOverToTheCommands) {
    TestWorld test("Race1-5");
    TestRider& rider = test.AddRider("KorvaneCar01", "TimeAttackPlayer 1");
    const auto pastLine = [&] {
        return test.Track().DistanceBetween(0, test.Track().Locate(rider.Car->GetPos()).Distance);
    };
    const float start = pastLine();
    test.World.FinishStart();
    rider.Car->Accelerate(1);
    // This command stays in force for the rest of the test: the driver overrides it until
    // KillDriver, after which it must carry the vehicle more than 20 off the centre line.
    rider.Car->Steer(1);
    test.Run(1);
    EXPECT_NEAR(pastLine(), start, 0.1) << "it stands until it is let go";

    rider.Car->SetVelocity(rider.Car->GetMatrix().GetDirection() * -400);
    test.StartAutopilot(rider);
    test.Run(3);
    EXPECT_NEAR(pastLine(), 0, 80);
    EXPECT_NEAR(test.Track().Locate(rider.Car->GetPos()).Offset, 0, 15) << "the driver overrides the steering";
    EXPECT_THAT(rider.Reports, IsEmpty());

    rider.Car->KillDriver();
    test.Run(0.7F);
    EXPECT_GT(test.Track().Locate(rider.Car->GetPos()).Offset, 20);
    EXPECT_THAT(rider.Reports, ElementsAre("next"));
}

TEST(RidingTest, TheGroundBesideTheRoadIsSlower) {
    const auto speedAt = [](float offset) {
        TestWorld test;
        Vehicle& car = *test.AddRider().Car;
        car.SetMatrix(test.Track().MatrixAt({-900, offset}));
        test.Go();
        car.Accelerate(1);
        test.Run(5);
        return car.GetLocalSpeed();
    };
    EXPECT_LT(speedAt(140), 0.75 * speedAt(0));
}

TEST(RidingTest, AThrownRiderLandsAndSitsAgainAfterTheRespawn) {
    TestWorld test("Race2-4");
    TestRider& rider = test.AddRider();
    const float seatHeight = Butt(rider).Y - rider.Car->GetPos().Y;
    test.Go();
    test.StartAutopilot(rider);
    test.Run(4);

    rider.Figure->Launch();
    rider.Car->AddForce(CrashPush);
    const auto above = [&](Vector point) { return point.Y - test.Track().GroundHeight(point); };
    // The condition below also notes the vehicle's highest point at each check. It ends the run
    // early if the rider sinks more than 1 into the ground.
    float highest = 0;
    test.RunUntil(
        [&] {
            highest = std::max(highest, above(rider.Car->GetPos()));
            return above(Butt(rider)) < -1;
        },
        4);
    EXPECT_THAT(highest, AllOf(Gt(5), Lt(30)));
    EXPECT_TRUE(rider.Figure->IsRagdoll());
    // The range is -1 to 4, so a run that ended because the rider sank fails here.
    EXPECT_NEAR(above(Butt(rider)), 1.5, 2.5);
    EXPECT_LT(rider.Figure->GetBoneMatrix("LeftWrist").Translation.DistanceTo(Butt(rider)), 13);
    EXPECT_LT(rider.Car->GetSpeed(), 30) << "a vehicle without its rider does not drive on";

    rider.Car->Respawn();
    rider.Figure->Reset();
    rider.Figure->SetOffsetMatrix(MatrixIdentity.Translate(rider.Car->GetMesh().GetHelperPos("DRIVERA") / 0.156F));
    EXPECT_NEAR(Butt(rider).Y - rider.Car->GetPos().Y, seatHeight, 0.3);
    test.Run(2);
    EXPECT_GT(rider.Car->GetLocalSpeed(), 250);
    // The Respawn that the test itself called must not appear as a report either.
    EXPECT_THAT(rider.Reports, Not(Contains("respawned")));
}

TEST(RidingTest, APunchReachesTheRiderAlongsideWhileItsDetectorRuns) {
    for (const auto& [animation, bone, side] :
         {std::tuple{"HitR.QVA", "RightWrist", 1.0F}, std::tuple{"HitL.QVA", "LeftWrist", -1.0F}}) {
        TestWorld test;
        const TestRider& puncher = test.AddRider();
        const TestRider& victim = test.AddRider("KorvaneCar07");
        // Side 1 and -1 put the victim 26 away along the puncher's own X axis, on the side of the
        // punching hand.
        victim.Car->SetMatrix(puncher.Car->GetMatrix() * MatrixIdentity.Translate(VectorX * side * 26));
        const auto gap = [&] { return puncher.Figure->GetBoneMatrix(bone).Translation.DistanceTo(Butt(victim)); };

        puncher.Figure->PlayAnimationLocal(animation);
        test.Run(34 * StepTime);
        EXPECT_LT(gap(), 20);
        test.Run(1);
        EXPECT_GT(gap(), 20);
    }
}

TEST(RidingTest, ARiderGetsPastASlowGhostInItsWayWithoutRidingThroughIt) {
    TestWorld test;
    const TestRider& rider = test.AddRider();
    const TestRider& ghost = test.AddGhost(6);
    ghost.Car->SetSpeedMult(0.5F);
    test.Go();
    rider.Car->Accelerate(1);
    // Starts above the upper limit of 14, so the check also fails if the two do not come near each
    // other. The condition returns false to use the full 4 seconds.
    float nearest = 100;
    test.RunUntil(
        [&] {
            nearest = std::min(nearest, rider.Car->GetPos().DistanceTo(ghost.Car->GetPos()));
            return false;
        },
        4);
    EXPECT_THAT(nearest, AllOf(Gt(8), Lt(14)));
    EXPECT_GT(ghost.TimeOffset, 0.5);
}

TEST(RidingTest, TheSameInputsGiveTheSameRace) {
    const auto race = [] {
        TestWorld test;
        const TestRider& rider = test.AddRider();
        test.AddAllGhosts();
        test.Go();
        test.StartAutopilot(rider);
        test.Run(6);
        rider.Figure->Launch();
        rider.Car->AddForce(CrashPush);
        test.Run(1.5F);
        const Vector landed = Butt(rider);
        rider.Car->Respawn();
        test.Run(3);
        return std::tuple(landed, rider.Car->GetMatrix(), test.Riders.back().TimeOffset);
    };
    // Compared without tolerance: the landing place, the later matrix and the last rider's time
    // offset must match to the last bit of their values.
    EXPECT_EQ(race(), race());
}

} // namespace
} // namespace Korvane::Runtime
