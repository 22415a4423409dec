#pragma once

#include "Logic/Utils/RandomSource.h"

#include <string_view>
#include <vector>

namespace Korvane {

inline constexpr std::string_view Names_Male[] = {
    "Anton", "Bram",  "Caleb", "Dario",  "Emil", "Felix", "Gus",   "Hugo",  "Ivo",
    "Jonas", "Kenji", "Lars",  "Mateo",  "Nico", "Oskar", "Pavel", "Quinn", "Rafael",
    "Soren", "Tariq", "Ulric", "Viktor", "Wade", "Yusuf", "Zane",
};

inline constexpr std::string_view Names_Female[] = {
    "Alma", "Bianca", "Cleo", "Dagny", "Elin", "Freya", "Greta", "Hana", "Ines",
    "Juno", "Kaia",   "Lena", "Mira",  "Noor", "Petra", "Rosa",  "Tess",
};

/// Hands out first names, none of them twice until its list has been used up.
class FirstNames {
public:
    explicit FirstNames(RandomSource& random) : Random(random) {}

    std::string_view GetRandomName(bool isFemale);
    static std::vector<std::string_view> FillNamesPool(bool isFemale);
    /// Starts both lists over.
    void Reset();

private:
    RandomSource& Random;
    std::vector<std::string_view> MalePool;
    std::vector<std::string_view> FemalePool;
};

} // namespace Korvane
