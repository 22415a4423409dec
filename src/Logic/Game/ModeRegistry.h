#pragma once

#include "Logic/Game/Catalogue.h"
#include "Logic/Game/GameMode.h"

namespace Korvane {

/// The set-up of a lobby race. It is empty until one starts.
struct LobbyRaceConfig {
    std::optional<std::string> LapCount{};
    std::function<void(int place, double score)> Win{};
    bool Career = false;
    bool MP = false;
    std::optional<std::string> GoalText{};
    std::optional<std::string> GoalText2{};
};

/// The game modes, and which of them is being played. It defines the component "GameModes".
class ModeRegistry {
public:
    ModeRegistry(GameContext& context, Catalogue& catalogue);

    /// The tip of the loading screen; empty while no mode is active.
    std::string GetLoadingText() const { return ActiveGameMode ? ActiveGameMode->LoadingText : ""; }
    bool ActiveGameMode_Win(int place, double score, bool testOnly);
    /// An unknown name gives the first of `MPGameModes`.
    GameMode& FindMPGameMode(std::string_view name) const;

    /// Opens every vehicle, rider and race, without a win, a notice or a save.
    void MakeEverythingAvailable();

    // Each credits a win to the races concerned and runs their unlock steps. The first three need an active mode.
    void UnlockSelectedRace();
    void UnlockSelectedChapter();
    void UnlockSelectedGameMode();
    /// Also opens every vehicle and rider, and saves.
    void UnlockAll();

    GameMode SingleRace;
    GameMode KnockOut;
    GameMode TimeAttack;
    /// The quick start's mode.
    GameMode Test;
    GameMode Race;
    /// The playable modes, in menu order.
    const std::array<GameMode*, 3> GameModes{&SingleRace, &KnockOut, &TimeAttack};
    /// Copies of the knock-out and the time attack, with progress of their own.
    const std::array<GameMode*, 2> MPGameModes{&MPKnockOut, &MPTimeAttack};

    /// Null until a mode has been chosen.
    GameMode* ActiveGameMode = nullptr;
    // The track and the difficulty of the race that was last started from the menu.
    std::string SelectedRace;
    int SelectedDifficulty = 0;
    LobbyRaceConfig RaceConfig;

private:
    void ResetModes();

    GameMode MPKnockOut;
    GameMode MPTimeAttack;
    GameContext& Context;
    Catalogue& Garage;
};

} // namespace Korvane
