#pragma once

#include "Logic/Game/AIPlayer.h"
#include "Logic/Game/GameMode.h"

namespace Korvane {

/// One race of the tournament's list.
struct CareerRace {
    static constexpr int UnknownPlace = -1;

    /// The human's place in this race, from 0, or `UnknownPlace`.
    int GetHumanPos() const { return HumanPos; }

    // A chapter is looked up in the mode and a race in the chapter, so these three are set in this order.
    void SetGameMode(Korvane::GameMode& mode) { GameMode = &mode; }
    void SetChapter(std::string_view name) { Chapter = GameMode->FindChapter(name); }
    void SetRace(std::string_view name) { Race = Chapter->FindRace(name); }

    void SetLapCount(int lapCount) { LapCount = lapCount; }
    void SetDifficulty(double difficulty) { Difficulty = difficulty; }
    void SetAICount(int count) { AICount = count; }
    void SetAICarClasses(std::vector<CarClass*> classes) { AICarClasses = std::move(classes); }
    void SetAIPlayers(std::vector<AIPlayer> players) { AIPlayers = std::move(players); }
    void SetPlayerCar(Car& car) { PlayerCar = &car; }
    void SetSkin(int skin) { Skin = skin; }
    void SetTuning(int tuning) { Tuning = tuning; }
    void SetCharacter(Korvane::Character& character) { Character = &character; }

    Korvane::GameMode* GameMode = nullptr;
    Korvane::Chapter* Chapter = nullptr;
    Mission* Race = nullptr;

    int LapCount = 1;
    double Difficulty = 1;
    int AICount = 0;
    std::vector<CarClass*> AICarClasses;
    std::vector<AIPlayer> AIPlayers;
    Car* PlayerCar = nullptr;
    int Skin = 0;
    int Tuning = 0;
    Korvane::Character* Character = nullptr;

    int HumanPos = UnknownPlace;
    /// The entry's own rule and what follows on it. The race's counts go by the rule of its `Race`.
    WinRule Win = nullptr;
    std::function<void(int place, double score)> Won = [](int, double) {};
};

} // namespace Korvane
