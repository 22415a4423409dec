/*
 * Asks whether to quit: one button leaves for the main menu, the other exits through the host.
 */
#include "Logic/Extras/ExtraScreenClasses.h"
#include "Logic/Screens/FrameScreen.h"

namespace Korvane {
namespace {

class ExitPopup final : public FrameScreen {
public:
    ExitPopup(ScreenContext& context, const ScreenClass* previous)
        : FrameScreen(context, Screens::ExitPopup, previous, {.Title = TitleStrip::None, .SizesMain = true}) {
        // The cancel button and the back keys share this action, so both lead to the main menu,
        // whatever screen came before. Cancel is also the entry selected at first.
        const Action cancelQuit = [this] { Goto(Screens::MainMenu); };
        Items.SetSelection(AddButton("menu_cancel", cancelQuit, "YesButton"));
        AddButton(
            "menu_quit", [this] { Engine.Host.System.Exit(); }, "YesButton");
        Items.Format({.Gap = {0, 10}, .ItemAnchor = Anchors::TopCenter, .ParentAnchor = Anchors::TopCenter});
        OnKeys(MenuSystem.Keys.BackButtons, cancelQuit);
    }
};

} // namespace

const ScreenClass Screens::ExitPopup{"ExitPopup", "menu_ExitPopup", Build<Korvane::ExitPopup>};

} // namespace Korvane
