/*
 * Runs a single timed lap with three drivers in turn. StartRace installs an autopilot, RollUp
 * pushes the vehicle off and enables that driver, ReleaseRiders gives control to the human, and
 * JudgeLap hands the vehicle to an autopilot again after the lap. Each swap kills the old driver
 * before SetDriver stores the new one.
 */
#include "Logic/Missions/TimeAttackMission.h"

#include "Logic/Missions/RaceHud.h"
#include "Logic/Missions/Riders.h"
#include "Logic/Utils/Formatting.h"

namespace Korvane {
namespace {

constexpr float RollingSpeed = 400;
/// How long the sudden push cannot throw the rider.
constexpr int SettlingTicks = 30;

} // namespace

void TimeAttackMission::StartRace() {
    RacePlayer& human = *HumanPlayers.front();
    human.Car->KillDriver();
    // RollUp enables whatever driver is stored, so the autopilot goes in before the base class
    // starts the race.
    SetDriver(Engine, human, World.SmartRaceDriver(human.Car));
    BaseMission::StartRace();
}

void TimeAttackMission::Start() {
    SetVolumes(1);
    StartCountdown();
    if (RaceHud* hud = GetHud()) {
        hud->HideLapRecord();
        hud->HideLapCount();
        hud->HideRank();
        hud->SetTimeSmall(GetLapRecord().value_or("No lap-record"));
    }
    Engine.PhysicsThread.Run(Lifetime, [this] { return RollUp(*HumanPlayers.front()); });
}

Thread TimeAttackMission::RollUp(RacePlayer& human) {
    // Protection goes on a tick before the push and lasts 30 ticks beyond it, 31 in all.
    human.Car->EnableGod();
    co_await Wait(1);
    human.Car->SetVelocity(human.Car->GetMatrix().GetDirection() * -RollingSpeed);
    human.Driver->Enable();
    World.SetCameraCar(human.Car);
    co_await Wait(SettlingTicks);
    human.Car->DisableGod();
}

void TimeAttackMission::ReleaseRiders() {
    RacePlayer& human = *HumanPlayers.front();
    human.Car->KillDriver();
    SetDriver(Engine, human, World.HumanDriver(human.Car, 0));
}

void TimeAttackMission::Update(double) {
    if (RaceHud* hud = GetHud())
        hud->SetTimeBig(FormatTime(RaceTimer.value_or(0)));
}

bool TimeAttackMission::JudgeLap(RacePlayer& human) {
    human.Finished = true;
    // The lap is the whole race, so one timer value serves as lap time, score and track time.
    // RaceTimer must hold a value here.
    human.LapTimes.push_back(*RaceTimer);
    AddLapScore(human, *RaceTimer);
    human.TrackTime = RaceTimer;
    HandToAutopilot(Engine, human);
    StartPhotoshootCam(human);
    return true;
}

std::optional<BaseMission::Verdict> TimeAttackMission::GetVerdict(const RacePlayer&, const TrackRecords& records) {
    if (!records.New)
        return Verdict{.Title = "No new track record!", .SubTitle = "You can do better than this!"};
    return Verdict{.SubTitle = Engine.Translate("Place0_Message"),
                   .OldRecord = records.Old ? FormatTime(*records.Old) : "-:--:--"};
}

} // namespace Korvane
