#pragma once

#include "Logic/Menu/Looks.h"
#include "Logic/Menu/Stacking.h"

/// A row of race tiles on a panel that slides sideways.
namespace Korvane::RaceStrip {

/// From the middle of one tile to that of the next.
inline constexpr float SlotWidth = 232;
inline constexpr float Overlap = 40;

inline constexpr ListFormat Row{.Direction = ALIGN_WE,
                                .Offset = {Overlap, 0},
                                .Gap = {-Overlap, 0},
                                .ItemAnchor = Anchors::Center,
                                .ParentAnchor = Anchors::Center};

/// Where the panel lies when that tile stands in the first one's place.
constexpr float GetPanelX(int tile) {
    return -SlotWidth * tile;
}

} // namespace Korvane::RaceStrip
