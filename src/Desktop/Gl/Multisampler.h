#pragma once

#include "Desktop/Gl/Object.h"
#include "Desktop/Viewport.h"

#include <vector>

namespace Korvane::Desktop::Gl {

/// Smooths the edges of what is drawn between `Begin` and `End`. It does nothing on a software renderer, whose frame
/// rate that would halve.
class Multisampler {
public:
    Multisampler();

    void Begin(const Viewport& view);
    /// Puts the picture in the window.
    void End(const Viewport& view);

private:
    struct Target {
        Target(int samples, int width, int height);

        Object Frame;
        std::vector<Object> Layers;
    };

    int Samples;
    int Width = 0;
    int Height = 0;
    /// The samples, and the plain picture that they are resolved into.
    std::vector<Target> Targets;
};

} // namespace Korvane::Desktop::Gl
