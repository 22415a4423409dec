#pragma once

#include <string_view>

namespace Korvane {

/// What the menus say of a vehicle. How it really rides is up to the host, which knows it by its id.
struct CarStats {
    int Handling = 1;
    int Acceleration = 1;
    int Speed = 1;
    int Strength = 1;
    int Suspension = 1;
};

struct CarDefinition {
    std::string_view Name;
    CarStats Stats;
};

/// So many of the definitions are motorbikes; the quads follow them.
inline constexpr int MotorbikeCount = 6;

// clang-format off
inline constexpr CarDefinition CarDefinitions[] = {
    {"KorvaneCar01", {.Handling = 5, .Acceleration = 3, .Speed = 3, .Strength = 5, .Suspension = 5}},
    {"KorvaneCar02", {.Handling = 3, .Acceleration = 3, .Speed = 4, .Strength = 5, .Suspension = 5}},
    {"KorvaneCar03", {.Handling = 4, .Acceleration = 5, .Speed = 3, .Strength = 2, .Suspension = 2}},
    {"KorvaneCar04", {.Handling = 3, .Acceleration = 3, .Speed = 4, .Strength = 4, .Suspension = 4}},
    {"KorvaneCar05", {.Handling = 3, .Acceleration = 4, .Speed = 3, .Strength = 5, .Suspension = 5}},
    {"KorvaneCar06", {.Handling = 3, .Acceleration = 3, .Speed = 4, .Strength = 4, .Suspension = 6}},
    {"KorvaneCar07", {.Handling = 5, .Acceleration = 3, .Speed = 3, .Strength = 5, .Suspension = 5}},
    {"KorvaneCar08", {.Handling = 3, .Acceleration = 3, .Speed = 4, .Strength = 5, .Suspension = 5}},
    {"KorvaneCar09", {.Handling = 4, .Acceleration = 5, .Speed = 3, .Strength = 2, .Suspension = 2}},
    {"KorvaneCar10", {.Handling = 3, .Acceleration = 3, .Speed = 4, .Strength = 4, .Suspension = 4}},
    {"KorvaneCar11", {.Handling = 3, .Acceleration = 4, .Speed = 3, .Strength = 5, .Suspension = 5}},
    {"KorvaneCar12", {.Handling = 3, .Acceleration = 4, .Speed = 3, .Strength = 5, .Suspension = 5}},
};
// clang-format on

} // namespace Korvane
