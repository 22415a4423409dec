// A race's records and its end.

#include "Logic/Game/GameData.h"
#include "Logic/Missions/BaseMission.h"
#include "Logic/Missions/RaceHud.h"
#include "Logic/Utils/Formatting.h"

namespace Korvane {
namespace {

constexpr int FinishPhotoTicks = 240;
constexpr int TicksPerView = 120;
constexpr int LastView = 9;
constexpr double GlidingModeLerp = 0.005;

HighScore MakeScore(const RacePlayer& rider, double time) {
    return {.ID = 0, .Name = rider.Name, .Car = "Player.Car:GetName()", .Score = time, .VisualScore = FormatTime(time)};
}

} // namespace

std::optional<std::string> BaseMission::GetLapRecord() const {
    // The last entry counts as the record, so this relies on LapScores keeping the best lap at its
    // back. Before the first score there is none, and the caller gets an empty optional.
    const std::vector<HighScore>& laps = Racing.GetActiveRace().LapScores;
    return laps.empty() ? std::nullopt : std::optional(laps.back().VisualScore);
}

bool BaseMission::AddLapScore(const RacePlayer& rider, double lapTime) {
    return Racing.GetActiveRace().AddLapScore(MakeScore(rider, lapTime));
}

BaseMission::TrackRecords BaseMission::RecordFinish(const RacePlayer& rider) {
    const std::string lapCount = std::to_string(RaceData.LapCount);
    // The old record has to be read before AddTrackScore runs, or it could already be the time
    // just ridden.
    TrackRecords records{.Old = Racing.GetActiveRace().GetCurrentTrackScore(lapCount)};
    // A rider without a track time leaves the scores alone. New is filled only if the time was
    // accepted, and EndGame takes that as its sign to show a new record.
    if (rider.TrackTime && Racing.GetActiveRace().AddTrackScore(MakeScore(rider, *rider.TrackTime), lapCount))
        records.New = FormatTime(*rider.TrackTime);
    // Comes after the scores are added so that they are part of what is written. LapMission
    // overrides this step and may count a win here.
    SaveFinish(rider);
    return records;
}

void BaseMission::SaveFinish(const RacePlayer&) {
    Data.WriteGameSettings();
}

void BaseMission::StartPhotoshootCam(RacePlayer& rider, bool autoEndGame, std::optional<std::string> caption) {
    Photos.StartPhotoshoot(rider, {.Hold = true, .Caption = std::move(caption)});
    // Records are settled at once, not after the photo, so the finish is saved even when
    // autoEndGame is false.
    const TrackRecords records = RecordFinish(rider);
    if (autoEndGame)
        Engine.InputThread.Run(Lifetime, [this, &rider, records] { return AwaitEnd(rider, records); });
}

// The records come by value because the coroutine outlives the call that started it. The rider is
// only referred to and has to exist until the wait is over.
Thread BaseMission::AwaitEnd(RacePlayer& rider, TrackRecords records) {
    co_await Wait(FinishPhotoTicks);
    EndGame(rider, records);
}

void BaseMission::StartDynamicCam(RacePlayer& rider, bool autoEndGame) {
    // Stops the previous camera before its handle is overwritten below; otherwise two threads
    // could switch views against each other.
    Racing.StopEndRaceCamera();
    Racing.EndRaceCameraThread = Engine.PhysicsThread.Spawn(Lifetime, [this] { return CycleViews(); });
    const TrackRecords records = RecordFinish(rider);
    if (autoEndGame)
        EndGame(rider, records);
}

// Has no end of its own: it runs until its thread is stopped or its lifetime ends.
Thread BaseMission::CycleViews() {
    std::optional<int> currentCamIndex;
    while (true) {
        Engine.Host.Settings.Var("modelerp", GlidingModeLerp);
        const int drawn = Engine.Random.Between(0, LastView);
        // A repeated view is drawn again, but only once. With view 4 showing, draws of 4 and 7
        // give 7, while 4 and 4 keep view 4 for another turn. On the first pass the index is empty
        // and equals no draw.
        currentCamIndex = drawn == currentCamIndex ? Engine.Random.Between(0, LastView) : drawn;
        World.SetCamIndex(*currentCamIndex);
        co_await Wait(TicksPerView);
    }
}

void BaseMission::StartFinishCam(RacePlayer& rider, bool autoEndGame) {
    World.TriggerTarget("Finish_Camera");
    const TrackRecords records = RecordFinish(rider);
    if (autoEndGame)
        EndGame(rider, records);
}

void BaseMission::EndGame(RacePlayer& rider, const TrackRecords& records) {
    // Taking the HUD away from the rider first means that later reports, such as a checkpoint or
    // the wrong way, find none to show themselves on.
    if (const auto hud = std::exchange(rider.HUD, nullptr))
        hud->HideHUD();
    Racing.CutsceneBars = Racing.Screens->MakeCutsceneFinished();
    IngameMenuEnabled = false;

    if (const auto verdict = GetVerdict(rider, records)) {
        Racing.CutsceneBars->SetTitle(verdict->Title);
        Racing.CutsceneBars->SetSubTitle(verdict->SubTitle);
        // Needs both sides: a time that was accepted, and a verdict that names an old record.
        // LapMission leaves the latter out in career races.
        if (records.New && verdict->OldRecord)
            Racing.CutsceneBars->ShowNewTrackRecord(*verdict->OldRecord, *records.New);
    }
    // Stays last because LapMission sorts Players in here, after the verdict has been worked out.
    HandOverResult();
}

} // namespace Korvane
