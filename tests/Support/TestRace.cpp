/*
 * Drives the real game's race from outside for a test. Load, LoadTournamentRace and Restart each
 * begin a race and end in AwaitTrack, which fills Grid; Rider and the helpers built on it index
 * that list, so one of the three must run first. Go then passes the countdown, and the other
 * helpers feed the race progress, laps or positions.
 */
#include "Support/TestRace.h"

namespace Korvane::Testing {
namespace {

const RaceRequest OnTheTestTrack{.Race = "test", .Car = "KorvaneCar01", .Character = "Characters\\Player01"};

} // namespace

void TestRace::Load(GameMode& mode, int opponents, int laps, std::string_view track) {
    RaceRequest request = OnTheTestTrack;
    request.Race = track;
    request.AICount = opponents;
    request.LapCount = laps;
    // Knockout also keeps the field size as a choice counted from zero: 3 opponents are stored as
    // 2.
    if (&mode == &Data.KnockOut)
        mode.Configuration->Opponents.Selection = opponents - 1;
    Data.ActiveGameMode = &mode;
    StartRace(Game.Racing, mode, request);
    AwaitTrack();
}

void TestRace::LoadTournamentRace(CareerDifficulty tier) {
    Data.StartCareer(tier);
    Data.ActivateCareerRace();
    StartRaceCareer(Game.Racing, OnTheTestTrack, Data.Career_Players);
    AwaitTrack();
}

void TestRace::Restart() {
    Host.Scenes.ReloadScript();
    AwaitTrack();
}

void TestRace::AwaitTrack() {
    Engine.SetPaused(false);
    Game.MenuSystem.ActiveMenu = nullptr;
    Frames(1);
    Grid = Race().Players;
    // Drops the calls recorded while loading, so that a test sees only later ones.
    Shown.TakeCalls();
}

void TestRace::Go() {
    Race().StartRace();
    while (!Race().RaceTimer)
        Frames(1);
}

void TestRace::GoAndPark() {
    Go();
    for (const RacePlayer* rider : Grid)
        rider->Car->Disable();
    Shown.TakeCalls();
}

void TestRace::PutInOrder(std::initializer_list<int> slots) {
    // Slots {2, 0, 1} report 100, 99 and 98 checkpoints, which puts rider 2 in front.
    for (int checkpoints = 100; const int slot : slots)
        Events.HUD_UpdateRaceData(&Rider(slot), checkpoints--, 0, 0);
    Race().Update(0);
}

void TestRace::PutBesideHuman(int slot, float distance) {
    const Matrix34 human = Human().Car->GetMatrix();
    Rider(slot).Car->SetMatrix(human.Translate(human.Right * distance));
}

bool TestRace::Lap(int slot, double raceTime) {
    // The clock is set first, so that the lap's handler finds this time on it.
    Race().RaceTimer = raceTime;
    return Events.HUD_Lap(&Rider(slot));
}

std::vector<std::string> TestRace::Sounds() const {
    std::vector<std::string> sounds;
    for (const auto& voice : Host.Audio.GetVoices()) {
        if (!voice->IsLooping())
            sounds.push_back(voice->FileName);
    }
    return sounds;
}

std::string_view TestRace::Overlay() const {
    return Game.Racing.CutsceneBars ? Game.Racing.CutsceneBars->GetClassName() : "";
}

} // namespace Korvane::Testing
