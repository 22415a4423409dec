/*
 * Shows one untitled notice with a single button, which is selected from the start and leads to
 * the main menu.
 */
#include "Logic/Screens/FrameScreen.h"

namespace Korvane {
namespace {

class GameCompletedPopup final : public FrameScreen {
public:
    GameCompletedPopup(ScreenContext& context, const ScreenClass* previous)
        : FrameScreen(context, Screens::GameCompletedPopup, previous, {.Title = TitleStrip::None, .SizesMain = true}) {
        Items.SetSelection(AddButton(
            "menu_ok_thanks", [this] { Goto(Screens::MainMenu); }, "YesButton"));
        // With a button 200 wide and an offset of 40, its centre starts 140 left of the panel's
        // middle and ends on it.
        FlyIn("YesButton", {-Context.SafeFrameOffsetX, 0, Anchors::TopRight, Anchors::TopCenter},
              {0, 0, Anchors::TopCenter, Anchors::TopCenter});
    }
};

} // namespace

const ScreenClass Screens::GameCompletedPopup{"GameCompletedPopup", "menu_GameCompletedPopup",
                                              Build<Korvane::GameCompletedPopup>};

} // namespace Korvane
