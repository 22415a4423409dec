#pragma once

namespace Korvane {

/// What a global HUD counts of its player's crashes and stunts.
struct HudStatistics {
    struct Maximum {
        void Offer(double value) { New = value > New ? value : New; }

        double Stored = 0;
        /// Of this race.
        double New = 0;
    };

    struct Counters {
        double TotalJumpTime = 0;
        int ObjectsDestroyed = 0;
        double TotalDamageUSD = 0;
        int CarsHitted = 0;
        int CarsDestroyed = 0;
        double CharTotalFlytime = 0;
        int SupermoveExecutions = 0;
        int CarPartsLost = 0;
    };

    /// Every few seconds, or at once when forced, stores the new maxima and starts the counters over.
    void Fold(double elapsedTime, bool forced);

    Maximum CarMaxCrashSpeed;
    Maximum CarMaxSpeed;
    Maximum CarMaxFlytime;
    Maximum CharMaxFlytime;
    Counters Counted;
    /// Seconds since the last fold.
    double SteamStatsTimer = 0;
};

} // namespace Korvane
