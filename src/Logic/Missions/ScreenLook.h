#pragma once

#include "Host/VideoService.h"

namespace Korvane {

/// The tint and the greyness of the whole 3D picture.
struct ScreenLook {
    void Apply(VideoService& video) const;
    /// `t` runs from 0, this look, to 1, the other.
    ScreenLook Towards(const ScreenLook& other, float t) const;

    Korvane::Color Color;
    float Intensity = 0;
    float GrayValue = 0;
};

inline constexpr ScreenLook MenuLook{.Color = {0, 0, 0, 1}};
inline constexpr ScreenLook NormalLook{.Color = {1, 1, 1, 1}};
inline constexpr ScreenLook PhotoLook{.Color = {0, 0, 0, 1}, .GrayValue = 0.75f};

} // namespace Korvane
