/*
 * Names the menu colours as compile-time constants, with components in the order red, green, blue,
 * alpha. Several names share one value, such as `SelectedOrange` and `ActiveColor` or `Halfblack`
 * and `Unselected`, yet each is a constant of its own, so changing one leaves its twin as it was.
 */
#pragma once

#include "Host/Color.h"

namespace Korvane::Colors {

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Halfblack{0, 0, 0, 0.5f};
inline constexpr Color Invisibleblack{0, 0, 0, 0};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
// White without alpha, so a blend between this and `White` changes the opacity alone.
// `Invisibleblack` does the same for `Black`.
inline constexpr Color Invisible{1, 1, 1, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 1, 0, 1};
inline constexpr Color SelectedOrange{1, 0.8f, 0, 1};
inline constexpr Color SelectedOrangeResults{1, 0.8f, 0, 0.5f};
inline constexpr Color Unselected{0, 0, 0, 0.5f};
inline constexpr Color Unselected2{0, 0, 0, 0.2f};
// Components are not confined to the range 0 to 1: all four are 10 here, and `WhiteColor2` and
// `FailColor2` have an alpha of 6.
inline constexpr Color White10{10, 10, 10, 10};
inline constexpr Color ActiveColor{1, 0.8f, 0, 1};
inline constexpr Color DefaultColor{0, 0, 0, 0.25f};
inline constexpr Color InvisibleColor{1, 1, 1, 0};
inline constexpr Color InvisibleFailColor{1, 0, 0, 0};
inline constexpr Color WhiteColor{1, 1, 1, 1};
inline constexpr Color WhiteColor2{1, 1, 1, 6};
inline constexpr Color FailColor2{1, 0, 0, 6};
// The red is 167 / 256.
inline constexpr Color DarkRed{0.65234375f, 0, 0, 1};
inline constexpr Color FlashRed{0.8f, 0, 0, 1};
inline constexpr Color RestingName{0, 0, 0, 0.6f};
inline constexpr Color DisabledName{1, 1, 1, 0.25f};
inline constexpr Color SelectDarkOrange{0.85f, 0.35f, 0, 1};
inline constexpr Color Darkish{0.6f, 0.6f, 0.6f, 1};
inline constexpr Color AliceBlue{0.94f, 0.97f, 1, 1};
inline constexpr Color AntiqueWhite{0.98f, 0.92f, 0.84f, 1};

} // namespace Korvane::Colors
