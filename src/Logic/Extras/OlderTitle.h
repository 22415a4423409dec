#pragma once

#include "Logic/Menu/Looks.h"

namespace Korvane {

/// How the title of the older screens comes in: from the right, and without a flash.
inline void SlideTitleIn(const ItemRef& title) {
    title->Clear();
    title->SetPosData({100, -10, Anchors::CenterLeft, Anchors::CenterRight});
    title->SetPosDataTween({-50, -10, Anchors::CenterRight, Anchors::CenterRight},
                           {.Curve = EASE_OUT_ELASTIC, .Amplitude = 5, .Period = 9});
}

} // namespace Korvane
