#pragma once

#include "Logic/Engine/Core.h"
#include "Logic/Game/Progress/ProgressFile.h"
#include "Logic/Game/Tournament.h"

namespace Korvane {

enum class SteeringControls { Tilt = 1, OnScreenButtons = 2 };

/// What is raced and what is kept. Vehicles, riders, modes, chapters and races keep their addresses for the whole
/// run. It defines the component "Progress".
class GameData final : public GameContext, public Catalogue, public ModeRegistry, public Rosters, public Tournament {
public:
    explicit GameData(Core& engine);

    void WriteGameSettings() override { Progress.Write(); }
    /// All or nothing: a damaged file changes no value.
    void ReadGameSettings() { Progress.Read(); }

    using GameContext::Engine;
    SteeringControls ActiveControls = SteeringControls::Tilt;
    /// Whether the punch tutorial has been shown.
    bool HitTutorialDone = false;

private:
    ProgressFile Progress{*this};
};

} // namespace Korvane
