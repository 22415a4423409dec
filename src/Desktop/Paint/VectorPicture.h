#pragma once

#include "Desktop/Sdl.h"
#include "Host/ScreenGeometry.h"

#include <string_view>

using RsvgHandle = struct _RsvgHandle;

namespace Korvane::Desktop {

/// An SVG picture, read once and drawn at whatever size is asked for. Only its shapes are read (`KeepShapes`).
class VectorPicture {
public:
    /// Throws `HostError`, saying why, when the text is no picture that can be drawn.
    explicit VectorPicture(std::string_view text);

    /// That of its `viewBox`, or of its width and height where it has none.
    Size GetSize() const { return NaturalSize; }
    /// With straight alpha, at that width and at the height its shape gives unless one is given: then it is
    /// stretched to fill that.
    Surface Render(int width, int height = 0) const;

private:
    static void Release(RsvgHandle* handle);

    Owned<RsvgHandle, Release> Handle;
    Size NaturalSize;
};

} // namespace Korvane::Desktop
