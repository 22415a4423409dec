#pragma once

#include "Logic/Screens/ScreenContext.h"

namespace Korvane {

class BaseMission;

/// The part of the race HUD that is touched: the pause and help buttons, and the areas that act as riding keys.
class TouchControls {
public:
    /// Works the items of the HUD whose root is `menu`, and the steering keys of `mission` if there is one.
    TouchControls(ScreenContext& context, const ItemRef& menu, BaseMission* mission);

private:
    /// Releasing the area calls `open`, if the race may be paused just then.
    void AddPauseArea(std::string_view area, std::string_view highlight, std::function<void(BaseMission&)> open);
    void AddScreenButtons() const;
    Thread KeepInputMode();
    void ChooseSteeringKeys() const;

    ScreenContext& Context;
    Core& Engine;
    const ItemRef Menu;
    const ItemRef Buttons = Menu->GetChild("IphoneButtons");
    BaseMission* const Mission;
    Scope Lifetime;
};

} // namespace Korvane
