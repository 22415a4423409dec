#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace Korvane {

/// One choice that a player makes before a race.
struct ModeOption {
    /// The empty text when there is no option at that position.
    std::string_view GetOption(int position) const;
    std::string_view GetSelected() const { return GetOption(Selection); }
    /// The selected option as a number; 0 when it is none.
    int GetNumber() const;

    std::string_view Name;
    std::span<const std::string_view> Options;
    int Selection = 0;
};

/// The choices of a playable mode. They are not saved.
struct ModeConfiguration {
    ModeOption Difficulty;
    /// Its options also name each race's lists of finish times. The single race counts this selection from 1.
    ModeOption LapCount;
    ModeOption Opponents;
    ModeOption FallDamage;
};

/// The rules of a lobby race. Each `Active...` is a position in the lists before it; the lists of texts are labels.
struct ModeOptions {
    static constexpr std::array AIDifficultyValues{0.75, 1.0, 1.25};
    int ActiveAIDifficulty = 0;
    int ActiveAICount = 0;
    int ActiveLapCount = 0;

    static constexpr std::array BoostMultiplier{"0x", "1x", "2x", "3x"};
    int ActiveBoostMultiplier = 1;

    static constexpr std::array AllPhysicsSpeedValues{"0.84", "0.7", "0.6"};
    static constexpr std::array PhysicsSpeed{"value_Chaos", "value_Compromise", "value_Classic"};
    std::span<const char* const> PhysicsSpeedValues = AllPhysicsSpeedValues;
    int ActivePhysicsSpeed = 1;

    static constexpr std::array BoostHealingValues{true, false};
    static constexpr std::array BoostHealing{"value_On", "value_Off"};
    int ActiveBoostHealing = 0;

    static constexpr std::array DamageMultiplierValues{0.0625, 0.125, 0.1875, 0.25, 0.375, 0.5};
    static constexpr std::array DamageMultiplier{"0.25x", "0.50x", "0.75x", "1.00x", "1.50x", "2.00x"};
    int ActiveDamageMultiplier = 3;

    static constexpr std::array TimeLimit{"last_man",   "5_minutes",  "6_minutes",  "7_minutes",
                                          "8_minutes",  "9_minutes",  "10_minutes", "11_minutes",
                                          "12_minutes", "13_minutes", "14_minutes", "15_Minutes"};
    int ActiveTimeLimit = 0;
};

} // namespace Korvane
