/*
 * Turns a snapshot of a race into the three meshes of one picture. Vehicles, riders and props that
 * are in range and in the lens are assembled from parts and lit into `Solid`, and the nearer ones
 * are also flattened into `OnGround` as shadows; dust, flames and flashes go into `Blended`.
 * `GatherRace` only appends, so `Clear` has to come between two pictures or the last one would be
 * drawn again.
 */
#include "Desktop/World/Scene/Cast.h"

#include "Desktop/World/Scene/Effects.h"
#include "Runtime/World/Geometry.h"

namespace Korvane::Desktop {
namespace {

using namespace Runtime;

/// Round a vehicle or a rider, with room for the shadow.
constexpr float FigureRadius = 30;
constexpr float PropRadius = 130;
constexpr float NearRange = 90;
constexpr float ShadowRange = 400;
constexpr float FigureRange = 2200;

/// The ground below a figure, taken as flat.
struct Footing {
    Footing(const Track& track, Vector above) : Point{above.X, track.GroundHeight(above), above.Z} {
        // Central differences: ground that rises by 14 over the 14 units between the two probes
        // along X gives {-14, 14, 0}, a normal that leans back from the slope by 45 degrees.
        constexpr float Reach = 7;
        const auto rise = [&](Vector way) {
            return track.GroundHeight(Point + way * Reach) - track.GroundHeight(Point - way * Reach);
        };
        Normal = Vector{-rise(VectorX), 2 * Reach, -rise(VectorZ)}.Normalize();
    }

    Vector Point;
    Vector Normal;
};

void AddShadow(LitMesh& target, const Figure& figure, const Footing& ground, Vector toSun) {
    // A higher sun than the real one keeps the shadow near enough to show where a jump will end.
    const Vector ray = (toSun + ground.Normal * 0.6F).Normalize();
    // Scaled so that one `fall` drops one unit along the normal: a point 10 above the plane lands
    // on it after 10 of them. The floor of 0.3 keeps the length below about 3.3 when the ray is
    // nearly level with the ground.
    const Vector fall = ray / std::max(ray.Dot(ground.Normal), 0.3F);
    for (const PlacedPart& part : figure) {
        target.Append(*part.Shape, [&](const MeshVertex& vertex) {
            const Vector point = part.Matrix.TransformPoint(vertex.Position);
            return LitVertex{point - fall * (point - ground.Point).Dot(ground.Normal), ShadowTint};
        });
    }
}

} // namespace

void Cast::Clear() {
    for (LitMesh* mesh : {&OnGround, &Solid, &Blended})
        mesh->Clear();
}

void GatherRace(Cast& cast, Figures& figures, const WorldSnapshot& world, const Look& look, const Lens& lens) {
    const Track& track = *world.Circuit;
    const auto add = [&](Vector place, float radius, auto assemble) {
        const float distance = place.DistanceTo(lens.GetEye());
        if (distance > FigureRange || !lens.Sees(place, radius))
            return;
        for (const PlacedPart& part : assemble(distance < NearRange ? Detail::Near : Detail::Far))
            look.Daylight.Add(cast.Solid, *part.Shape, part.Matrix, lens.GetEye());
        if (distance < ShadowRange)
            AddShadow(cast.OnGround, assemble(Detail::Far), Footing(track, place), look.Daylight.ToSun);
    };

    for (const VehicleView& vehicle : world.Vehicles) {
        add(vehicle.Body.Translation, FigureRadius, [&](Detail detail) { return figures.Assemble(vehicle, detail); });
        // Not subject to the tests in `add`: the trail can be in the picture when the vehicle
        // itself is not.
        AddDust(cast.Blended, vehicle, world, look);
        AddBoostFlame(cast.Blended, vehicle, world);
    }
    for (const RiderView& rider : world.Riders)
        add(rider.Pose[Joint::Pelvis], FigureRadius, [&](Detail detail) { return figures.Assemble(rider, detail); });
    for (const MeshView& prop : world.Meshes)
        add(prop.Matrix.Translation, PropRadius, [&](Detail detail) { return figures.Assemble(prop, &track, detail); });
    for (const EffectView& effect : world.Effects)
        if (lens.Sees(effect.Matrix.Translation, PropRadius))
            AddPhotoFlash(cast.Blended, effect, world);
}

} // namespace Korvane::Desktop
