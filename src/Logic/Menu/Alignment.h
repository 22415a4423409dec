#pragma once

#include "Host/ScreenGeometry.h"

namespace Korvane {

/// The direction in which a list stacks its entries, from one compass point to another.
enum Alignment {
    ALIGN_NS = 1,
    ALIGN_NE,
    ALIGN_NW,
    ALIGN_SN,
    ALIGN_SE,
    ALIGN_SW,
    ALIGN_EN,
    ALIGN_ES,
    ALIGN_EW,
    ALIGN_WN,
    ALIGN_WS,
    ALIGN_WE,
};

/// How far each entry lies from the one before it, in that entry's widths and heights.
constexpr Point GetStackingStep(Alignment alignment) {
    switch (alignment) {
    case ALIGN_NS: return {0, 1};
    case ALIGN_SN: return {0, -1};
    case ALIGN_WE: return {1, 0};
    case ALIGN_EW: return {-1, 0};
    case ALIGN_NE:
    case ALIGN_WS: return {1, 1};
    case ALIGN_SE:
    case ALIGN_WN: return {1, -1};
    case ALIGN_SW:
    case ALIGN_ES: return {-1, 1};
    case ALIGN_NW:
    case ALIGN_EN: return {-1, -1};
    }
    return {0, 0};
}

} // namespace Korvane
