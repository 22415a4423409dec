#pragma once

#include "Logic/Menu/Elements/MenuElement.h"

namespace Korvane {

/// Turns all sound on or off. Its real state is the player's music volume.
class AudioSwitch : public MenuElement {
public:
    AudioSwitch(SelectionList& list, std::string_view templateFile, std::string_view nameKey = "");

    void Activate() override;
    void Deactivate() override;
    void Enable() override;
    void Disable() override;
    void DelItem(int) override { TakeOffPanel(); }

    /// Shows the state, and writes nothing.
    void Init() { ShowState(IsOn()); }
    void TurnOn() { SetVolumes(0.5, 1); }
    void TurnOff() { SetVolumes(0, 0); }
    void Toggle() { IsOn() ? TurnOff() : TurnOn(); }

private:
    bool IsOn() const;
    void ShowState(bool on);
    void SetVolumes(double effects, double music);

    const ItemRef NameItem = Child("Name");
    const ItemRef NameItemFlash = Child("Name_Flash");
    const ItemRef PanelBack = Child("PanelBack");
    const ItemRef On = Child("On");
    const ItemRef Off = Child("Off");
};

} // namespace Korvane
