#pragma once

#include "Logic/Game/Tournament.h"

// How each game mode starts a race: it fills a `RaceData` and asks for the track, on which its mission is then built.
// The missions keep their records on the active race of the active mode, which the caller chooses.

namespace Korvane {

class Races;

/// What the player has chosen. A mode ignores what it has no use for.
struct RaceRequest {
    /// The name of the track's scene.
    std::string Race;
    /// The vehicle's id.
    std::string Car;
    /// The rider's model path. `Test` and `Race` take the model's name instead.
    std::string Character;
    int CharacterSkin = 0;

    // A single race takes these from its mode's options when they are not given.
    std::optional<int> LapCount{};
    std::optional<int> AICount{};
    /// The selection of the mode's difficulty option.
    std::optional<int> Difficulty{};
    /// For `Test` and `Race`.
    bool Career = false;
};

void StartRace(Races& racing, const GameMode& mode, const RaceRequest& request);
/// A single race against the riders of a tournament.
void StartRaceCareer(Races& racing, const RaceRequest& request, std::span<const CareerPlayer> players);
/// Leaves the menus for the tournament's next race, with the selected vehicle and rider.
void StartCareerRace(Races& racing);

} // namespace Korvane
