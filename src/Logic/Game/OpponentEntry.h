#pragma once

#include <string>

namespace Korvane {

/// One opponent of one race.
struct OpponentEntry {
    /// Already translated.
    std::string Name{};
    /// The rider's model path.
    std::string Character{};
    int CharacterSkin = 0;
    /// The vehicle's id.
    std::string Car{};
    int Skin = 0;
    /// The profile's skill.
    double Difficulty = 0;
    /// The start slot, from 1.
    int ID = 0;
};

} // namespace Korvane
