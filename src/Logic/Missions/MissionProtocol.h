#pragma once

#include "Logic/Engine/FrameHandler.h"

namespace Korvane {

/// What stands in `ActiveMission`.
class MissionProtocol : public FrameHandler {
public:
    virtual void LostFocus() {}
};

} // namespace Korvane
