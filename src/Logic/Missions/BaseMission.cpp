// A race's life: its set-up, its start, its physics step, its pauses and its clean-up.

#include "Logic/Missions/BaseMission.h"

#include "Logic/Game/GameData.h"
#include "Logic/Menu/Menus.h"
#include "Logic/Missions/RaceHud.h"
#include "Logic/Missions/Riders.h"
#include "Logic/Missions/RubberBand.h"
#include "Logic/Missions/ScreenLook.h"
#include "Logic/Missions/StartingGrid.h"

namespace Korvane {
namespace {

constexpr int CountdownSteps = 3;
// Counted from Start, so the countdown's ticks are part of it.
constexpr int TicksBeforePunches = 300;
// An opponent cannot punch for so many ticks after GO.
constexpr int ShortestTruce = 10;
constexpr int LongestTruce = 60;
/// How near an opponent must be, along both level axes, to bring up the punch tutorial.
constexpr float TutorialDistance = 20;

} // namespace

// Sets the race up silent and waiting for StartRace. The riders must be lined up before
// SetVolumes, which goes through Players. The key listener is tied to Lifetime and so ends with
// Destroy.
BaseMission::BaseMission(Races& racing, const Korvane::RaceData& raceData,
                         std::optional<std::string_view> humanPlacement)
    : RaceData(raceData), Riding(racing.Engine), Racing(racing), Engine(racing.Engine), Data(racing.Data),
      World(Engine.Host.World) {
    Engine.ResetFuncs.push_back(Lifetime.Guard([this] { Destroy(); }));
    RubberBand().Write(Engine.Host.Settings);
    CallbackWrapper = World.GetEntityScene().AddEntityCallback([](std::string_view, int) {});
    Racing.CutsceneBars = Racing.Screens->MakeCutsceneBars();

    StartingGrid(Racing, RaceData, *this).LineUp(humanPlacement);
    SetVolumes(0);

    // A frame later, so that the key does not reach the menu that it opens.
    Engine.Keys.AddKeyListeners(Lifetime, Racing.MenuSystem.Keys.ToggleMenuButtons, ListenerType::Down, [this] {
        Engine.GameThread.Spawn(Lifetime, [this] {
            if (MayPause())
                ShowIngameMenu();
        });
    });
    Riding.InitInput(Data.ActiveControls == SteeringControls::Tilt);
    NormalLook.Apply(Engine.Host.Video);
    Photos.InitializeCameras();
}

// Lifetime ends first, so that no countdown, truce or key listener tied to it acts on riders that
// are being cleared away.
void BaseMission::Destroy() {
    Lifetime.End();
    World.GetEntityScene().DelEntityCallback(CallbackWrapper);
    Photos.Destroy();

    IngameMenuEnabled = false;
    Racing.CutsceneBars = nullptr;
    // HumanPlayers is emptied before the HUDs go, so GetHud answers null while they are being torn
    // down.
    for (RacePlayer* human : std::exchange(HumanPlayers, {}))
        human->HUD = nullptr;
    Players.clear();
}

void BaseMission::SetVolumes(float volume) {
    for (const RacePlayer* rider : Players)
        rider->Car->SetVolume(volume);
}

// Needs a human rider. The HUD is made before Start, because the countdown shows its first number
// there.
void BaseMission::StartRace() {
    Racing.CutsceneBars = nullptr;
    IngameMenuEnabled = true;
    RacePlayer& human = *HumanPlayers.front();
    human.HUD = Racing.Screens->MakeRaceHud(*this, human);
    World.TriggerTarget("SkipIntro");
    World.FinishStart();
    Start();
}

void BaseMission::Start() {
    RacePlayer& human = *HumanPlayers.front();
    World.SetCamIndex(0);
    SetDriver(Engine, human, World.HumanDriver(human.Car, 0));
    SetVolumes(1);
    StartCountdown();
    Engine.PhysicsThread.Spawn(Lifetime, [this] { return OpenPunchWindow(); });
}

void BaseMission::StartCountdown() {
    Engine.PhysicsThread.Run(Lifetime, [this] { return CountDownToGo(); });
}

// Shows 3, 2 and 1 for a second each, then GO, and only then releases the riders.
Thread BaseMission::CountDownToGo() {
    for (int step = CountdownSteps; step > 0; --step) {
        Countdown(step);
        co_await Wait(TicksPerSecond);
    }
    Countdown(0);
    ReleaseRiders();
}

// Step 0 is GO. Setting RaceTimer there is what makes UpdatePhysics begin to count time and read
// the human's input; without a HUD this still happens.
void BaseMission::Countdown(int step) {
    if (RaceHud* hud = GetHud())
        hud->ShowCountdown(step > 0 ? std::to_string(step) : Engine.Translate("countdown_go"));
    if (step == 0) {
        RaceTimer = 0;
        Engine.PlaySound("audio\\Speech\\Start_*.wav");
    }
}

void BaseMission::ReleaseRiders() {
    for (RacePlayer* rider : Players) {
        rider->Car->EnableInput();
        rider->Car->Enable();
        if (rider->RecordFileName) {
            rider->Recorder = World.EntityRecorder(rider->Car);
            World.GetEntityScene().AddEntity(rider->Recorder);
        }
        Engine.PhysicsThread.Run(Lifetime, [this, rider] { return AllowHitsSoon(*rider); });
    }
}

// Each rider draws its own wait, so the truces need not end together.
Thread BaseMission::AllowHitsSoon(RacePlayer& rider) {
    const int truce = Engine.Random.Between(ShortestTruce, LongestTruce);
    co_await Wait(truce);
    rider.CanHit = true;
}

// Once the tutorial has been done, opponents are unleashed here. Otherwise this only lets the
// tutorial appear, and TutorialDetector unleashes them when it does.
Thread BaseMission::OpenPunchWindow() {
    co_await Wait(TicksBeforePunches);
    CanShowTut = true;
    if (Data.HitTutorialDone) {
        Punching.UnleashOpponents();
        for (RacePlayer* rider : Players)
            rider->CanHit = true;
    }
}

// The timer moves on before the human rides, and both wait for GO. The rubber band waits
// separately for a first rank.
void BaseMission::UpdatePhysics(double elapsedTime) {
    StepSeconds = elapsedTime;
    if (RaceTimer) {
        *RaceTimer += elapsedTime;
        if (RacePlayer* human = GetHumanPlayer())
            Ride(*human, elapsedTime);
    }
    if (PlayerRank)
        RubberBand::Read(Engine.Host.Settings).Pull(Players, *PlayerRank, elapsedTime);
}

void BaseMission::Ride(RacePlayer& human, double elapsedTime) {
    if (human.Car->IsWheelLoose(0) && human.Car->IsWheelLoose(1))
        Racing.Tilt.SetAccelerometerOffset();
    else
        Racing.Tilt.UnsetAccelerometerOffset();

    RidingInput::Actions actions{.ShowHelpMenu = [this] { ShowHelpMenu(); }};
    // Until the tutorial is done, the punch action is left empty.
    if (Data.HitTutorialDone)
        actions.Punch = [&] { SpawnHumanDetector(human); };
    Riding.UpdateInput(*human.Car, elapsedTime, actions);
    // The help key may have opened a screen in this very step.
    if (CanShowTut && MayPause())
        TutorialDetector(human);
}

// Tests a square, not a circle: gaps of 19 on both axes bring the tutorial up, a gap of 20 on
// either does not. Height is ignored.
void BaseMission::TutorialDetector(RacePlayer& human) {
    const RacePlayer* nearest = Data.HitTutorialDone ? nullptr : GetNearestTo(human);
    if (!nearest || human.Character->IsRagdoll())
        return;
    const Vector gap = nearest->Car->GetPos() - human.Car->GetPos();
    if (std::abs(gap.X) >= TutorialDistance || std::abs(gap.Z) >= TutorialDistance)
        return;
    ShowHitTut(human);
    Punching.UnleashOpponents();
    // Recorded and written at once; from then on no nearest rider is looked up and the tutorial
    // stays away.
    Data.HitTutorialDone = true;
    Data.WriteGameSettings();
}

bool BaseMission::MayPause() const {
    return IngameMenuEnabled && !Racing.MenuSystem.ActiveMenu;
}

void BaseMission::ShowIngameMenu() {
    Pause(&RaceScreens::MakeInGameMenu);
}

void BaseMission::ShowHelpMenu() {
    Pause(&RaceScreens::MakeHelpMenu);
}

void BaseMission::ShowHitTut(RacePlayer& human) {
    Pause([&](RaceScreens& screens) { return screens.MakeHitTutorialMenu(human); });
    CanShowTut = false;
}

// Stops the game before the overlay is made. Storing it as ActiveMenu makes MayPause false, so a
// second pause by the menu key or the tutorial is refused until Resume.
void BaseMission::Pause(const std::function<std::shared_ptr<MenuScreen>(RaceScreens&)>& makeOverlay) {
    Engine.SetPaused(true);
    Racing.MenuSystem.ActiveMenu = makeOverlay(*Racing.Screens);
}

// Works without an active screen too. Clearing ActiveMenu is what lets MayPause agree again, as
// long as IngameMenuEnabled holds.
void BaseMission::Resume() {
    // The finish photo stays, under the pause menu as over the finish overlay.
    Engine.SetPaused(Photos.IsHolding());
    if (Racing.MenuSystem.ActiveMenu)
        Racing.MenuSystem.ActiveMenu->HideMenu();
    Racing.MenuSystem.ActiveMenu = nullptr;
}

} // namespace Korvane
