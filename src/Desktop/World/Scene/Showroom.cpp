/*
 * Builds the studio behind menu scenes: walls with bars of light, and the vehicles and riders on
 * glowing stands. The polished floor is an illusion made of two layers. Figures are copied upside
 * down below height 0, and half-clear stands are blended over them, so the copies have to be drawn
 * before the stands. Bars and light are faked likewise, with faint bars below the skirting and a
 * light that turns with the lens.
 */
#include "Desktop/World/Scene/Showroom.h"

#include "Desktop/World/Meshes/Disc.h"
#include "Runtime/World/Geometry.h"

namespace Korvane::Desktop {
namespace {

using namespace Runtime;

constexpr Color Dark = Rgb(0x0A0B0E);
constexpr Color Red = Rgb(0xE8231C);
constexpr float WallDistance = 1000;
/// Where the walls seem to meet the floor, as a share of their distance.
constexpr float Skirting = -0.075F;
constexpr float VehicleStandRadius = 13.5F;
constexpr float RiderStandRadius = 7;
constexpr float MirrorDepth = 9;
constexpr float SightRange = 300;

// Height counts from the skirting, not from eye level: 0 lies 75 below the eye at a distance of
// 1000, and 0.36 lies 285 above it.
Vector OnWall(float heading, float height) {
    return (ForwardOf(heading) + VectorY * (Skirting + height)) * WallDistance;
}

// The bands have to rise in height, since JoinGrid connects each ring to the next. The outermost,
// at -50 and 50, are so steep that they all but close the room below and above.
void AddWalls(LitMesh& room) {
    constexpr int Steps = 96;
    constexpr std::array<std::pair<float, Color>, 8> Bands{{{-50, Dark},
                                                            {-0.14F, Dark},
                                                            {-0.03F, Rgb(0x1E0D10)},
                                                            {0, Rgb(0x481214)},
                                                            {0.05F, Rgb(0x261318)},
                                                            {0.16F, Rgb(0x15161C)},
                                                            {0.4F, Dark},
                                                            {50, Dark}}};
    for (const auto& [height, color] : Bands)
        for (int step = 0; step <= Steps; step++)
            room.Vertices.push_back({OnWall(2 * Pi * static_cast<float>(step % Steps) / Steps, height), color});
    room.JoinGrid(0, Steps + 1);
}

/// A slanting strip of light, which fades from the floor to the height given. A negative one is its mirror image.
void AddLightBar(LitMesh& room, float heading, float width, float height, Color color) {
    // The lean depends on the size of the height and not its sign, so a bar and its reflection
    // slant the same way from their shared foot.
    const float top = heading + 0.32F * std::abs(height);
    room.AddPolygon({{OnWall(heading, 0), color},
                     {OnWall(heading + width, 0), color},
                     {OnWall(top + width, height), Invisible},
                     {OnWall(top, height), Invisible}});
}

// The sideways part turns with the lens, so figures keep the same lit side in the picture as the
// view moves round them. It has a length of 0.75, less than the 0.85 added upwards, so however the
// lens tilts, the light comes from above, provided that its matrix does not scale.
Light LightFrom(const Lens& lens) {
    return {.ToSun = (lens.Matrix.TransformDirection({-0.45F, 0, 0.6F}) + VectorY * 0.85F).Normalize(),
            .Sun = {0.72F, 0.7F, 0.67F},
            .FromAbove = {0.5F, 0.52F, 0.58F},
            .FromBelow = {0.4F, 0.24F, 0.24F},
            .Rim = {0.34F, 0.2F, 0.2F}};
}

// The rings are listed from the middle outwards and need a radius above 3.6, or radius - 0.9 would
// fall inside radius * 0.75. The floor's alpha of 0.62 lets the mirrored figures show through.
void AddStand(LitMesh& target, Vector center, float radius) {
    const auto floor = [](float light, float alpha) { return Color{light, light * 1.03F, light * 1.18F, alpha}; };
    const Color glow = AsGlow(Red);
    AddDisc(target, LyingAt(Level(center)), 64,
            {{0, floor(0.1F, 0.62F)},
             {radius * 0.45F, floor(0.15F, 0.62F)},
             {radius * 0.75F, floor(0.17F, 0.62F)},
             {radius - 0.9F, floor(0.11F, 0.62F)},
             {radius - 0.1F, floor(0.08F, 0.62F) + glow * 0.25F},
             {radius, Red},
             {radius + 0.25F, Red},
             {radius + 0.35F, floor(0.04F, 0.62F) + glow * 0.35F},
             {radius + 2.5F, floor(0.06F, 0.62F) + glow * 0.07F},
             {radius + 22, Invisible}});
}

void AddContactShadow(LitMesh& target, Vector above, float radius) {
    constexpr Color Shade{0, 0, 0, 0.7F};
    AddDisc(target, LyingAt(Level(above)), 16, {{0, Shade}, {radius / 2, Shade * 0.5F}, {radius, Invisible}});
}

} // namespace

LitMesh BuildShowroomWalls() {
    constexpr int Groups = 14;
    LitMesh room;
    AddWalls(room);
    for (int group = 0; group < Groups; group++) {
        const float heading = 2 * Pi * static_cast<float>(group) / Groups;
        // The second pair is the reflection in the floor: shorter, pointing down, at a quarter of
        // the strength.
        for (const auto& [height, strength] : {std::pair{0.36F, 1.0F}, {-0.11F, 0.25F}}) {
            AddLightBar(room, heading, 0.03F, height, Red * (0.55F * strength));
            AddLightBar(room, heading + 0.042F, 0.008F, height * 0.8F, Red * (0.45F * strength));
            // The widest reach of a group is 0.17 + 0.13, plus a lean of 0.115, which makes 0.415.
            // That stays below the 0.449 between groups, so they do not overlap.
            AddLightBar(room, heading + 0.17F, 0.13F, height, AsGlow(Rgb(0x101218)) * strength);
        }
    }
    return room;
}

// Expects an empty cast: what is already in Blended would pass for a vehicle's stand, and what is
// in OnGround would be turned inside out.
void GatherShowroom(Cast& cast, Figures& figures, const WorldSnapshot& world, const Lens& lens) {
    const Light light = LightFrom(lens);
    const auto isShown = [&](Vector place) { return place.DistanceTo(lens.GetEye()) < SightRange; };
    const auto add = [&](const Figure& figure) {
        for (const PlacedPart& part : figure)
            light.Add(cast.Solid, *part.Shape, part.Matrix, lens.GetEye());
    };

    for (const VehicleView& vehicle : world.Vehicles) {
        if (!isShown(vehicle.Body.Translation))
            continue;
        add(figures.Assemble(vehicle, Detail::Close));
        AddStand(cast.Blended, vehicle.Body.Translation, VehicleStandRadius);
        for (const WheelView& wheel : std::span(vehicle.Wheels).first(static_cast<std::size_t>(vehicle.WheelCount)))
            AddContactShadow(cast.Blended, wheel.Matrix.Translation, 3.6F);
    }
    // Asked after the vehicles and before the riders, while Blended can hold nothing but stands
    // and wheel shadows. Riders get stands of their own just when no vehicle is shown.
    const bool onFoot = cast.Blended.Indices.empty();
    for (const RiderView& rider : world.Riders) {
        if (!isShown(rider.Pose[Joint::Pelvis]))
            continue;
        add(figures.Assemble(rider, Detail::Close));
        if (onFoot)
            AddStand(cast.Blended, rider.Pose[Joint::Pelvis], RiderStandRadius);
        AddContactShadow(cast.Blended, rider.Pose[Joint::Pelvis], 5);
    }

    // Comes last, so that all figures are in Solid to be copied. The image is 0.3 dark at the
    // floor, 0.65 at a height of 4.5 and fully dark from 9 upwards.
    cast.OnGround.Append(cast.Solid, [](const LitVertex& vertex) {
        const auto [x, y, z] = vertex.Position;
        return LitVertex{{x, -y, z}, Mix(vertex.Tint, Dark, 0.3F + 0.7F * SmoothStep(0, MirrorDepth, y))};
    });
    // Negating the height reverses the winding of the triangles, and this turns their front sides
    // outwards again.
    cast.OnGround.TurnInsideOut();
}

} // namespace Korvane::Desktop
