/*
 * Handles the change from one screen to another: the target is opened first, and only then does
 * the old screen hide its "Main" and "Dirt".
 */
#include "Logic/Screens/BasicScreen.h"

#include "Logic/Screens/ConfirmMenu.h"

namespace Korvane {

BasicScreen::BasicScreen(ScreenContext& context, const ScreenClass& screenClass, const ScreenClass* previous,
                         Hiding hiding)
    : MenuScreen(context.MenuSystem, screenClass.Name), Class(screenClass), PreviousMenu(previous), Context(context),
      Data(context.Data), Racing(context.Racing), Exit(hiding) {}

void BasicScreen::Refresh() {
    Context.Open(Class, PreviousMenu);
    Hide(Main);
}

void BasicScreen::HandOver(const ScreenClass& target, const ScreenClass* previous) {
    Context.Open(target, previous);
    if (Exit == Hiding::AtOnce)
        Hide(Main);
    else
        Main->SetColor(Colors::Invisible);
    HideDirt();
}

void BasicScreen::HideDirt() {
    // `Dirt` is empty until `ShowDirt` has run, so screens without it pass through here unharmed.
    if (Dirt)
        Hide(Dirt);
}

void BasicScreen::ShowDirt() {
    Dirt = Child("Dirt");
    Show(Dirt);
}

void BasicScreen::Confirm(Answer yes) {
    const auto dialog = std::make_shared<ConfirmMenu>(Context, &Class);
    // Must come before the assignment below, because it copies the active screen to `PrevMenu`.
    // Afterwards the dialog would find itself there.
    dialog->LieOverActiveScreen(std::move(yes));
    MenuSystem.ActiveMenu = dialog;
}

} // namespace Korvane
