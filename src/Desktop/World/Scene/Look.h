#pragma once

#include "Desktop/World/Meshes/Light.h"
#include "Runtime/World/Track.h"

namespace Korvane::Desktop {

struct ThemeColors {
    Color Soil;
    Color SoilPatch;
    Color Rock;
    Color RockLayer;
    Color Road;
    Color RoadEdge;
    Color Dust;
    Color Mountains;
    Color Peaks;
    float MountainHeight = 0; ///< As a share of their distance.
    float MountainTop = 1;    ///< Below 1 the peaks are cut flat.
};

struct Air {
    Color Zenith;
    Color Haze;
    Color Clouds;
    float HazeDistance = 1; ///< Where the haze has half its strength.

    /// How much of a thing's colour the haze takes. World.vert does the same.
    float HazeAt(float distance) const {
        return 0.9F * distance * distance / (distance * distance + HazeDistance * HazeDistance);
    }
};

/// The colours, weather and light of a track.
struct Look {
    explicit Look(const Runtime::Track& track);

    /// The colour of the level land at a point, unlit.
    Color SoilAt(Vector point) const;
    /// Where the sun throws a point's shadow on level ground that lies `height` below it.
    Vector ShadowOf(Vector point, float height) const { return point - Daylight.ToSun * (height / Daylight.ToSun.Y); }

    ThemeColors Land;
    Air Sky;
    Light Daylight;
};

inline constexpr Color ShadowTint{0.01F, 0.02F, 0.07F, 0.36F};

} // namespace Korvane::Desktop
