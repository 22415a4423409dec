/*
 * Drives RaceWorld through its script-facing calls and checks the outcome mostly in the snapshots
 * that it hands out for drawing. The tests set up a scene in a TestWorld, step it, then ask what a
 * snapshot holds, where the camera stands or what a callback counted. Sees turns a snapshot's
 * camera into a yes or no for one point, which the camera and garage tests build on. The time
 * scale test runs a whole TestGame instead, since it counts frames rather than steps.
 */
#include "Host/HostError.h"
#include "Runtime/World/Geometry.h"
#include "Support/TestGame.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

namespace Korvane::Runtime {
namespace {

using Testing::TestRider;
using Testing::TestWorld;
using namespace testing;

// Works in camera space, where the view runs along negative Z. With a field of view of Pi / 2 the
// tangent is 1, so a point at (3, 4, -10) is seen, as 4 < 10. A point behind the camera has a
// positive Z, which makes the right side negative and the answer false. The same angle bounds
// width and height, and nothing that stands in between is considered.
bool Sees(const WorldSnapshot& snapshot, Vector point) {
    const Vector local = snapshot.Camera.Matrix.Inverse().TransformPoint(point);
    return std::max(std::abs(local.X), std::abs(local.Y)) < -local.Z * std::tan(snapshot.Camera.FieldOfView / 2);
}

TEST(RaceWorldTest, UnknownThingsAreNamed) {
    TestWorld test("empty");
    RaceWorld& world = test.World;
    const TestRider& rider = test.AddRider("KorvaneCar01", "Car");
    // The rider is real, so the name is the one thing wrong in each call. The calls are wrapped so
    // that each throws inside its own expectation and the rest still run.
    const std::vector<std::function<void()>> mistakes{
        [&] { world.Load("Nonesuch"); },
        [&] { world.ScriptCar("Nonesuch", 0); },
        [&] { world.CreateCharacter(rider.Car, "Characters\\Nonesuch", 0); },
        [&] { world.CreateAdvancedMesh("Models\\Nonesuch.qvm"); },
        [&] { world.CreateEffectSystem("Nonesuch", true); },
        [&] { world.Garage("Nonesuch"); },
        [&] { rider.Figure->LoadAnimationLocal("Nonesuch.QVA"); },
        [&] { rider.Figure->GetBoneMatrix("Nonesuch"); },
        [&] { rider.Car->GetMesh().GetHelperPos("Nonesuch"); },
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT(mistake, ThrowsMessage<HostError>(HasSubstr("Nonesuch")));
}

TEST(RaceWorldTest, HandlesStaySafeAfterTheirScene) {
    TestWorld test;
    test.AddRider();
    test.AddGhost(2);
    test.Go();
    test.Riders.front().Figure->Launch();
    test.Run(0.5F);
    test.World.SetGameTimeScalar(0.1);

    test.World.Load("StrapReminder");
    // These calls have no expectations of their own: the handles outlived their scene, and the
    // calls only have to return without throwing. The step afterwards would show anything that
    // they had brought back.
    for (const TestRider& rider : test.Riders) {
        rider.Figure->Launch();
        rider.Figure->PlayAnimationLocal("HitL.QVA");
        rider.Figure->GetBoneMatrix("butt");
        rider.Car->EnablePhysics();
        rider.Car->SetVelocity(VectorX);
        rider.Car->Respawn();
        test.World.GetRidingAdvice(rider.Car);
    }
    test.Run(0.1F);
    EXPECT_THAT(test.World.GetSnapshot().Vehicles, IsEmpty());
    EXPECT_EQ(test.World.GetCar(0), nullptr);
    EXPECT_EQ(test.World.GetTimeScale(), 1);
}

TEST(RaceWorldTest, ABoxOnAModelReportsEachEntryOnceAndMayDestroyItself) {
    TestWorld test;
    const TestRider& rider = test.AddRider();
    const Matrix34 grid = rider.Car->GetMatrix();
    const Matrix34 spot = test.World.GetScriptMatrix("PhotoshootCamera1").value();
    const MeshRef mesh = test.World.CreateAdvancedMesh("Models\\Camera.qvm");
    test.World.GetEntityScene().AddEntity(mesh);
    mesh->Update(spot.ScaleLocal(VectorOne * 0.4F), VectorZero, VectorZero);

    int entries = 0;
    const DetectionBoxRef box = test.World.BoxGeometry();
    box->SetEntity(mesh);
    box->SetOffsetMatrix(MatrixIdentity.Translate(mesh->GetCenter()));
    box->SetExtents(mesh->GetExtents() * 1.4F);
    box->SetType(QVGF_DETECTION);
    box->SetCollision(QVGF_CAR);
    // The second entry destroys the box from within its own callback, while the world is stepping.
    // `box` and `entries` are captured by reference, so both must outlive the steps.
    box->SetCollisionCallback([&](const VehicleRef& vehicle) {
        EXPECT_EQ(vehicle, rider.Car);
        if (++entries == 2)
            box->Destroy();
        return false;
    });
    test.World.GetEntityScene().AddGeometry(box);
    // One visit is one entry at most: the car stays at the spot for several steps, then goes back
    // to the grid, so that the next visit counts as a new entry.
    const auto visit = [&](float aside) {
        for (const Matrix34& place : {spot.Translate(spot.Right * aside), grid}) {
            rider.Car->SetMatrix(place);
            test.Run(0.1F);
        }
        return entries;
    };

    // The box isn't enabled yet, so even a direct hit counts nothing. After that, 20 aside misses,
    // 14 aside touches, and the last visit finds the box gone.
    EXPECT_EQ(visit(0), 0);
    box->Enable();
    EXPECT_EQ(visit(20), 0);
    EXPECT_EQ(visit(14), 1);
    EXPECT_EQ(visit(0), 2);
    EXPECT_EQ(visit(0), 2);

    EXPECT_THAT(test.World.GetSnapshot().Meshes, SizeIs(1));
    mesh->HideObject("Camera");
    EXPECT_THAT(test.World.GetSnapshot().Meshes, IsEmpty());
}

TEST(RaceWorldTest, TheCameraKeepsTheRiderInViewAndIsBehindItAgainWhenAPhotoEnds) {
    TestWorld test;
    const TestRider& rider = test.AddRider();
    ViewCamera& camera = test.World.EntityCamera(0);
    // The car faces along its negative Z, so a positive result means that the camera is behind it.
    const auto behind = [&] {
        return rider.Car->GetMatrix().Inverse().TransformPoint(camera.GetMatrix().Translation).Z;
    };
    const auto watch = [&](float seconds) {
        // RunUntil gives a value once its condition holds, so the expectation fails at the first
        // check that loses the point 8 above the car.
        const auto lost = [&] { return !Sees(test.World.GetSnapshot(), rider.Car->GetPos() + VectorY * 8); };
        EXPECT_FALSE(test.RunUntil(lost, seconds));
    };
    watch(5);
    EXPECT_LT(behind(), 0) << "the intro comes from the front";
    test.Go();
    test.StartAutopilot(rider);
    watch(6);
    EXPECT_GT(behind(), 30);

    camera.StartRotatingCam({0, 0.8F, 15, 0.14F, 90, 450, false});
    camera.SetFOV(Pi / 4);
    watch(2.9F);
    EXPECT_LT(behind(), 0);
    EXPECT_EQ(camera.GetFOV(), Pi / 4);
    // The shot is still in front at 2.9 s and the camera is behind again at 3.9 s, so it has to
    // end and swing back between the two, with the rider in view throughout.
    watch(1);
    EXPECT_GT(behind(), 30);
    camera.UnlockFOV();
    EXPECT_GT(camera.GetFOV(), 1);

    camera.StartRotatingCam({0, 0.8F, 15, 0.1F, 90, 600, true});
    watch(8);
    EXPECT_LT(behind(), -20);
}

TEST(RaceWorldTest, SnapshotsLieBetweenTheStepsWithTheBikeLeaningIntoItsTurn) {
    TestWorld test;
    const TestRider& rider = test.AddRider();
    test.Go();
    rider.Car->Accelerate(1);
    test.Run(3);
    rider.Car->Steer(1);
    test.Run(0.5F);
    const Vector before = rider.Car->GetPos();
    test.World.Step();

    const WorldSnapshot snapshot = test.World.GetSnapshot(0.25F);
    const VehicleView& bike = snapshot.Vehicles.at(0);
    // A quarter of the way through the step: if the car moved 4, the drawn body is 1 past
    // `before`, not at the car's current position.
    EXPECT_LT(bike.Body.Translation.DistanceTo(Mix(before, rider.Car->GetPos(), 0.25F)), 0.01);
    // The car's own matrix supplies the sideways direction, and the drawn body tilts towards it. A
    // dot product of 0.3 is a lean of about 17 degrees.
    EXPECT_GT(bike.Body.Up.Dot(rider.Car->GetMatrix().Right), 0.3);
    // In the body's space a hub as high as the wheel's radius puts the bottom of the wheel at
    // height 0.
    const Vector hub = bike.Body.Inverse().TransformPoint(bike.Wheels[0].Matrix.Translation);
    EXPECT_NEAR(hub.Y, bike.Definition->Shape.WheelRadius, 0.3);
    const Vector grip = bike.Body.TransformPoint(bike.Definition->Shape.Grip);
    EXPECT_LT(snapshot.Riders.at(0).Pose[Joint::RightWrist].DistanceTo(grip), 1.5);
}

TEST(RaceWorldTest, EachMenuTriggerShowsItsOwnPreview) {
    TestWorld test("Empty");
    test.AddRider("KorvaneCar09", "Car").Figure->PlayAnimation("Characters\\Player01\\Garage2.QVA", -1);
    GarageRef vehicle = test.World.Garage("Player1");
    vehicle->VeskCamera();
    vehicle->SetCamSettings(-0.05F, -50, -0.3F, -1.3F);
    vehicle->LoadCar("KorvaneCar03", 1);
    const GarageRef rider = test.World.Garage("PlayerCharacter1");
    rider->LoadCharacter("Characters\\Player09", 1);
    rider->LoadAnimation("Characters\\Player09\\Garage.QVA");
    test.Run(0.5F);

    const auto inView = [&](std::string_view trigger) {
        test.World.TriggerTarget(trigger);
        const WorldSnapshot snapshot = test.World.GetSnapshot();
        // Vehicles add a trailing space and riders don't, hence "KorvaneCar03 " for a vehicle
        // alone.
        std::string seen;
        for (const VehicleView& view : snapshot.Vehicles)
            seen += Sees(snapshot, view.Body.Translation) ? view.Definition->ID + " " : "";
        for (const RiderView& view : snapshot.Riders)
            seen += Sees(snapshot, view.Pose[Joint::Head]) ? "rider " + std::to_string(view.Model) : "";
        return seen;
    };
    EXPECT_EQ(inView("Car"), "KorvaneCar09 rider 1");
    EXPECT_EQ(inView("Logo"), "");
    EXPECT_EQ(inView("PlayerCharacter1"), "rider 9");
    EXPECT_EQ(inView("Player1"), "KorvaneCar03 ");
    EXPECT_THAT(vehicle->GetCarSkins("KorvaneCar01"), ElementsAre("Red", "White", "Black"));
    // Letting go of the handle ends the preview, so whoever shows one must keep its handle.
    vehicle.reset();
    EXPECT_EQ(inView("Player1"), "");
}

TEST(RaceWorldTest, TheTimeScaleThinsOutThePhysicsStepsButNotTheDrawnTime) {
    Testing::TestGame game;
    game.Frames(2);
    const double start = game.Host.GetSnapshot().Time;
    game.Host.World.SetGameTimeScalar(0.1);
    game.Frames(25);
    // At a scale of 0.1, 25 frames are worth 2.5 steps. A time that moved only with whole steps
    // would be off by half a step, far more than the tolerance.
    EXPECT_NEAR(game.Host.GetSnapshot().Time - start, 2.5 * StepTime, 1e-4);
}

} // namespace
} // namespace Korvane::Runtime
