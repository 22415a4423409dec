#pragma once

#include "Logic/Game/CareerRace.h"
#include "Logic/Game/ModeRegistry.h"
#include "Logic/Game/Rosters.h"

namespace Korvane {

enum CareerDifficulty : int {
    CAREERDIFFICULTY_ROOKIE = 1,
    CAREERDIFFICULTY_DIRT,
    CAREERDIFFICULTY_MASTER,
    CAREERDIFFICULTY_LEGEND,
};

/// How many races each tier has, Rookie first.
inline constexpr std::array CareerRaceCounts{5, 7, 9, 11};
/// The points for the first six places.
inline constexpr std::array CareerScores{8, 6, 4, 3, 2, 1};
inline constexpr int CareerAICount = 7;

/// A rider of the tournament. The human's vehicle and rider are placeholders for the selected ones.
struct CareerPlayer : OpponentEntry {
    int Points = 0;
    bool Human = false;
    std::string Tuning{};
};

/// The order of the standings: most points first, then the lowest ID.
bool TournamentPoints_Sort(const CareerPlayer& first, const CareerPlayer& second);

/// Where a tournament stands.
struct CareerState {
    /// The position in `CareerRaces` of the next race, which is the number of races run.
    int CurrentCareerRace = 0;
    CareerDifficulty CurrentCareerDifficulty = CAREERDIFFICULTY_ROOKIE;
    /// None while no tournament runs.
    std::optional<int> CurrentCareerMaxRaceCount;
    /// The opponents, with IDs from 1, and the human with the last ID.
    std::vector<CareerPlayer> Career_Players;
    /// The best final place in each tier, Rookie first.
    std::array<std::optional<int>, CareerRaceCounts.size()> Career_HighestPos;
};

/// A series of races against the same riders, scored by place. It defines the component "CareerRaces".
class Tournament : public CareerState {
public:
    Tournament(GameContext& context, Catalogue& catalogue, ModeRegistry& modes, Rosters& opponents);

    /// Draws the riders of a new tournament. Without a tier it keeps the last one and is as short as can be.
    void StartCareer(std::optional<CareerDifficulty> difficulty);
    /// Keeps the riders and the tier, and does not save.
    void EndCareer();

    /// Makes the mode, chapter and race of the next tournament race the active ones.
    CareerRace& ActivateCareerRace();
    /// Scores a race by its riders' IDs, the winner's first, and saves. Only a race that was due is scored.
    void EndCareerRace(std::span<const int> raceOrder);
    /// Judges a finish by the rule of the current entry. Unless `testOnly`, a win moves on and saves.
    bool CareerRace_Win(int place, double score, bool testOnly);

    /// In play order. A tier races the first so many.
    std::array<CareerRace, CareerRaceCounts.back()> CareerRaces;

private:
    void ResetTournament();
    bool IsRaceDue() const { return CurrentCareerRace < CurrentCareerMaxRaceCount.value_or(0); }

    GameContext& Context;
    Catalogue& Garage;
    ModeRegistry& Modes;
    Rosters& Opponents;
};

} // namespace Korvane
