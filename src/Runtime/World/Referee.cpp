/*
 * Runs the race once per physics step. Step lists the riders afresh, moves each vehicle's Progress
 * on to its new position and sends the HUD data for the whole field. Only then does it report the
 * gates passed, earliest first, and time each rider's troubles until one has to be put back.
 * Progress lives on the vehicle, while the race clock, the trouble timers and the number of laps
 * are kept here between steps.
 */
#include "Runtime/World/Referee.h"

#include "Runtime/World/Entities/WorldVehicle.h"
#include "Runtime/World/Geometry.h"

// Any report may make the mission reorder or drop its riders, so a rider's record is looked up anew for each one.

namespace Korvane::Runtime {
namespace {

// Well below LongestWrongWay, so that a rider is warned about 4.3 seconds before being put back.
constexpr float WrongWayWarning = 0.7F;
// How long a vehicle is left in each kind of trouble, in seconds.
constexpr float LongestWrongWay = 5;
constexpr float LongestAstray = 1.5F;
constexpr float LongestStuck = 2;
constexpr float LongestTumble = 6;
/// Stands in for the leader's pace while the field is still getting away.
constexpr double LowestPace = 150;

// Finds the rider by comparing vehicles, since places in the list can shift. Null when there is no
// mission or the vehicle is no longer in it.
RiderRecord* FindRecord(RaceEvents& events, const VehicleRef& vehicle) {
    const MissionEvents* mission = events.GetMissionEvents();
    for (int i = 0; mission && i < mission->GetPlayerCount(); i++)
        if (mission->GetPlayerCar(i) == vehicle)
            return mission->GetPlayerRef(i);
    return nullptr;
}

void AnnounceNextGate(RaceEvents& events, const std::shared_ptr<WorldVehicle>& vehicle) {
    if (MissionEvents* mission = events.GetMissionEvents(); mission && vehicle->Progress)
        mission->NextCheckpoint(vehicle, {vehicle->Progress->GetNextGate().Matrix});
}

// Only unbroken trouble adds up: one step without it starts the count again from 0. Each timer
// must therefore be counted exactly once a step.
void Count(float& seconds, bool lasting) {
    seconds = lasting ? seconds + StepTime : 0;
}

} // namespace

void Referee::ReportGate(RaceEvents& events, const std::shared_ptr<WorldVehicle>& vehicle) {
    // An earlier rider's report in the same step may have dropped this one.
    if (!vehicle->Progress || !FindRecord(events, vehicle))
        return;
    // Read before the reports go out, since the record is looked up again after the first of them.
    const bool lap = vehicle->Progress->IsAtStartOfLap();
    events.HUD_Checkpoint(vehicle);
    if (RiderRecord* rider = lap ? FindRecord(events, vehicle) : nullptr; rider && events.HUD_Lap(rider))
        RaceLaps = vehicle->Progress->GetLaps();
    AnnounceNextGate(events, vehicle);
}

void Referee::Step(RaceEvents& events) {
    ListField(events);
    // An empty field counts as none enabled, so the clock waits for the first enabled vehicle.
    // Once it has left 0 it keeps running, whatever is disabled later.
    if (RaceTime == 0 && std::ranges::none_of(Field, [](const auto& entrant) { return entrant.Vehicle->IsEnabled(); }))
        return;
    RaceTime += StepTime;

    for (auto& [vehicle, passedGateAt] : Field) {
        if (vehicle->Progress) {
            passedGateAt = vehicle->Progress->MoveTo(vehicle->GetPos(), RaceTime);
        } else {
            // A vehicle seen for the first time is only placed on the lap. It can pass its first
            // gate in the next step at the earliest.
            vehicle->Progress.emplace(Circuit, vehicle->GetPos(), RaceTime);
            AnnounceNextGate(events, vehicle);
        }
    }
    // Goes before the gate reports, so RaceLaps is still unknown in the step that ends the race
    // and GetTimeOffset can use the exact time at the line.
    ReportProgress(events);
    // The gates passed within this step, in the order in which they were.
    std::ranges::stable_sort(Field, {}, &Entrant::PassedGateAt);
    // An empty time sorts before any other, so riders who passed no gate come first, and ties keep
    // the mission's order.
    for (const auto& [vehicle, passedGateAt] : Field) {
        if (passedGateAt)
            ReportGate(events, vehicle);
        if (!vehicle->IsGhost() && vehicle->Progress)
            WatchOver(events, vehicle);
    }
}

// The shared pointers keep each vehicle alive through the step, even if a report makes the mission
// drop it. The cast is unchecked: every car in the mission must be a WorldVehicle.
void Referee::ListField(RaceEvents& events) {
    Field.clear();
    const MissionEvents* mission = events.GetMissionEvents();
    for (int i = 0; mission && i < mission->GetPlayerCount(); i++)
        if (auto vehicle = std::static_pointer_cast<WorldVehicle>(mission->GetPlayerCar(i));
            vehicle && vehicle->IsInScene())
            Field.push_back({std::move(vehicle)});
}

void Referee::ReportProgress(RaceEvents& events) const {
    Lead lead;
    for (const Entrant& entrant : Field) {
        if (const auto& progress = entrant.Vehicle->Progress) {
            lead.Covered = std::max(lead.Covered, progress->GetCovered());
            lead.Laps = std::max(lead.Laps, progress->GetLaps());
        }
    }
    // A leader who rides on past the finish crosses lines that end nobody's race.
    lead.Laps = std::min(lead.Laps, RaceLaps.value_or(lead.Laps));
    // After 4 seconds a leader at 1200 has a pace of 300, so a rider at 900 is 1 second behind. A
    // leader at 200 would have 50, which is raised to 150.
    lead.Pace = std::max(lead.Covered / std::max(RaceTime, 1.0), LowestPace);

    for (const Entrant& entrant : Field)
        if (const auto& progress = entrant.Vehicle->Progress)
            events.HUD_UpdateRaceData(FindRecord(events, entrant.Vehicle), progress->GetCheckpoints(),
                                      progress->GetDistanceToNext(), GetTimeOffset(entrant, lead));
}

bool Referee::Entrant::CrossedTheLine() const {
    return PassedGateAt && Vehicle->Progress->IsAtStartOfLap();
}

double Referee::GetTimeOffset(const Entrant& entrant, const Lead& lead) const {
    const LapTracker& progress = *entrant.Vehicle->Progress;
    if (lead.Laps == 0)
        return (lead.Covered - progress.GetCovered()) / lead.Pace;
    // A line that the leader has ridden past may still end this rider's race, and so is timed as it is crossed, until
    // the race's laps are known.
    if (progress.GetLaps() == lead.Laps || (entrant.CrossedTheLine() && !RaceLaps))
        return *progress.GetLineTime() - RaceTime;
    // Negative for a rider who has ridden on past the finish.
    return (progress.GetLineCovered(lead.Laps) - progress.GetCovered()) / lead.Pace;
}

void Referee::WatchOver(RaceEvents& events, const std::shared_ptr<WorldVehicle>& vehicle) {
    Trouble& trouble = Troubles[vehicle->Identity.ID];
    const bool riding = !vehicle->IsTumbling();
    // Near 1 when heading along the race and near -1 when heading against it.
    const float facing = -vehicle->GetMatrix().Direction.Dot(vehicle->Progress->GetRoad().Forward);
    // The limit moves once the rider is warned, so that a vehicle standing across the road doesn't
    // flicker between the two. At 0 an unwarned rider isn't timed, but a warned one still is.
    Count(trouble.WrongWay, riding && facing < (trouble.Warned ? 0.1F : -0.2F));
    Count(trouble.Astray, riding && vehicle->Progress->IsAstray());
    Count(trouble.Stuck, vehicle->IsStuck());
    Count(trouble.Tumbling, !riding);

    if (trouble.WrongWay > LongestWrongWay || trouble.Astray > LongestAstray || trouble.Stuck > LongestStuck ||
        trouble.Tumbling > LongestTumble) {
        // Keeps Warned while the times go back to 0, so that the check at the end still sees the
        // change and ends the warning on the HUD.
        trouble = {.Warned = trouble.Warned};
        vehicle->Respawn();
        if (const RiderFigureRef rider = vehicle->GetCharacter(0))
            rider->Reset();
        if (MissionEvents* mission = events.GetMissionEvents())
            mission->Respawned(vehicle);
        events.HUD_Respawn(vehicle);
    } else if (vehicle->HasCrashed()) {
        events.HUD_CarCrash(vehicle);
        if (MissionEvents* mission = events.GetMissionEvents())
            mission->Fall(vehicle);
    }

    if (const bool wrongWay = trouble.WrongWay > WrongWayWarning; wrongWay != trouble.Warned) {
        trouble.Warned = wrongWay;
        wrongWay ? events.HUD_StartWrongWay(vehicle) : events.HUD_EndWrongWay(vehicle);
    }
}

} // namespace Korvane::Runtime
