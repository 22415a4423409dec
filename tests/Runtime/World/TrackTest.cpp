/*
 * Checks the shipped tracks by their shape and by driving them, and the track loader by what it
 * finds and refuses. The parameterised tests run once for each name in RaceTracks: one laps the
 * track with two vehicles, the other plays its ghosts past counting boxes. The remaining tests
 * place points on a track and load malformed ones.
 */
#include "Host/HostError.h"
#include "Runtime/Files/DataFolders.h"
#include "Runtime/World/Geometry.h"
#include "Runtime/World/TrackFile.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

namespace Korvane::Runtime {
namespace {

using Testing::TestRider;
using Testing::TestWorld;
using namespace testing;

constexpr std::array RaceTracks{"Race1-1", "Race1-2", "Race1-3", "Race1-4", "Race1-5", "Race1-7", "Race1-8", "Race1-9",
                                "Race2-1", "Race2-2", "Race2-3", "Race2-4", "Race2-5", "Race2-6", "Race2-7"};

void ExpectRoadClearOfItselfAndOfTheLand(const Track& track) {
    for (float here = 0; here < track.Length; here += 50) {
        const TrackSample road = track.SampleAt(here);
        for (const float offset : {-road.HalfWidth, 0.0F, road.HalfWidth})
            ASSERT_NEAR(track.GroundHeight(road.PointAt(offset)), road.PointAt(offset).Y, 0.1) << "at " << here;
        // Starts 1000 ahead, as neighbouring pieces of road are naturally close. Half a lap is
        // enough because a farther pair is met from its other end: on a lap of 6000, the points 0
        // and 4000 are compared from 4000, 2000 ahead across the line.
        for (float ahead = 1000; ahead < track.Length / 2; ahead += 200)
            ASSERT_GT(road.Position.DistanceTo(track.SampleAt(here + ahead).Position), 550) << "at " << here;
    }
}

/// The boxes as the game builds them round its photo cameras. They count the vehicles that enter.
int WatchPhotoSpots(RaceWorld& world, int& entries) {
    int count = 0;
    // The cameras are numbered from 1 without gaps; the first missing number ends the search.
    while (const auto spot = world.GetScriptMatrix("PhotoshootCamera" + std::to_string(count + 1))) {
        const DetectionBoxRef box = world.BoxGeometry();
        box->SetMatrix(spot->ScaleLocal(VectorOne * 0.4F).RotateLocal(VectorY, Pi / 4));
        box->SetOffsetMatrix(MatrixIdentity.Translate(PhotoCameraCenter));
        box->SetExtents(PhotoCameraExtents * 1.4F);
        box->SetType(QVGF_DETECTION);
        box->SetCollision(QVGF_CAR);
        // Counts the entry and returns false, as the count starts at 0 and rises. The counter is
        // held by reference and must live while the world runs.
        box->SetCollisionCallback([&entries](const VehicleRef&) { return ++entries < 0; });
        box->Enable();
        world.GetEntityScene().AddGeometry(box);
        count++;
    }
    return count;
}

class EveryTrack : public TestWithParam<const char*> {};

TEST_P(EveryTrack, IsLappedCleanlyByABikeAndAQuad) {
    TestWorld test(GetParam());
    ExpectRoadClearOfItselfAndOfTheLand(test.Track());
    const TestRider& bike = test.AddRider("KorvaneCar02");
    const TestRider& quad = test.AddRider("KorvaneCar12", "Player 6");
    bike.Car->DisableCollision();
    test.Go();
    test.StartAutopilot(quad);

    bool flew = false;
    const auto time = test.RunUntil(
        [&] {
            test.PressKeys(bike);
            // Both wheels must be off the ground in the same step; one wheel at a time does not
            // count as flying.
            flew |= bike.Car->IsWheelLoose(0) && bike.Car->IsWheelLoose(1);
            return bike.Laps > 0 && quad.Laps > 0;
        },
        90);
    // An empty time, after 90 seconds without both laps, fails as well as a lap of 45 seconds or
    // less.
    EXPECT_THAT(time, Optional(Gt(45)));
    EXPECT_TRUE(flew);
    for (const TestRider& rider : test.Riders)
        EXPECT_THAT(rider.Reports, Each(Not(AnyOf("fall", "respawned", "wrong way"))));
}

TEST_P(EveryTrack, HasGhostsThatKeepClearOfEachOtherAndOfThePhotoCameras) {
    TestWorld test(GetParam());
    int photos = 0;
    int bumps = 0;
    // Without this count, a track with no camera would pass the check for 0 photos below.
    EXPECT_THAT(WatchPhotoSpots(test.World, photos), AnyOf(2, 3));
    test.AddAllGhosts();
    for (const TestRider& ghost : test.Riders) {
        ghost.Car->SetSpeedMult(3);
        ghost.Car->SetCollisionCallback([&](const VehicleRef&) { bumps++; });
    }
    test.Go();

    const auto time = test.RunUntil([&] { return std::ranges::all_of(test.Riders, &TestRider::Laps); }, 40);
    // Stops the test here, since the last check reads the time out of the optional.
    ASSERT_TRUE(time);
    EXPECT_EQ(photos, 0);
    EXPECT_EQ(bumps, 0);
    // An opponent punches only above 180, and the slowest playback of a single race is 0.64.
    EXPECT_GT(0.64F * test.Track().Length / (*time * 3), 180);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryTrack, ValuesIn(RaceTracks));

TEST(TrackTest, PointsAreLocatedWhereTheyWerePlaced) {
    const Track track = LoadTrack(NativeFileSystem(AssetFolder()), "race2-5");
    for (float distance = -100; distance < track.Length + 100; distance += 137) {
        for (const float offset : {-200.0F, 0.0F, 60.0F}) {
            const TrackPosition found = track.Locate(track.SampleAt(distance).PointAt(offset));
            // Distances before the line or past the lap's end may be found a whole lap away, so
            // they are compared around the lap and not by subtraction.
            ASSERT_NEAR(track.DistanceBetween(distance, found.Distance), 0, 0.5);
            ASSERT_NEAR(found.Offset, offset, 0.5);
        }
    }
}

TEST(TrackTest, AMalformedTrackIsNamedAndLeavesTheOldSceneStanding) {
    // Opens the track and gives one corner; `rest` adds two more and closes it. Most cases put a
    // single bad element between the two.
    const std::string start = R"(<track theme="Snow" width="16"><corner x="0" z="0" radius="30"/>)";
    const std::string rest = R"(<corner x="300" z="0" radius="30"/><corner x="0" z="300" radius="30"/></track>)";
    const std::vector<std::pair<std::string, std::string>> cases{
        {start, "mismatch"},
        {start + "</track>", "too few"},
        {start + R"(<corner x="0" z="0" radius="30"/>)" + rest, "too near"},
        {start + R"(<corner x="1e9" z="0" radius="30"/>)" + rest, "\"x\" of <corner>"},
        {start + R"(<photo side="up"/>)" + rest, "\"side\" of <photo>"},
        {start + "<loop/>" + rest, "<loop>"},
        {R"(<track theme="Snow" width="16"><jump/>)" + rest, "begins with a corner"},
    };
    TestWorld test;
    for (const auto& [text, problem] : cases) {
        test.Folder.Write("Tracks/Bad.xml", text);
        EXPECT_THAT([&] { test.World.Load("Bad"); },
                    ThrowsMessage<HostError>(AllOf(HasSubstr("Tracks/Bad.xml"), HasSubstr(problem))));
    }
    // The world still holds the track it had before the failed loads.
    EXPECT_EQ(test.Track().Name, "test");
}

} // namespace
} // namespace Korvane::Runtime
