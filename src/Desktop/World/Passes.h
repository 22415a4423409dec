#pragma once

#include "Desktop/Gl/Shader.h"
#include "Desktop/World/Scene/Lens.h"
#include "Desktop/World/Scene/Look.h"

namespace Korvane::Runtime {
class VideoState;
}

namespace Korvane::Desktop {

enum class Pass {
    Ground,  ///< Solid, with the grain texture that is bound.
    Shadows, ///< On the ground; where they overlap it gets no darker.
    Scenery, ///< Solid, and sinking out of sight at `SceneryRange`.
    Solid,
    Sky,     ///< Behind all that has been drawn, round an eye at the origin.
    Blended, ///< Hidden by what is solid, and hiding nothing.
};

inline constexpr float SceneryRange = 2700;
inline constexpr float SceneryShadowRange = 850;

/// The world's shaders, and GL's state for each kind of thing that is drawn.
class Passes {
public:
    explicit Passes(const FileSystem& files);

    /// Without air nothing is hazed.
    void Begin(const Lens& lens, const Air* air, const Runtime::VideoState& video);
    void Use(Pass pass) const;
    /// Leaves GL's state as it was before `Begin`.
    void End() const;

private:
    Gl::Shader Plain;
    Gl::Shader Grained;
    Vector Eye;
    float HazeDistance = 0;
};

} // namespace Korvane::Desktop
