#pragma once

#include "Host/RaceEvents.h"
#include "Logic/Utils/Thread.h"

#include <string>
#include <vector>

namespace Korvane {

class RaceHud;
struct Car;

/// One rider during one race. Times are in seconds of the race timer.
struct RacePlayer final : RiderRecord {
    bool IsRacing() const { return !Dead && !Finished; }

    VehicleRef Car;
    RiderFigureRef Character;
    bool Human = false;
    /// An opponent's start slot. The human has one only in a tournament.
    std::optional<int> ID;
    std::string Name; ///< Already translated.
    const Korvane::Car* CarType = nullptr;
    /// Only the human has one, from the countdown to the end of the race.
    std::shared_ptr<RaceHud> HUD;
    DriverRef Driver;

    std::vector<double> LapTimes;
    /// Completed laps, the finishing one aside. In a knock-out, the rounds that the rider has closed.
    int LapCount = 0;
    double LastLapTime = 0;
    bool Finished = false;
    std::optional<double> TrackTime;
    /// Its lobby user has left.
    bool Dead = false;
    /// What the place is worth in a tournament. The finish overlay writes it.
    int Points = 0;

    // As the host last reported them.
    int CheckCount = 0;
    double CheckDist = 0; ///< To the next checkpoint.
    /// Seconds from now to when it is at the line, negative once it has crossed: the race timer plus this is its
    /// time there.
    double TimeOffset = 0;

    /// An opponent's playback speed.
    double SpeedMult = 1;
    /// Whether an opponent has rested since its last chance to punch.
    bool CanHit = false;
    bool Invulnerable = false;
    /// Whose punch threw it off, until it has recovered.
    const RacePlayer* CrashCauser = nullptr;
    SchedulerThread RespawnThread;
    SchedulerThread DetectorThread;

    // Only while a ghost is being recorded.
    RecorderRef Recorder;
    std::optional<std::string> RecordFileName;

    // What a global HUD keeps of its players.
    int FinishCount = 0;
    int Rank = 0;
    double Score = 0;
    double TotalScore = 0;
};

} // namespace Korvane
