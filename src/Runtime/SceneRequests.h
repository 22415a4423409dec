#pragma once

#include "Host/SceneService.h"

#include <optional>
#include <utility>

namespace Korvane::Runtime {

/// The scene that stands and the one that is to follow it. Of two requests in one frame the later counts.
class SceneRequests final : public SceneService {
public:
    void LoadScript(std::string_view sceneName) override { Requested = sceneName; }
    void ReloadScript() override { Requested = Current; }
    std::string GetScriptName() const override { return Current; }

    bool HasRequest() const { return Requested.has_value(); }
    std::optional<std::string> TakeRequest() { return std::exchange(Requested, std::nullopt); }
    void SetCurrent(std::string sceneName) { Current = std::move(sceneName); }

private:
    std::string Current;
    std::optional<std::string> Requested;
};

} // namespace Korvane::Runtime
