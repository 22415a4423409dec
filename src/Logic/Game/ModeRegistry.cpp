/*
 * Holds the game modes, fills them from their definitions and carries out the unlock commands. The
 * constructor only names the modes and registers ResetModes as the component's work, which applies
 * the definitions, gives the lobby copies the same ones as their originals and opens everything.
 * The unlock methods nest, from race to chapter to mode to all modes, and pass their target on
 * through the active selection, which the loops move along and then put back.
 */
#include "Logic/Game/ModeRegistry.h"

#include "Logic/Engine/Core.h"
#include "Logic/Game/ModeDefinitions.h"

#include <algorithm>

namespace Korvane {

ModeRegistry::ModeRegistry(GameContext& context, Catalogue& catalogue)
    : SingleRace(context, ModeDefinitions::SingleRace.Name), KnockOut(context, ModeDefinitions::KnockOut.Name),
      TimeAttack(context, ModeDefinitions::TimeAttack.Name), Test(context, ModeDefinitions::Test.Name),
      Race(context, ModeDefinitions::Race.Name), MPKnockOut(context, KnockOut.Name),
      MPTimeAttack(context, TimeAttack.Name), Context(context), Garage(catalogue) {
    // The callback keeps the address of this registry, and the mode lists point at its own
    // members, so it has to stay where it was built.
    Context.Engine.Components.Define("GameModes", [this] { ResetModes(); });
}

void ModeRegistry::ResetModes() {
    CarClass& vehicles = Garage.KorvaneCar;
    ApplyDefinition(KnockOut, ModeDefinitions::KnockOut, vehicles);
    ApplyDefinition(Race, ModeDefinitions::Race, vehicles);
    ApplyDefinition(SingleRace, ModeDefinitions::SingleRace, vehicles);
    ApplyDefinition(Test, ModeDefinitions::Test, vehicles);
    ApplyDefinition(TimeAttack, ModeDefinitions::TimeAttack, vehicles);

    ApplyDefinition(MPKnockOut, ModeDefinitions::KnockOut, vehicles);
    ApplyDefinition(MPTimeAttack, ModeDefinitions::TimeAttack, vehicles);
    for (GameMode* copy : MPGameModes) {
        copy->MP = true;
        copy->MakeRacesAvailable();
    }
    MakeEverythingAvailable();
    RaceConfig = {};
}

bool ModeRegistry::ActiveGameMode_Win(int place, double score, bool testOnly) {
    // Without an active mode the result is false and nothing is credited.
    return ActiveGameMode && ActiveGameMode->Win(place, score, testOnly);
}

GameMode& ModeRegistry::FindMPGameMode(std::string_view name) const {
    const auto found = std::ranges::find(MPGameModes, name, &GameMode::Name);
    return found == MPGameModes.end() ? *MPGameModes.front() : **found;
}

void ModeRegistry::MakeEverythingAvailable() {
    Garage.UnlockAllCars();
    Garage.UnlockAllCharacters();
    for (GameMode* mode : GameModes)
        mode->MakeRacesAvailable();
}

void ModeRegistry::UnlockSelectedRace() {
    Mission& race = ActiveGameMode->GetActiveRace();
    ++race.WinCount;
    race.Unlock();
}

void ModeRegistry::UnlockSelectedChapter() {
    Chapter& chapter = *ActiveGameMode->ActiveChapter;
    Mission* const chosen = chapter.ActiveRace;
    for (Mission& race : chapter.Races) {
        // UnlockSelectedRace works on the selection, so the races are selected in turn; with three
        // races, three win counts rise by one.
        chapter.ActiveRace = &race;
        UnlockSelectedRace();
    }
    chapter.ActiveRace = chosen;
}

void ModeRegistry::UnlockSelectedGameMode() {
    GameMode& mode = *ActiveGameMode;
    Chapter* const chosen = mode.ActiveChapter;
    for (Chapter& chapter : mode.Chapters) {
        mode.ActiveChapter = &chapter;
        UnlockSelectedChapter();
    }
    // The chapter selection is put back only after this call, so it still points at the last
    // chapter while Won runs.
    mode.Won();
    mode.ActiveChapter = chosen;
}

void ModeRegistry::UnlockAll() {
    GameMode* const chosen = ActiveGameMode;
    for (GameMode* mode : GameModes) {
        ActiveGameMode = mode;
        UnlockSelectedGameMode();
    }
    ActiveGameMode = chosen;
    Garage.UnlockAllCars();
    Garage.UnlockAllCharacters();
    Context.WriteGameSettings();
}

} // namespace Korvane
