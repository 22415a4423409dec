#pragma once

#include "Logic/Game/GameMode.h"

namespace Korvane {

/// The one chapter that every mode has.
inline constexpr std::string_view RaceChapterName = "Race_Chapter1";

/// The facts that make one game mode differ from another.
struct ModeDefinition {
    std::string_view Name;
    /// The tracks, in menu order. Only the first two are open from the start.
    std::span<const std::string_view> Races;
    WinRule Won;
    /// Whether a win opens the next race.
    bool Chained = false;
    bool TracesAIPool = false;
    /// A mode without one is not in the menu, and races the whole vehicle class.
    std::optional<ModeConfiguration> Configuration{};
};

namespace ModeDefinitions {
extern const ModeDefinition SingleRace;
extern const ModeDefinition KnockOut;
extern const ModeDefinition TimeAttack;
extern const ModeDefinition Test;
extern const ModeDefinition Race;
} // namespace ModeDefinitions

/// Gives the mode the start state of its definition. Races that it already has stay where they are.
void ApplyDefinition(GameMode& mode, const ModeDefinition& definition, CarClass& vehicles);

} // namespace Korvane
