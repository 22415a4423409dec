#pragma once

#include "Logic/InputDevices/RidingInput.h"
#include "Logic/Missions/PhotoMoments.h"
#include "Logic/Missions/Punches.h"
#include "Logic/Missions/RaceData.h"
#include "Logic/Missions/Races.h"

namespace Korvane {

/// One race on the loaded track, from its intro to its finish overlay. A kind of race adds its lap rule, what its
/// HUD shows and its verdict. See docs/races.md.
class BaseMission : public MissionProtocol, public RaceField {
public:
    BaseMission* AsRace() final { return this; }
    void Destroy() final;
    void UpdatePhysics(double elapsedTime) final;

    /// Ends the intro and starts the countdown.
    virtual void StartRace();

    // Pauses. Each of the hiding operations closes whatever screen is active.
    void ShowIngameMenu();
    void ShowHelpMenu();
    void ShowHitTut(RacePlayer& human);
    void HideIngameMenu() { Resume(); }
    void HideHelpMenu() { Resume(); }
    void HideHitTut() { Resume(); }
    /// Whether the player may pause now: the race is on, and no screen is active.
    bool MayPause() const;

    // What the host asks and reports. A vehicle or a record of no rider changes nothing.
    int GetPlayerCount() const final { return static_cast<int>(Players.size()); }
    VehicleRef GetPlayerCar(int index) const final;
    RacePlayer* GetPlayerRef(int index) const final;
    void UpdateRaceData(const RiderRecord* record, int checkpoints, double distanceToNext, double timeOffset);
    /// True when the lap ended the human's race.
    bool Lap(const RiderRecord* record);
    /// False unless the vehicle's rider is still racing.
    virtual bool Checkpoint(const VehicleRef& car);
    void NextCheckpoint(const VehicleRef& car, const TrackCheckpoint& checkpoint) final;
    void StartWrongWay(const VehicleRef& car);
    void EndWrongWay(const VehicleRef& car);
    void Fall(const VehicleRef& car) final;
    void Respawned(const VehicleRef& car) final;
    virtual void CarCollide(RacePlayer& rider, RacePlayer& other);
    /// The HUD's display of input values is switched off.
    void ShowInput(const VehicleRef&, double, double, double) {}

    /// The human's punch.
    void SpawnHumanDetector(RacePlayer& human) { Punching.SpawnHumanDetector(human); }

    // The ways to end a race. Each records the rider's finish time; without `autoEndGame` none shows the overlay.
    /// A held photo moment, and the finish overlay four seconds later.
    void StartPhotoshootCam(RacePlayer& rider, bool autoEndGame = true, std::optional<std::string> caption = {});
    /// A view that changes every two seconds, and the overlay at once.
    void StartDynamicCam(RacePlayer& rider, bool autoEndGame = true);
    /// The track's finish camera, and the overlay at once.
    void StartFinishCam(RacePlayer& rider, bool autoEndGame = true);

    const Korvane::RaceData RaceData;
    /// Seconds since GO; none before it.
    std::optional<double> RaceTimer;
    /// True from the countdown to the finish overlay.
    bool IngameMenuEnabled = false;
    /// The race HUD replaces its steering keys.
    RidingInput Riding;

protected:
    /// What a finish did to the track record.
    struct TrackRecords {
        std::optional<double> Old;
        /// The formatted finish time, when it is the new best.
        std::optional<std::string> New;
    };

    /// What the finish overlay says.
    struct Verdict {
        std::string Title;
        std::string SubTitle;
        /// What a new record has beaten. None leaves even a new record unmentioned.
        std::optional<std::string> OldRecord{};
    };

    /// The human starts from `humanPlacement`, if one is given, and else from the grid.
    BaseMission(Races& racing, const Korvane::RaceData& raceData, std::optional<std::string_view> humanPlacement = {});

    virtual void Start();
    /// What GO does to the riders.
    virtual void ReleaseRiders();
    /// The lap rule, for a rider that is still racing. True when the lap ended the human's race.
    virtual bool JudgeLap(RacePlayer& rider) = 0;
    virtual std::optional<Verdict> GetVerdict(const RacePlayer&, const TrackRecords&) { return std::nullopt; }
    /// What the end of the race hands on, once its overlay is up.
    virtual void HandOverResult() {}
    /// Writes the progress file once the finish is recorded: a race left before its overlay keeps its records. A
    /// mission whose mode counts the finish counts it here, so that one write holds both.
    virtual void SaveFinish(const RacePlayer& rider);

    void SetVolumes(float volume);
    void StartCountdown();
    /// When a rider that has just crossed the line crossed it: the time offset says how long before the end of the
    /// step, and the time stays within the step.
    double TimeAtLine(const RacePlayer& rider) const;
    /// Times, records and announces a lap that ended at that race time, after the lap rule has counted it.
    void CompleteLap(RacePlayer& rider, double endedAt);
    /// True for a new best lap.
    bool AddLapScore(const RacePlayer& rider, double lapTime);
    /// The best lap of the active race, as it is shown.
    std::optional<std::string> GetLapRecord() const;
    /// Null before the countdown and after the end.
    RaceHud* GetHud() const { return HumanPlayers.empty() ? nullptr : HumanPlayers.front()->HUD.get(); }

    Races& Racing;
    Core& Engine;
    GameData& Data;
    WorldService& World;
    /// Ends with the clean-up.
    Scope Lifetime;
    Crashes Crashing{Engine, Lifetime};
    /// Whether the host has reported progress since the last sort.
    bool RaceDataUpdated = false;
    /// The human's place from 1, as of the last sort. The rubber band pulls once there is one.
    std::optional<int> PlayerRank;

private:
    void Ride(RacePlayer& human, double elapsedTime);
    Thread CountDownToGo();
    void Countdown(int step);
    Thread AllowHitsSoon(RacePlayer& rider);
    Thread OpenPunchWindow();
    void TutorialDetector(RacePlayer& human);
    void Pause(const std::function<std::shared_ptr<MenuScreen>(RaceScreens&)>& makeOverlay);
    void Resume();

    void AnnounceLap(const RacePlayer& human);
    Thread MoveMarker(Matrix34 checkpoint);

    /// Adds the finish time to the track records, and saves the finish.
    TrackRecords RecordFinish(const RacePlayer& rider);
    Thread AwaitEnd(RacePlayer& rider, TrackRecords records);
    Thread CycleViews();
    void EndGame(RacePlayer& rider, const TrackRecords& records);

    Punches Punching{Engine, Lifetime, *this, Crashing};
    PhotoMoments Photos{Engine, Lifetime, *this};
    EntityCallbackHandle CallbackWrapper{};
    /// Whether riding up beside an opponent may bring up the punch tutorial.
    bool CanShowTut = false;
    MeshRef CheckpointModel;
    /// The length of the latest physics step.
    double StepSeconds = 1.0 / TicksPerSecond;
};

} // namespace Korvane
