#include "Logic/Engine/DebugLines.h"

namespace Korvane {

void DebugLines::DrawLineASync(Vector start, Vector end, Color color) {
    Video.SetGameRenderCallback(Lifetime.Guard([this] { DebugLineCallback(); }));
    Queue.push_back({start, end, color});
}

void DebugLines::DebugLineCallback() {
    for (const Line& line : Queue)
        Video.DrawLine(line.Start, line.End, line.Tint);
    Queue.clear();
}

} // namespace Korvane
