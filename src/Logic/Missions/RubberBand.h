#pragma once

#include "Host/SettingsService.h"
#include "Logic/Missions/RaceOrder.h"

namespace Korvane {

/// Keeps the race close: ghosts that are ahead of the human play slower, and those behind it faster.
/// It lives in the settings, so that it can be tuned during a race.
struct RubberBand {
    /// A setting that is not a number counts as its default.
    static RubberBand Read(const SettingsService& settings);
    void Write(SettingsService& settings) const;

    /// One physics step. `playerRank` is the human's place among the riders, from 1.
    void Pull(const RiderList& riders, int playerRank, double elapsedTime) const;

    double Overall = 0.8;
    double Ahead = 0.8;
    double Behind = 1.2;
    /// The share of the way to its target that a playback speed would go in a second.
    double SwitchSpeed = 3;
};

} // namespace Korvane
