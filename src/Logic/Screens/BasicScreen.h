#pragma once

#include "Logic/Menu/Looks.h"
#include "Logic/Screens/ScreenContext.h"
#include "Logic/Screens/Screens.h"

namespace Korvane {

class ConfirmMenu;

/// How a screen's "Main" goes when the screen is left.
enum class Hiding { AtOnce, ByFade };

/// A screen that has a class: it goes on to others, and can be built again. `FrameScreen` adds the usual furniture.
class BasicScreen : public MenuScreen {
public:
    using Answer = std::function<void(ConfirmMenu& dialog)>;

    BasicScreen(ScreenContext& context, const ScreenClass& screenClass, const ScreenClass* previous,
                Hiding hiding = Hiding::AtOnce);

    /// Opens the target with this screen's class as its previous one.
    virtual void Goto(const ScreenClass& target) { HandOver(target, &Class); }
    void Refresh() override;
    void HideDirt() override;

    const ScreenClass& Class;
    const ScreenClass* const PreviousMenu;

protected:
    /// Opens the target, and then hides this screen.
    void HandOver(const ScreenClass& target, const ScreenClass* previous);
    /// Shows the layout's "Dirt" until the screen is left.
    void ShowDirt();
    /// Asks the yes/no question over this screen, which takes no input meanwhile. No gives the screen back.
    /// Yes runs `yes` at the next frame, with the dialog still open: close it, or fade it to black.
    void Confirm(Answer yes);

    ScreenContext& Context;
    GameData& Data;
    Races& Racing;

private:
    const Hiding Exit;
    ItemRef Dirt;
};

} // namespace Korvane
