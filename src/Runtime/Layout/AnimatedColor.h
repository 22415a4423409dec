#pragma once

#include "Host/LayoutItem.h"

#include <optional>

namespace Korvane::Runtime {

/// An item's colour as a function of the clock, so that an item that nobody looks at costs nothing.
/// It is one change from colour to colour, with an endless pulse on top if one was asked for.
class AnimatedColor {
public:
    explicit AnimatedColor(Color color) : From(color), To(color) {}

    Color At(double now) const;
    /// Whether the colour is, or is on its way to being, transparent for good.
    bool EndsTransparent() const { return To.A <= 0 && !Pulsing; }

    /// Ends the change and the pulse.
    void Set(Color color);
    void SetAlpha(float alpha);
    /// Also acts on a fade that is under way.
    void SetFade(FadeMode mode, float rate, double now);
    /// A change that is already heading for that colour goes on undisturbed, and so does the pulse.
    void FadeTo(Color color, double now);
    void Animate(Color color, Motion motion, double now);

private:
    struct Pulse {
        Color Peak;
        Motion Pace;
        double Start = 0;
    };

    Color WithoutPulse(double now) const;
    void BeginChange(Color from, Color to, std::optional<Motion> motion, double now);

    Color From;
    Color To;
    double Start = 0;
    std::optional<Motion> Pace; ///< None for a fade, which follows the mode and the rate.
    FadeMode Mode = FadeMode::Steady;
    float Rate = 5;
    std::optional<Pulse> Pulsing;
};

} // namespace Korvane::Runtime
