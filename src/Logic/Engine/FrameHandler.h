#pragma once

#include "Host/InputService.h"
#include "Host/Interface.h"

#include <string_view>

namespace Korvane {

/// A screen, overlay, HUD or mission: something that frames, physics steps and typing can be handed to.
class FrameHandler : public Interface {
public:
    virtual std::string_view GetClassName() const = 0;

    virtual void Update(double /*elapsedTime*/) {}
    virtual void UpdatePhysics(double /*elapsedTime*/) {}
    virtual void KeyInput(KeyCode) {}
    virtual void ProcessChar(char) {}
    /// Builds a successor from the layout files as they are now, and puts it in this object's place.
    virtual void Refresh() {}
};

} // namespace Korvane
