/*
 * Runs a tournament over a fixed list of tracks. StartCareer sets the number of races and draws
 * the riders, ActivateCareerRace makes the next race the active one, and EndCareerRace or a win in
 * CareerRace_Win moves on to the one after. Both advance the same index, so a finish should be
 * counted through one of them. No race is due while the maximum race count is empty.
 */
#include "Logic/Game/Tournament.h"

#include "Logic/Engine/Core.h"
#include "Logic/Game/ModeDefinitions.h"
#include "Logic/Utils/Lists.h"

namespace Korvane {
namespace {

constexpr std::array<std::string_view, CareerRaceCounts.back()> CareerTracks{
    "Race1-1", "Race2-3", "Race2-4", "Race1-4", "Race1-5", "Race2-1",
    "Race1-7", "Race2-7", "Race1-9", "Race2-2", "Race2-5",
};

bool OnThePodium(int place, double) {
    // Places count from 0, so 2 is the third.
    constexpr int ThirdPlace = 2;
    return place <= ThirdPlace;
}

CareerPlayer MakeHuman(int id) {
    CareerPlayer human{{.Name = "Player 1", .Character = GetModelPath("Player01"), .Car = "KorvaneCar01", .ID = id}};
    human.Human = true;
    human.Tuning = "Default";
    return human;
}

} // namespace

bool TournamentPoints_Sort(const CareerPlayer& first, const CareerPlayer& second) {
    return first.Points != second.Points ? first.Points > second.Points : first.ID < second.ID;
}

Tournament::Tournament(GameContext& context, Catalogue& catalogue, ModeRegistry& modes, Rosters& opponents)
    : Context(context), Garage(catalogue), Modes(modes), Opponents(opponents) {
    Context.Engine.Components.Define("CareerRaces", [this] { ResetTournament(); });
}

void Tournament::ResetTournament() {
    // Only the state in the base class is replaced here; the race entries are rebuilt one by one
    // below.
    static_cast<CareerState&>(*this) = {};
    for (auto track = CareerTracks.begin(); CareerRace & entry : CareerRaces) {
        entry = {};
        entry.SetGameMode(Modes.SingleRace);
        entry.SetChapter(RaceChapterName);
        entry.SetRace(*track++);
        entry.SetAICount(CareerAICount);
        entry.SetCharacter(*Garage.Characters.front());
        entry.Win = OnThePodium;
    }
}

void Tournament::StartCareer(std::optional<CareerDifficulty> difficulty) {
    EndCareer();
    CurrentCareerDifficulty = difficulty.value_or(CurrentCareerDifficulty);
    // CAREERDIFFICULTY_MASTER is 3, which gives index 2 and so 9 races. No tier, or one out of
    // range, gives the 5 races of index 0.
    const int tier = difficulty ? *difficulty - CAREERDIFFICULTY_ROOKIE : 0;
    CurrentCareerMaxRaceCount = CareerRaceCounts[HasIndex(CareerRaceCounts, tier) ? tier : 0];

    const CareerRace& first = CareerRaces.front();
    Modes.ActiveGameMode = first.GameMode;
    Career_Players.clear();
    for (const OpponentEntry& opponent : Opponents.DrawOpponents(*first.GameMode, first.AICount))
        Career_Players.push_back({opponent});
    // The opponents have the IDs 1 to 7, so the human gets 8. StartRaceCareer relies on this ID
    // being the number of riders.
    Career_Players.push_back(MakeHuman(first.AICount + 1));
}

void Tournament::EndCareer() {
    CurrentCareerMaxRaceCount.reset();
    CurrentCareerRace = 0;
    for (CareerRace& entry : CareerRaces)
        entry.HumanPos = CareerRace::UnknownPlace;
}

CareerRace& Tournament::ActivateCareerRace() {
    // After the last race of the longest tier the index is 11, one past the end, and wraps to the
    // first race.
    if (!HasIndex(CareerRaces, CurrentCareerRace))
        CurrentCareerRace = 0;
    CareerRace& entry = CareerRaces[CurrentCareerRace];
    Modes.ActiveGameMode = entry.GameMode;
    entry.GameMode->ActiveChapter = entry.Chapter;
    entry.Chapter->ActiveRace = entry.Race;
    return entry;
}

void Tournament::EndCareerRace(std::span<const int> raceOrder) {
    if (IsRaceDue()) {
        ++CurrentCareerRace;
        for (CareerPlayer& rider : Career_Players) {
            const int place = IndexInTable(raceOrder, rider.ID);
            // The winner gets 8 points and the sixth 1. A seventh or later place gets 0.
            rider.Points += HasIndex(CareerScores, place) ? CareerScores[place] : 0;
        }
    }
    Context.WriteGameSettings();
}

bool Tournament::CareerRace_Win(int place, double score, bool testOnly) {
    // The check for a due race comes first, as it also keeps the index inside the array.
    if (!IsRaceDue() || !CareerRaces[CurrentCareerRace].Win(place, score))
        return false;
    CareerRaces[CurrentCareerRace].Won(place, score);
    if (!testOnly) {
        ++CurrentCareerRace;
        Context.WriteGameSettings();
    }
    return true;
}

} // namespace Korvane
