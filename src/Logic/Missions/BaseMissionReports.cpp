// What a race makes of the host's questions and reports.

#include "Logic/Game/GameData.h"
#include "Logic/Missions/BaseMission.h"
#include "Logic/Missions/RaceHud.h"
#include "Logic/Utils/Formatting.h"
#include "Logic/Utils/Lists.h"

namespace Korvane {

RacePlayer* BaseMission::GetPlayerRef(int index) const {
    // An index outside the list gives null, which GetPlayerCar passes on as a null vehicle.
    return HasIndex(Players, index) ? Players[index] : nullptr;
}

VehicleRef BaseMission::GetPlayerCar(int index) const {
    const RacePlayer* rider = GetPlayerRef(index);
    return rider ? rider->Car : nullptr;
}

void BaseMission::UpdateRaceData(const RiderRecord* record, int checkpoints, double distanceToNext, double timeOffset) {
    if (RacePlayer* rider = GetPlayer(record)) {
        rider->CheckCount = checkpoints;
        rider->CheckDist = distanceToNext;
        rider->TimeOffset = timeOffset;
        RaceDataUpdated = true;
    }
}

bool BaseMission::Lap(const RiderRecord* record) {
    RacePlayer* rider = GetPlayer(record);
    // The order matters: JudgeLap may call TimeAtLine, which reads RaceTimer without a check, so
    // the timer has to be tested first.
    return RaceTimer && rider && rider->IsRacing() && JudgeLap(*rider);
}

double BaseMission::TimeAtLine(const RacePlayer& rider) const {
    const double stepBegan = *RaceTimer - StepSeconds;
    // Keeps the crossing inside the current step, later than its beginning and no later than now.
    // With the timer at 60 and a step of 0.01, an offset of -0.004 gives 59.996, +0.2 gives 60,
    // and -0.5 gives the first value above 59.99. Leaving out the beginning keeps a crossing from
    // sharing its time with the end of the step before.
    return std::clamp(*RaceTimer + rider.TimeOffset, std::nextafter(stepBegan, *RaceTimer), *RaceTimer);
}

void BaseMission::CompleteLap(RacePlayer& rider, double endedAt) {
    // Reads the end of the previous lap and stores the new one in a single step. If the last lap
    // ended at 60 and this one at 95, the lap took 35 and the next counts from 95.
    const double lapTime = endedAt - std::exchange(rider.LastLapTime, endedAt);
    rider.LapTimes.push_back(lapTime);
    // Opponents get their lap time noted and nothing more: no record, recording or speech.
    if (!rider.Human)
        return;
    // The score is added before the HUD is looked at, so a lap record counts even for a rider
    // without one.
    if (AddLapScore(rider, lapTime) && rider.HUD)
        rider.HUD->ShowLapRecord(FormatTime(lapTime));
    if (rider.Recorder) {
        // RecordFileName must be set whenever there is a Recorder, as it is read unchecked. The
        // lap count at the end gives successive laps separate files.
        const std::string fileName = *rider.RecordFileName + std::to_string(rider.LapCount);
        const std::string notice = "Saving player " + fileName;
        Engine.Host.Console.MessageBox(notice, notice);
        rider.Recorder->Save(fileName);
    }
    AnnounceLap(rider);
}

void BaseMission::AnnounceLap(const RacePlayer& human) {
    if (!human.Finished) {
        // With three laps to ride, a count of 2 announces the final lap.
        const bool oneToGo = human.LapCount == RaceData.LapCount - 1;
        Engine.PlaySound(oneToGo ? "audio\\Speech\\FinalLap_*.wav" : "audio\\Speech\\Lap_*.wav");
    } else if (&human == Players.front()) {
        Engine.PlaySound("audio\\Speech\\Won_*.wav");
        Engine.PlaySound("ZEL_Finish1.wav");
    } else if (&human != Players.back()) {
        Engine.PlaySound("ZEL_Finish.wav");
    }
}

bool BaseMission::Checkpoint(const VehicleRef& car) {
    const RacePlayer* rider = GetPlayer(car);
    // The result tells an override whether the pass came from a rider who is still racing;
    // KnockOutMission closes a round only on such a pass.
    if (!rider || !rider->IsRacing())
        return false;
    if (rider->HUD)
        rider->HUD->ShowCheckpoint();
    return true;
}

void BaseMission::NextCheckpoint(const VehicleRef& car, const TrackCheckpoint& checkpoint) {
    // The checkpoint is captured by value, since the thread goes on after the caller's reference
    // may have ended. Only a human's pass moves the marker.
    if (const RacePlayer* rider = GetPlayer(car); rider && rider->Human)
        Engine.PhysicsThread.Spawn(Lifetime, [this, checkpoint] { return MoveMarker(checkpoint.GetMatrix()); });
}

Thread BaseMission::MoveMarker(Matrix34 checkpoint) {
    // The old marker stays where it is for this second; the new one replaces it afterwards.
    co_await Wait(TicksPerSecond);
    if (CheckpointModel)
        CheckpointModel->Destroy();
    CheckpointModel = World.CreateAdvancedMesh("Models\\CheckpointModel.qvm");
    World.GetEntityScene().AddEntity(CheckpointModel);
    CheckpointModel->Update(checkpoint, VectorZero, VectorZero);
}

void BaseMission::StartWrongWay(const VehicleRef& car) {
    if (const RacePlayer* rider = GetPlayer(car); rider && rider->HUD)
        rider->HUD->ShowWrongWay();
}

void BaseMission::EndWrongWay(const VehicleRef& car) {
    if (const RacePlayer* rider = GetPlayer(car); rider && rider->HUD)
        rider->HUD->HideWrongWay();
}

void BaseMission::Fall(const VehicleRef& car) {
    // Passes no causer, so nobody is credited with a fall.
    if (RacePlayer* rider = GetPlayer(car))
        Crashing.CarCrash(*rider);
}

void BaseMission::Respawned(const VehicleRef& car) {
    if (RacePlayer* rider = GetPlayer(car))
        Crashing.Respawned(*rider);
}

void BaseMission::CarCollide(RacePlayer& rider, RacePlayer& other) {
    // Contacts before the race clock runs, as on the starting grid, throw nobody off.
    if (RaceTimer)
        Crashing.CarCollide(rider, other);
}

} // namespace Korvane
