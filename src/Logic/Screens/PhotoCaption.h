#pragma once

#include "Logic/Engine/Core.h"

namespace Korvane {

/// The caption and the two splatters that sweep over a photo moment. They move by input ticks, so also in a pause.
class PhotoCaption {
public:
    PhotoCaption(Core& engine, const ItemRef& hud);

    /// Starts over if the last caption is still under way.
    void Play(std::string_view text);

private:
    Thread Animate();

    // The three phases, each at a progress from 0 to 1.
    void SlideIn(float progress) const;
    void Drift(float progress) const;
    void Sink(float progress) const;

    Core& Engine;
    const ItemRef Text;
    const ItemRef SplatterTL;
    const ItemRef SplatterBR;
    SchedulerThread Animation;
    Scope Lifetime;
};

} // namespace Korvane
