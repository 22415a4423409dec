#pragma once

#include "Logic/Game/AIPlayer.h"
#include "Logic/Game/Catalogue.h"
#include "Logic/Game/FirstNames.h"
#include "Logic/Game/OpponentEntry.h"

namespace Korvane {

class GameMode;

/// The paint of every opponent's vehicle. The human's has paint 0.
inline constexpr int OpponentCarSkin = 1;

/// Those whom a player races against. It defines the components "Names" and "AIPlayers".
class Rosters {
public:
    static constexpr int QuadsPerRace = 2;

    Rosters(Core& engine, Catalogue& catalogue);

    /// A fresh entry for each profile of the roster, with IDs from 1.
    std::vector<OpponentEntry> FillAIPool(const GameMode& mode, std::span<const AIPlayer> roster);
    /// The opponents of one race in slot order, with their slots as IDs. The last slots take the quads, and no
    /// profile comes twice while its roster lasts.
    std::vector<OpponentEntry> DrawOpponents(const GameMode& mode, int count, int quadCount = QuadsPerRace);
    /// Among both rosters. An unknown name gives the first motorbike rider.
    const AIPlayer& FindAIPlayer(std::string_view name) const;

    FirstNames Names;
    std::vector<AIPlayer> BikeAIPlayers;
    std::vector<AIPlayer> QuadAIPlayers;

private:
    void ResetRosters();

    Core& Engine;
    Catalogue& Garage;
};

} // namespace Korvane
