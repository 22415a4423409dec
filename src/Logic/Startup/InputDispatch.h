#pragma once

#include "Host/EntryPoints.h"
#include "Logic/Startup/Floors.h"

namespace Korvane {

/// Passes on what the host reports of the window and the devices.
class InputDispatch final : public InputEvents {
public:
    explicit InputDispatch(Floors& game) : Game(game), Engine(game.Engine) {}

    void KeyInput(KeyCode key) override;
    void ProcessChar(char character) override;
    void GainedFocus() override;
    void LostFocus() override;

    Vector GetAccelerometerValues(Vector acceleration) override;
    bool RunComponent(std::string_view name) override { return Engine.Components.Run(name); }
    void ConfigureDevice(std::string_view instanceID) override { Game.Joysticks.ConfigureDevice(instanceID); }
    void ShowSixenseInitScreen(std::string_view message) override;
    void HideSixenseInitScreen() override;

private:
    FrameHandler* GetHandler() const;

    Floors& Game;
    Core& Engine;
    /// The last set-up message that no screen could show.
    std::string SixenseMessage;
};

} // namespace Korvane
