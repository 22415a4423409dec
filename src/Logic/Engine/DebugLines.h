#pragma once

#include "Host/VideoService.h"
#include "Logic/Utils/Scope.h"

namespace Korvane {

/// Lines to be drawn in the world, once each, when the host next draws it.
class DebugLines {
public:
    explicit DebugLines(VideoService& video) : Video(video) {}

    void DrawLineASync(Vector start, Vector end, Color color);

private:
    struct Line {
        Vector Start;
        Vector End;
        Color Tint;
    };

    void DebugLineCallback();

    VideoService& Video;
    std::vector<Line> Queue;
    Scope Lifetime;
};

} // namespace Korvane
