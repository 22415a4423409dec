/*
 * Runs the yes/no dialog. While it is open, the screen below waits in `PrevMenu`, and `Close`
 * makes that screen active again.
 */
#include "Logic/Screens/ConfirmMenu.h"

namespace Korvane {

const ScreenClass Screens::ConfirmMenu{"ConfirmMenu", "", Build<Korvane::ConfirmMenu>};

ConfirmMenu::ConfirmMenu(ScreenContext& context, const ScreenClass*)
    : FrameScreen(context, Screens::ConfirmMenu, nullptr,
                  {.Title = TitleStrip::None, .Keys = ListKeys::LeftRight, .FillsScreen = true}),
      NoButton(AddButton("button_no", {}, "NoButton", Templates::Back)),
      YesButton(AddButton("button_yes", {}, "YesButton", Templates::Proceed)) {
    ShowWithEasedFade();
    // No is selected at first, and the back keys press it too, so a hasty key press declines.
    Items.SetSelection(NoButton);
    Items.Format({.ItemAnchor = Anchors::BottomCenter, .ParentAnchor = Anchors::BottomCenter});
    OnKeys(MenuSystem.Keys.BackButtons, [this] { NoButton.Release(); });
}

void ConfirmMenu::LieOverActiveScreen(Answer yes) {
    Slot<MenuScreen>& under = MenuSystem.PrevMenu;
    under = MenuSystem.ActiveMenu.Share();
    // Covers a dialog that goes away without `Close`. The slot is emptied only if it still holds
    // the same screen, so a newer entry is left alone.
    Lifetime.OnEnd([&under, screen = under.Get()] {
        if (under.Get() == screen)
            under = nullptr;
    });
    NoButton.OnReleased = [this] { LeaveLater([this] { Close(); }); };
    YesButton.OnReleased = [this, yes = std::move(yes)] { LeaveLater([this, yes] { yes(*this); }); };
}

void ConfirmMenu::Refresh() {
    if (!MenuSystem.PrevMenu)
        return FrameScreen::Refresh();
    // Closing comes first, because only then is `ActiveMenu` the screen below.
    Close();
    MenuSystem.ActiveMenu->Refresh();
}

void ConfirmMenu::Close() {
    Hide(Main);
    Engine.Host.Layouts.PopMenu(Class.Name);
    // The screen must be taken from `PrevMenu` before that slot is emptied.
    MenuSystem.ActiveMenu = MenuSystem.PrevMenu.Share();
    MenuSystem.PrevMenu = nullptr;
}

} // namespace Korvane
