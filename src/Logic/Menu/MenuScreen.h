#pragma once

#include "Host/LayoutItem.h"
#include "Logic/Engine/Core.h"
#include "Logic/Engine/FrameHandler.h"

namespace Korvane {

class Menus;

using Action = std::function<void()>;

/// What stands in `ActiveMenu`, which owns it. A screen that has been replaced goes when the current host callback
/// has returned, and its listeners, handlers and threads go with it. Its layout stays on the menu stack.
class MenuScreen : public FrameHandler {
public:
    /// Pushes the layout that is named after the class.
    MenuScreen(Menus& menus, std::string_view className);
    ~MenuScreen() override;

    std::string_view GetClassName() const override { return ClassName; }
    virtual bool Active() const;
    /// Whether it is active, lies under no dialog and has not begun to leave.
    bool TakesInput() const;
    /// Makes the screen ignore keys and pointer for good.
    void BeginLeaving() { Leaving = true; }

    virtual void ShowMenu() {}
    virtual void HideMenu() {}
    virtual void HideDirt() {}
    virtual void UpdateCoincount() {}
    /// Shows the motion controller's set-up message. False when the screen cannot.
    virtual bool ShowSixenseInitScreen(std::string_view /*message*/) { return false; }
    virtual void HideSixenseInitScreen() {}

    ItemRef Child(std::string_view name) const { return Menu->GetChild(name); }

    // These act only while the screen takes input.
    void OnKeys(const KeyList& keys, Action action, ListenerType type = ListenerType::Down);
    void OnPointerEnter(const ItemRef& item, Action action);
    void OnPointerLeave(const ItemRef& item, Action action);
    void OnPointerPress(const ItemRef& item, Action action);
    void OnPointerRelease(const ItemRef& item, Action action);

    /// Starts a thread of the game clock at the next frame.
    SchedulerThread Later(ThreadFunction function) { return Engine.GameThread.Spawn(Lifetime, std::move(function)); }
    /// Begins to leave, and does the leaving at the next frame.
    void LeaveLater(ThreadFunction leave);
    /// Begins to leave, blackens "FadeScreen", and does the leaving a second later.
    void FadeToBlack(Action leave);

    Core& Engine;
    Menus& MenuSystem;
    const ItemRef Menu; ///< The layout's root.
    const ItemRef Main; ///< Its colour shows or hides the whole screen.
    Scope Lifetime;

protected:
    /// Shows "Main" at once, and makes it ease out when it is later faded.
    void ShowWithEasedFade();
    /// Brings "Main" in over half a second.
    void FadeIn();

private:
    Action WhileTakingInput(Action action);
    Thread Blacken(Action leave);

    const std::string_view ClassName;
    bool Leaving = false;
};

} // namespace Korvane
