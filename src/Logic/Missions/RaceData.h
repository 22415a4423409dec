#pragma once

#include "Logic/Game/OpponentEntry.h"

#include <optional>
#include <vector>

namespace Korvane {

struct Car;

/// What a game mode hands to its mission. A restart builds the mission from the same record.
struct RaceData {
    int LapCount = 1;
    /// Whether this is a tournament race.
    bool Career = false;
    /// How many tournament races had been run when this one was started.
    int CareerRace = 0;

    // The human.
    std::string Name = "Player 1";
    std::string Car{}; ///< The vehicle's id.
    int Skin = 0;
    std::string Character{}; ///< The rider's model path.
    int CharacterSkin = 0;
    std::string Tuning = "Default";
    const Korvane::Car* CarType = nullptr;
    /// Its ID among the riders of the tournament.
    std::optional<int> PlayerID{};

    std::optional<double> DifficultyMultBehind{};
    std::optional<double> DifficultyMultFirst{};
    std::vector<OpponentEntry> AI{};
};

} // namespace Korvane
