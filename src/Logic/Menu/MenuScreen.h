#pragma once

#include "Logic/Engine/FrameHandler.h"

namespace Korvane {

/// What stands in `ActiveMenu`.
class MenuScreen : public FrameHandler {
public:
    /// Shows the motion controller's set-up message. False when the screen cannot.
    virtual bool ShowSixenseInitScreen(std::string_view /*message*/) { return false; }
    virtual void HideSixenseInitScreen() {}
    /// The coin balance has changed.
    virtual void UpdateCoincount() {}
};

} // namespace Korvane
