/*
 * Paints a whole sky into one mesh round the eye, from the back to the front: dome, sun, clouds,
 * then mountains. The order of the triangles decides what covers what, so a new layer has to be
 * added at its right place in BuildSky. Places are given as a heading and a height relative to the
 * distance, and shapes are drawn from a seed, so equal input gives an equal sky.
 */
#include "Desktop/World/Scene/Sky.h"

#include "Desktop/World/Meshes/Disc.h"
#include "Runtime/World/Tracks/Noise.h"

namespace Korvane::Desktop {
namespace {

using namespace Runtime;

constexpr float SkyDistance = 1000;

/// The height is a share of the distance.
Vector OnSky(float heading, float height) {
    return (ForwardOf(heading) + VectorY * height) * SkyDistance;
}

// The modulo maps the last step onto heading 0 exactly, which closes rings without a seam.
float HeadingAt(int step, int steps) {
    return 2 * Pi * static_cast<float>(step % steps) / static_cast<float>(steps);
}

void AddDome(LitMesh& sky, const Look& look) {
    constexpr int Steps = 24;
    for (const float height : {-50.0F, 0.02F, 0.08F, 0.16F, 0.28F, 0.45F, 0.8F, 50.0F}) {
        for (int step = 0; step <= Steps; step++) {
            const Vector direction = OnSky(HeadingAt(step, Steps), height).Normalize();
            // At a height of 0.02 and below the sky is pure haze, and from 0.72 upwards blue is 1.
            // The curve climbs fast at first: 0.28 already gives about 0.6.
            const float blue = 1 - Square(1 - std::clamp((height - 0.02F) / 0.7F, 0.0F, 1.0F));
            // The clamp matters, as an even power would also brighten the sky opposite the sun.
            // Straight at the sun, glare takes 55% off the blue.
            const float glare = Square(Square(std::max(0.0F, direction.Dot(look.Daylight.ToSun))));
            sky.Vertices.push_back(
                {direction * SkyDistance, Mix(look.Sky.Haze, look.Sky.Zenith, blue * (1 - 0.55F * glare))});
        }
    }
    sky.JoinGrid(0, Steps + 1);
}

void AddSun(LitMesh& sky, const Look& look) {
    const Color core = Rgb(0xFFFBE8);
    const Color halo = AsGlow(look.Daylight.Sun);
    // At a distance of 1000 the core's radius of 34 covers about 2 degrees, and the halo fades out
    // near 11.
    AddDisc(sky, LookingAt(look.Daylight.ToSun * SkyDistance, look.Daylight.ToSun), 24,
            {{0, core}, {34, core}, {40, halo * 0.55F}, {80, halo * 0.18F}, {190, Invisible}});
}

/// A row of humps on a flat base.
void AddCloud(LitMesh& sky, const Look& look, float heading, float height, float size, int seed) {
    constexpr int Humps = 4;
    constexpr int Steps = 7;
    const Color shaded = Mix(look.Sky.Clouds, Mix(look.Sky.Haze, look.Sky.Zenith, 0.35F), 0.55F);
    for (int hump = 0; hump < Humps; hump++) {
        // Gives -1.5, -0.5, 0.5 and 1.5. The inner humps thus rise higher, by 0.95 against 0.55
        // before chance, and a half width of 1.15 makes neighbours overlap.
        const float aside = static_cast<float>(hump) - (Humps - 1) / 2.0F;
        const float rise = (1.15F - 0.4F * std::abs(aside)) * (0.6F + 0.6F * Scatter(seed, hump, 41));
        std::vector<LitVertex> outline;
        for (int step = 0; step <= Steps; step++) {
            const float angle = Pi * static_cast<float>(step) / Steps;
            const float up = rise * std::sin(angle);
            outline.push_back({OnSky(heading + size * (aside + 1.15F * std::cos(angle)), height + size * up),
                               Mix(shaded, look.Sky.Clouds, std::min(1.0F, up * 1.4F))});
        }
        sky.AddPolygon(outline);
    }
}

struct Range {
    float Height; ///< As a share of the theme's.
    float Haze;
    int Steps;
};

// Draws a closed ring of peaks, two bands to a step: from the foot to the shoulder in the mountain
// colour, and from there to the crest in the peak colour. The foot is pure haze, so the range
// melts into the horizon.
void AddMountains(LitMesh& sky, const Look& look, const Range& range, int seed) {
    const ThemeColors& land = look.Land;
    const auto crest = [&](int step) {
        const Vector place = ForwardOf(HeadingAt(step, range.Steps));
        const float rise = 0.15F + 0.6F * Rolling(place, 0.22F, seed) + 0.3F * Scatter(step % range.Steps, seed, 42);
        // MountainTop cuts off what rises above it, so a theme with 0.62 gets table mountains.
        return std::min(rise, land.MountainTop);
    };
    for (int step = 0; step < range.Steps; step++) {
        const float facing = crest(step + 1) > crest(step) ? 1 : 0.84F;
        const auto point = [&](int at, float share, Color paint, float haze) {
            const Color lit = look.Daylight.OnMatt(Brighten(paint, facing), VectorY);
            const float height = crest(at) * share * range.Height * land.MountainHeight;
            return LitVertex{OnSky(HeadingAt(at, range.Steps), height), Mix(lit, look.Sky.Haze, haze)};
        };
        const auto band = [&](auto low, auto high) {
            sky.AddPolygon({low(step), low(step + 1), high(step + 1), high(step)});
        };
        const auto shoulder = [&](Color paint) {
            // The paint is captured by value, because the returned function runs after this
            // parameter is gone.
            return [&, paint](int at) {
                // The line lies at a rise of 0.42 to 0.58, turned into a share of the crest. For a
                // line of 0.5, a crest of 0.8 changes colour at 0.625 of its height; a crest of
                // 0.4 would give 1.25, is held at 1 and shows no peak colour.
                const float line = (0.42F + 0.16F * Scatter(at % range.Steps, seed, 43)) / crest(at);
                return point(at, std::min(1.0F, line), paint, range.Haze + 0.08F);
            };
        };
        band([&](int at) { return point(at, 0, land.Mountains, 1); }, shoulder(land.Mountains));
        band(shoulder(land.Peaks), [&](int at) { return point(at, 1, land.Peaks, range.Haze); });
    }
}

} // namespace

LitMesh BuildSky(const Look& look, int seed) {
    constexpr int Clouds = 17;
    LitMesh sky;
    AddDome(sky, look);
    AddSun(sky, look);
    for (int cloud = 0; cloud < Clouds; cloud++) {
        const auto chance = [&](int layer) { return Scatter(cloud, seed, layer); };
        const float height = 0.15F + 0.3F * chance(1);
        // Clouds grow with their height, from a base size of 0.027 at 0.15 to 0.051 at 0.45, so
        // low ones look farther away.
        AddCloud(sky, look, HeadingAt(cloud, Clouds) + 0.25F * chance(2), height,
                 (0.015F + 0.08F * height) * (0.7F + 0.6F * chance(3)), seed + cloud);
    }
    AddMountains(sky, look, {.Height = 1.3F, .Haze = 0.45F, .Steps = 72}, seed);
    return sky;
}

} // namespace Korvane::Desktop
