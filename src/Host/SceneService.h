#pragma once

#include "Host/Interface.h"

#include <string>
#include <string_view>

namespace Korvane {

/// A request returns at once. Between two frames the host then calls `ResetScript`, replaces the scene and
/// calls `PrepareScript`. Names ignore case.
class SceneService : public Interface {
public:
    virtual void LoadScript(std::string_view sceneName) = 0;
    virtual void ReloadScript() = 0;
    /// The name of the scene that stands; empty before the first.
    virtual std::string GetScriptName() const = 0;
};

} // namespace Korvane
