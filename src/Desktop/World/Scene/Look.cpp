/*
 * Turns a track's theme and time of day into one set of colours, air and sunlight for the builders
 * of scenery and sky to read. Two tables, indexed straight by the enum values, supply the numbers.
 * The constructor combines them once, and the ground colour is then mixed from the result point by
 * point.
 */
#include "Desktop/World/Scene/Look.h"

#include "Runtime/World/Tracks/Noise.h"

namespace Korvane::Desktop {
namespace {

using namespace Runtime;

/// In the order of `TrackTheme`.
constexpr std::array<ThemeColors, 5> Themes{{
    {Rgb(0x6FAE3E), Rgb(0x9CC24A), Rgb(0x8D8F86), Rgb(0x7C8A66), Rgb(0xA87848), Rgb(0xD9B887), Rgb(0xE0C49C),
     Rgb(0x4F8A6A), Rgb(0x86AE8C), 0.13F},
    {Rgb(0x3F7F3C), Rgb(0x6A9A3C), Rgb(0x747B7A), Rgb(0x5C6F5C), Rgb(0x87603F), Rgb(0xBE9B6E), Rgb(0xC2A684),
     Rgb(0x3A6468), Rgb(0xDCE8EE), 0.22F},
    {Rgb(0xDDB572), Rgb(0xEACD8E), Rgb(0xD9A762), Rgb(0xCE9855), Rgb(0xB27A48), Rgb(0xF8E9C4), Rgb(0xF3DDB0),
     Rgb(0xC48E62), Rgb(0xE3B888), 0.11F},
    {Rgb(0xBC7046), Rgb(0xCE8C58), Rgb(0x9C4630), Rgb(0xDC9C6C), Rgb(0xDDAE78), Rgb(0x8E4A2C), Rgb(0xEBC59B),
     Rgb(0xA04E38), Rgb(0xCC7A50), 0.24F, 0.62F},
    {Rgb(0xDFE7F1), Rgb(0xC8D8EC), Rgb(0x76818F), Rgb(0xBCC9D9), Rgb(0x8C7868), Rgb(0xB4BFCF), Rgb(0xF4F7FB),
     Rgb(0x66809F), Rgb(0xFFFFFF), 0.27F},
}};

struct Hour {
    // Must stay above 0, as ShadowOf divides by the upward part of ToSun. At 30 degrees a point 10
    // above the ground throws its shadow about 17 to the side.
    float SunHeight; ///< Radians above the horizon.
    float SunSide;   ///< Radians to the right of the way that the race starts.
    Color Sun;
    Color FromAbove;
    Air Sky;
};

/// In the order of `TimeOfDay`.
constexpr std::array<Hour, 3> Hours{{
    {36 * Degree,
     -115 * Degree,
     {0.68F, 0.61F, 0.48F},
     {0.54F, 0.58F, 0.66F},
     {Rgb(0x5C9BD8), Rgb(0xE6E8DC), Rgb(0xFFF8EC), 2500}},
    {52 * Degree,
     130 * Degree,
     {0.58F, 0.54F, 0.45F},
     {0.54F, 0.57F, 0.63F},
     {Rgb(0x2C74D6), Rgb(0xC2E0F4), Rgb(0xFFFFFF), 3200}},
    {30 * Degree,
     105 * Degree,
     {0.76F, 0.6F, 0.4F},
     {0.5F, 0.53F, 0.66F},
     {Rgb(0x4468B8), Rgb(0xFFCB94), Rgb(0xFFD2B8), 2900}},
}};

} // namespace

Look::Look(const Track& track) : Land(Themes[static_cast<std::size_t>(track.Theme)]) {
    const Hour& hour = Hours[static_cast<std::size_t>(track.Time)];
    const Vector bearing = ForwardOf(HeadingOf(track.Samples.front().Forward) + hour.SunSide);
    // Sky has to be set before Daylight, whose Rim takes the haze colour.
    Sky = hour.Sky;
    Daylight = {.ToSun = bearing * std::cos(hour.SunHeight) + VectorY * std::sin(hour.SunHeight),
                .Sun = hour.Sun,
                .FromAbove = Brighten(hour.FromAbove, 1.04F),
                .FromBelow = Mix(hour.FromAbove, Land.Soil, 0.3F) * 0.72F,
                .Rim = Sky.Haze * 0.25F};
}

Color Look::SoilAt(Vector point) const {
    // The weights add up to 1. A blend of 0.35 or less gives plain Soil and 0.7 or more plain
    // SoilPatch, with a soft border between.
    const float patch = Rolling(point, 420, 11) * 0.65F + Rolling(point, 130, 12) * 0.35F;
    return Mix(Land.Soil, Land.SoilPatch, SmoothStep(0.35F, 0.7F, patch));
}

} // namespace Korvane::Desktop
