/*
 * Builds dust, boost flames and photo flashes out of discs that face the camera. No particle is
 * stored: its number and age are worked out from the world's time, and its number then picks its
 * random strays, so a particle keeps its character from one picture to the next. Dust and flames
 * are added from the oldest particle to the youngest, which puts the young ones on top when they
 * are blended.
 */
#include "Desktop/World/Scene/Effects.h"

#include "Desktop/World/Meshes/Disc.h"
#include "Runtime/World/Tracks/Noise.h"

namespace Korvane::Desktop {
namespace {

using namespace Runtime;

constexpr float DustSeconds = 0.3F;
constexpr int PuffsInTrail = 12;
constexpr float DustSight = 700;

// Where the silencers end.
constexpr Vector BikeExhaust{1.5F, 8.1F, 9.6F};
constexpr Vector QuadExhaust{1.3F, 6, 9};

/// One of a stream of particles that come at an even rate.
struct Particle {
    int Number;
    float Age; ///< From 0 to 1.

    /// From -1 to 1.
    float Stray(int layer) const { return Scatter(Number, 0, layer) * 2 - 1; }
};

/// The nth youngest.
Particle ParticleAt(double time, float lifetime, int count, int nth, int stream) {
    // With 12 particles in 0.3 seconds, time 1.01 gives 40.4 births: the youngest is number 40 at
    // age 0.4 / 12, and the eleventh before it is number 29 at age 11.4 / 12. At birth 41, number
    // 40 becomes the second youngest at age 1 / 12, so ages run on without a jump. The stream's
    // offset gives each stream numbers of its own.
    const double born = time * count / lifetime;
    return {static_cast<int>(born) - nth + stream * 7919,
            (static_cast<float>(born - std::floor(born)) + static_cast<float>(nth)) / static_cast<float>(count)};
}

} // namespace

void AddDust(LitMesh& target, const VehicleView& vehicle, const WorldSnapshot& world, const Look& look) {
    const Matrix34& camera = world.Camera.Matrix;
    // Nothing up to a speed of 20, full from 160. At full speed a slide of 1 lifts the strength
    // from 0.6 to 0.9.
    const float strength = SmoothStep(20, 160, vehicle.Velocity.Length()) * (0.6F + 0.3F * vehicle.Slide);
    if (strength <= 0 || camera.Translation.DistanceTo(vehicle.Body.Translation) > DustSight)
        return;
    const Color dust =
        look.Daylight.OnMatt(vehicle.OnRoad ? look.Land.Dust : Mix(look.Land.Dust, look.Land.Soil, 0.4F), VectorY);
    const Color clod = look.Daylight.OnMatt(Brighten(vehicle.OnRoad ? look.Land.Road : look.Land.Soil, 0.62F), VectorY);

    for (int nth = PuffsInTrail - 1; nth >= 0; nth--) {
        const Particle puff = ParticleAt(world.Time, DustSeconds, PuffsInTrail, nth, vehicle.ID);
        // Wheels with odd places are the rear ones. On four wheels the puffs take turns by their
        // number, which does not change, so none hops from wheel to wheel.
        const Vector hub = vehicle.Wheels[vehicle.WheelCount == 4 && puff.Number % 2 == 0 ? 3 : 1].Matrix.Translation;
        // Goes back along the present velocity. At speed 100 and age 0.5 the wheel has moved 15
        // since the puff was born, so a share of 1 is the birthplace and 0.6 a puff dragged 6
        // units after the vehicle.
        const auto trailing = [&](float share) { return hub - vehicle.Velocity * (puff.Age * DustSeconds * share); };
        // Nothing rises from where the wheel was in the air.
        const Vector source = trailing(1);
        const float clearance = source.Y - vehicle.Definition->Shape.WheelRadius - world.Circuit->GroundHeight(source);
        const float touching = 1 - SmoothStep(2, 6, clearance);

        const Vector center = trailing(0.6F) + vehicle.Body.Right * (puff.Stray(1) * 5 * puff.Age) +
                              VectorY * (puff.Age * (5 + 2 * puff.Stray(2)) - 1.5F);
        const float radius = 1.8F + 7 * puff.Age;
        const float clear = SmoothStep(18, 45, center.DistanceTo(camera.Translation));
        // Zero at both ends of a puff's life, so none pops in or out. `clear` thins those close to
        // the camera, which would otherwise fill the picture.
        const float alpha = strength * touching * clear * (1 - puff.Age) * SmoothStep(0, 0.1F, puff.Age);
        if (alpha < 0.01F)
            continue;
        AddDisc(target, FacingCamera(camera, center), 7,
                {{0, dust * alpha}, {radius * 0.6F, dust * (alpha * 0.8F)}, {radius, Invisible}});

        // The clod flies in an arc: with no stray it starts 2 below the hub, peaks 1.5 above it at
        // half its age and comes down again.
        const Vector thrown = trailing(0.3F) + vehicle.Body.Right * (puff.Stray(3) * 4 * puff.Age) +
                              VectorY * ((14 + 8 * puff.Stray(4)) * puff.Age * (1 - puff.Age) - 2);
        AddDisc(target, FacingCamera(camera, thrown), 5, {{0, clod}, {strength * (0.6F + 0.3F * puff.Stray(5)), clod}});
    }
}

void AddBoostFlame(LitMesh& target, const VehicleView& vehicle, const WorldSnapshot& world) {
    constexpr int Tongues = 9;
    constexpr Color Hot{0.75F, 0.85F, 1, 0.5F};
    constexpr Color Cool{0.95F, 0.36F, 0.04F, 0.55F};
    if (!vehicle.Boosting)
        return;
    const Vector exhaust = vehicle.Definition->Kind == VehicleKind::Bike ? BikeExhaust : QuadExhaust;
    for (const float side : {-1.0F, 1.0F}) {
        for (int nth = Tongues - 1; nth >= 0; nth--) {
            // The side serves as the stream, so the two exhausts flicker differently. The tongues
            // are placed in the body's space and move with it, unlike dust, which is left behind.
            const Particle tongue = ParticleAt(world.Time, 0.13F, Tongues, nth, static_cast<int>(side));
            const Vector drift{0.5F * tongue.Stray(1), 0.9F + 0.5F * tongue.Stray(2), 6.5F};
            const Vector center =
                vehicle.Body.TransformPoint(Vector{side * exhaust.X, exhaust.Y, exhaust.Z} + drift * tongue.Age);
            const Color tint = Mix(Hot, Cool, SmoothStep(0.05F, 0.35F, tongue.Age)) * (1 - Square(tongue.Age));
            const float radius = 0.65F + 0.6F * std::sin(Pi * tongue.Age);
            AddDisc(target, FacingCamera(world.Camera.Matrix, center), 6,
                    {{0, tint}, {radius / 2, tint * 0.8F}, {radius, Invisible}});
        }
    }
}

void AddPhotoFlash(LitMesh& target, const EffectView& effect, const WorldSnapshot& world) {
    constexpr float Period = 1.1F;
    constexpr int Rays = 4;
    constexpr Color Glow{1, 0.9F, 0.55F, 0.45F};
    // The fourth power makes a short flash: 1 at the start of a period, but only 1/16 halfway
    // through.
    const float flash = Square(Square(1 - static_cast<float>(std::fmod(world.Time, Period)) / Period));
    const Matrix34 facing = FacingCamera(world.Camera.Matrix, effect.Matrix.TransformPoint(PhotoCameraCenter));
    AddDisc(target, facing, 16, {{0, Glow}, {8, Glow * (0.5F + 0.4F * flash)}, {14 + 5 * flash, Invisible}});
    for (int ray = 0; ray < Rays; ray++) {
        // The rays are 45 degrees apart within a half turn, since each reaches out both ways from
        // the middle. The remainder is taken in double, before the cast, so that a long running
        // time does not make the turning jerky.
        const auto angle = static_cast<float>(std::fmod(world.Time * 0.7 + Pi * ray / Rays, 2 * Pi));
        const float length = (ray % 2 == 0 ? 22 : 15) * (1 + flash / 2);
        AddDisc(target, facing.RotateLocal(VectorZ, angle).ScaleLocal({1, 0.09F, 1}), 4,
                {{0, Color()}, {length, Invisible}});
    }
}

} // namespace Korvane::Desktop
