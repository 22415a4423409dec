#pragma once

#include "Logic/Missions/RaceData.h"
#include "Logic/Missions/RaceField.h"
#include "Logic/Missions/Races.h"

namespace Korvane {

/// Makes the riders of a race and puts them in their places on the loaded track.
class StartingGrid {
public:
    StartingGrid(Races& racing, const RaceData& race, RaceField& field);

    /// The human starts from `humanPlacement`, if one is given, and else from its slot.
    /// Throws `HostError` when the track lacks that place.
    void LineUp(std::optional<std::string_view> humanPlacement);

private:
    /// The number of the placement that the setting "RecordPlayer" has the human record a ghost for.
    std::optional<int> ReadRecordPlayer() const;
    RacePlayer& CreateHumanPlayer(std::string_view car, int skin, std::string_view placement);
    /// One without a ghost or a placement takes no part.
    void CreateOpponent(const OpponentEntry& entry, bool collides);
    std::string GetGhostName(int placementNumber) const;

    Core& Engine;
    GameData& Data;
    WorldService& World;
    const RaceData& Race;
    RaceField& Field;
};

} // namespace Korvane
