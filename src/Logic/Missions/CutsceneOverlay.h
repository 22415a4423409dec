#pragma once

#include "Logic/Engine/FrameHandler.h"

namespace Korvane {

/// What stands in `CutsceneBars`: the overlay before a race or the one after it. Texts come translated.
class CutsceneOverlay : public FrameHandler {
public:
    virtual void SetTitle(std::string_view) {}
    virtual void SetSubTitle(std::string_view) {}
    virtual void ShowNewTrackRecord(std::string_view /*oldRecord*/, std::string_view /*newRecord*/) {}
    virtual void NextGoalText() {}
};

} // namespace Korvane
