/*
 * Draws a menu picture for each track, one parallel job per track, and writes it as a PNG.
 * StageJump sets up a snapshot of a rider in the air and a camera, DrawWorld paints that scene,
 * and DrawMap lays the lap over it. Each job has its own track, look and raster; they share the
 * bakery and the lock around encoding.
 */
#include "Apps/Bake/Bakery.h"
#include "Apps/Bake/Raster.h"
#include "Desktop/World/Meshes/Disc.h"
#include "Desktop/World/Scene/Cast.h"
#include "Desktop/World/Scene/Grain.h"
#include "Desktop/World/Scene/Ground.h"
#include "Desktop/World/Scene/Props.h"
#include "Desktop/World/Scene/Sky.h"
#include "Runtime/World/Entities/RiderPose.h"
#include "Runtime/World/Geometry.h"
#include "Runtime/World/TrackFile.h"

#include <mutex>

// A race's picture shows a rider over its highest jump, beside a map of the lap.

namespace Korvane::Bake {
namespace {

using namespace Desktop;
using namespace Runtime;

constexpr int Width = 500;
constexpr int Height = 320;
constexpr float Aspect = static_cast<float>(Width) / Height;
// Patches closer to the eye than this get the finest detail, and only their props cast shadows.
constexpr float FineRange = 900;

// In half heights of the picture, from its middle.
constexpr Vector MapCenter{0.78F, -0.3F, -1};
// Half the height is 160 pixels, so the map fits a square of 1.05 * 160 = 168 pixels, with its
// middle about 125 pixels right of the picture's.
constexpr float MapWidth = 1.05F;
constexpr float MapHeight = 1.05F;

/// Each race has another vehicle and another rider.
WorldSnapshot StageJump(const FileSystem& files, std::shared_ptr<const Track> track, int number, Vector toSun) {
    constexpr std::array Vehicles{"01", "07", "02", "09", "05", "10", "04", "08", "03", "12", "06"};
    // The track needs at least one sample; of several equally high jumps, the first is taken.
    const TrackSample& lip = *std::ranges::max_element(track->Samples, {}, &TrackSample::JumpHeight);
    // The camera has the sun behind it, as far as it can.
    const float way = lip.Forward.Dot(toSun) > -0.3F ? 1 : -1;
    const float side = lip.Right.Dot(toSun) > 0 ? 1 : -1;
    const Vector place = lip.Position + lip.Forward * 6 + VectorY * 13;
    const VehicleLook look{.Matrix = Standing(place, lip.Forward).RotateLocal(VectorX, 0.28F),
                           .Lean = -0.15F * side,
                           .SteerAngle = 0.2F * side,
                           .Crouch = -0.7F};

    const auto vehicle = std::make_shared<const VehicleDefinition>(
        LoadVehicleDefinition(files, std::string("KorvaneCar") + Vehicles[number % Vehicles.size()]));
    // The camera stands on the side that the rider leans and steers by, since all three use the
    // same sign.
    const Vector eye = place + lip.Forward * (way * 33) + lip.Right * (side * 21) + VectorY * 13;
    // The track is moved into the snapshot here, so nothing below may reach it through the
    // parameter. The extra turn of the camera takes the rider out of the middle and leaves room
    // for the map.
    WorldSnapshot world{.Circuit = std::move(track),
                        .Camera = {LookingAt(eye, place + VectorY * 9).RotateLocal(VectorY, -0.33F), 52 * Degree}};
    world.Vehicles.push_back(look.ToView(vehicle->Shape));
    world.Vehicles.back().Definition = vehicle;
    world.Riders.push_back({.Skin = number, .Pose = PoseSeated(vehicle->Shape, vehicle->Shape.Seat, look, {}, 0)});
    return world;
}

void DrawWorld(Raster& raster, const FileSystem& files, const WorldSnapshot& world, const Look& look) {
    const Track& track = *world.Circuit;
    const Lens lens(world.Camera, Aspect);
    // The sky is seen from the origin with only the camera's direction kept, so it looks equally
    // far away wherever the camera stands. It is drawn first, behind all the rest.
    Lens atOrigin = lens;
    atOrigin.Matrix.Translation = VectorZero;
    raster.Draw(BuildSky(look, static_cast<int>(track.Length)), atOrigin, Layer::Flat);

    std::vector<Patch> patches = CutIntoPatches(track);
    // Patches out of sight are dropped before any mesh is built, and every later loop relies on
    // this shorter list.
    std::erase_if(patches, [&](const Patch& patch) { return !lens.Sees(patch.Center, patch.Radius); });
    const auto detailOf = [&](const Patch& patch) {
        return patch.DistanceTo(lens.GetEye()) < FineRange ? Detail::Close : Detail::Near;
    };
    const std::vector<std::uint32_t> ruts = MakeRoadGrain();
    for (const Patch& patch : patches) {
        raster.Draw(BuildRoad(track, look, patch, detailOf(patch)), lens, Layer::Solid, ruts);
        raster.Draw(BuildLand(track, look, patch, detailOf(patch)), lens, Layer::Solid);
    }

    Figures figures(files);
    Cast cast;
    GatherRace(cast, figures, world, look, lens);
    const Desktop::Props props(files, track, look);
    // Shadows follow the ground that they fall on and precede the props and figures, which are
    // then drawn over them.
    raster.Draw(cast.OnGround, lens, Layer::Shadow);
    for (const Patch& patch : patches)
        if (detailOf(patch) == Detail::Close)
            raster.Draw(props.BuildShadows(patch), lens, Layer::Shadow);
    for (const Patch& patch : patches)
        raster.Draw(props.Build(patch, detailOf(patch)), lens, Layer::Solid);
    raster.Draw(cast.Solid, lens, Layer::Solid);
}

void DrawMap(Raster& raster, const Track& track) {
    const auto [west, east] = std::ranges::minmax(track.Samples, {}, [](const auto& cut) { return cut.Position.X; });
    const auto [north, south] = std::ranges::minmax(track.Samples, {}, [](const auto& cut) { return cut.Position.Z; });
    const Vector low{west.Position.X, 0, north.Position.Z};
    const Vector size = Vector{east.Position.X, 0, south.Position.Z} - low;
    // The smaller ratio fits the lap in both directions without distorting it: 2000 by 1000 units
    // give 0.000525 and 0.00105, so the map becomes 1.05 wide and 0.525 high.
    const float scale = std::min(MapWidth / size.X, MapHeight / size.Z);

    LitMesh map;
    const auto addDot = [&](const TrackSample& sample, float radius, Color color) {
        // Puts the middle of the lap at the map's centre. Z is negated because the picture's Y
        // points up, which places the lowest Z at the top.
        const Vector place = (sample.Position - low - size / 2) * scale;
        AddDisc(map, MatrixIdentity.Translate(MapCenter + Vector{place.X, -place.Z, 0}), 12,
                {{0, color}, {radius, color}});
    };
    // The wide dark dots are all added before the narrow ones, which leaves a dark edge around the
    // line. Done dot by dot, each dark disc would cover part of the line before it.
    for (const auto& [radius, color] : {std::pair{0.052F, Rgb(0x15161B)}, {0.027F, Color()}})
        for (std::size_t i = 0; i < track.Samples.size(); i += 4)
            addDot(track.Samples[i], radius, color);
    // The start comes last, so that its larger marker lies on top of the line.
    addDot(track.Samples.front(), 0.085F, Rgb(0x15161B));
    addDot(track.Samples.front(), 0.06F, Rgb(0xE8231C));
    // At a right angle of view, half the picture's height equals 1 at a distance of 1. That is why
    // the map, placed at Z -1, can be measured in half heights.
    raster.Draw(map, Lens({.FieldOfView = Pi / 2}, Aspect), Layer::Flat);
}

} // namespace

void BakeRacePictures(Bakery& bakery) {
    const std::vector<std::string> names = ListTracks(bakery.Assets);
    // SDL_image counts its users without a lock.
    std::mutex encoding;
    RunInParallel(names.size(), [&](std::size_t index) {
        // Each job loads a track of its own, so taking props out of it affects this picture alone.
        const auto track = std::make_shared<Track>(LoadTrack(bakery.Assets, names[index]));
        // The jump's flags would stand right behind the map.
        std::erase_if(track->Props, [](const Scenery& prop) { return prop.Kind == SceneryKind::Flag; });
        const Look look(*track);
        Raster raster(Width, Height, look.Sky);
        DrawWorld(raster, bakery.Assets, StageJump(bakery.Assets, track, static_cast<int>(index), look.Daylight.ToSun),
                  look);
        DrawMap(raster, *track);
        // Taken only after the drawing, so that pictures are drawn side by side and just the
        // encoding and writing wait their turn.
        const std::scoped_lock alone(encoding);
        bakery.Write("Menu/Images/Races/" + names[index] + "_MenuImage.png", raster.EncodePng());
    });
}

} // namespace Korvane::Bake
