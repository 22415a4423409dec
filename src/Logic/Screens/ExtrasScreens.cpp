/*
 * Builds three linked pages, each wholly in its constructor: the base sets up the frame, then
 * entries join the list, one is selected, and last they fly in. The order matters, as the fly-in
 * moves only entries that are already in the list. The gamepad and credits pages lead back to the
 * controls page, and that one to the main menu.
 */
#include "Logic/Menu/Elements/Switch.h"
#include "Logic/Screens/FrameScreen.h"

namespace Korvane {
namespace {

/// The steering switch, and the way to the other two pages.
class ControlsMenu final : public FrameScreen {
public:
    ControlsMenu(ScreenContext& context, const ScreenClass* previous)
        : FrameScreen(context, Screens::ControlsMenu, previous, {.Title = TitleStrip::Own, .SizesMain = true}) {
        ScrollBackground();
        Add<MenuElements::Switch>("Items", Templates::Switch, "menu_input", "input_touch", "input_accelerometer");
        auto& gamepad = AddButton("menu_gamepadinstructions", Screens::GamepadInstructions);
        AddButton("menu_extras_credits", Screens::ExtrasCredits);
        AddBackButton(Screens::MainMenu, Templates::Back.AtAnySize());
        Items.SetSelection(gamepad);

        const FlyInOptions stairs{.ButtonSpace = Context.IsSmallScreen() ? 20.0f : 30.0f, .PanelAlignY = 0.31f};
        FlyInStaircase("Items", stairs);
        FlyInStaircase("BackButton", stairs);
    }
};

class GamepadInstructions final : public FrameScreen {
public:
    GamepadInstructions(ScreenContext& context, const ScreenClass* previous)
        : FrameScreen(context, Screens::GamepadInstructions, previous,
                      {.Title = TitleStrip::Own, .Exit = Hiding::ByFade}) {
        Items.SetSelection(AddBackButton(Screens::ControlsMenu, Templates::Back.AtAnySize()));
        // This page has no entries in "Items" or "ProceedButton", and FlyIn passes over both.
        FlyIn({.ButtonOffset = 9});
    }
};

class ExtrasCredits final : public FrameScreen {
public:
    ExtrasCredits(ScreenContext& context, const ScreenClass* previous)
        : FrameScreen(context, Screens::ExtrasCredits, previous) {
        ScrollBackground();
        Child("UnlockAllMessage")->SetColor(Colors::Invisible);
        Items.SetSelection(AddBackButton(Screens::ControlsMenu));
        FlyIn({.ButtonOffset = 9});
        RollCredits();
    }

private:
    // Rolls the text upwards in two calls: the first puts it at its start at once, the second
    // moves it at a steady speed. It starts with its top 25 below its parent's bottom and ends
    // with its bottom at the parent's top. Text 600 high in a parent 400 high thus travels 1025.
    void RollCredits() const {
        const ItemRef credits = Child("CreditsTextPanel");
        credits->SetColor(Colors::White);
        credits->SetPosData({0, 25, Anchors::TopCenter, Anchors::BottomCenter});
        credits->SetPosData({0, 0, Anchors::BottomCenter, Anchors::TopCenter},
                            {.Speed = 0.03f, .Kind = Interpolation::Linear, .Loop = true});
    }
};

} // namespace

// The class is named with its namespace because the plain name would find the record being defined
// here.
const ScreenClass Screens::ControlsMenu{"ControlsMenu", "menu_ControlsMenu", Build<Korvane::ControlsMenu>};
const ScreenClass Screens::GamepadInstructions{"GamepadInstructions", "menu_gamepadinstructions",
                                               Build<Korvane::GamepadInstructions>};
const ScreenClass Screens::ExtrasCredits{"ExtrasCredits", "menu_main_credits", Build<Korvane::ExtrasCredits>};

} // namespace Korvane
