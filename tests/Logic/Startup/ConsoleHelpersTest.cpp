/*
 * Runs the camera helpers of the console with and without a vehicle in the world, and checks which
 * points the box, plane and sphere volumes contain.
 */
#include "Logic/Engine/Volumes.h"
#include "Support/TestGame.h"

#include <gtest/gtest.h>

namespace Korvane {
namespace {

TEST(ConsoleHelpers, WorkWithAndWithoutAVehicle) {
    Testing::TestGame game;
    WorldService& world = game.Host.World;
    EXPECT_THROW(game.Run("ParnTest"), CommandError);
    game.Run("SkipIntro\nGetCamPlane\nBindCar\nwait 0.5");
    EXPECT_EQ(game.CountPrinted("CamPlane: Pos = "), 2);

    const VehicleRef bike = world.ScriptCar("KorvaneCar01", 0);
    world.GetEntityScene().AddEntity(bike);
    const RiderFigureRef rider = world.CreateCharacter(bike, "Characters\\Player01", 0);
    world.GetEntityScene().AddEntity(rider);
    bike->SetCharacter(rider);
    game.Run("ParnTest");
    game.Frames(31);
    EXPECT_LT(bike->GetPos().DistanceTo(world.GetCamMatrix().GetTranslation()), 1);
}

TEST(Volumes, ASurfaceCountsAsOutside) {
    // The second vector holds half extents, so the box spans 0 to 2, -1 to 3 and -2 to 4. The
    // point at y = 3 lies on its surface.
    const Box box{VectorOne, {1, 2, 3}};
    EXPECT_TRUE(box.Intersect({0.5f, -0.5f, 3.5f}));
    EXPECT_FALSE(box.Intersect({1, 3, 1}));
    EXPECT_TRUE(Plane(VectorY, -VectorY).Intersect(VectorZero));
    EXPECT_FALSE(Plane(VectorY, -VectorY).Intersect(VectorOne));
    EXPECT_FALSE((Sphere{VectorY, 1}.Intersect(VectorZero)));
}

} // namespace
} // namespace Korvane
