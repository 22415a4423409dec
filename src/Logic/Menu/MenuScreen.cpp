/*
 * Ties a pushed layout to the input and threads of one screen. Handlers registered here are
 * wrapped by `WhileTakingInput`, which tests the screen's state when the event arrives, not when
 * the handler is set. Leaving first silences those handlers through `BeginLeaving`, then runs in a
 * thread on the game clock.
 */
#include "Logic/Menu/MenuScreen.h"

#include "Logic/Menu/Looks.h"
#include "Logic/Menu/Menus.h"

namespace Korvane {
namespace {

constexpr Size LargerThanAnyScreen{9999, 9999};
constexpr double SecondsInBlack = 1;

} // namespace

MenuScreen::MenuScreen(Menus& menus, std::string_view className)
    : Engine(menus.Engine), MenuSystem(menus), Menu(Engine.Host.Layouts.PushMenu(className)),
      Main(Menu->GetChild("Main")), ClassName(className) {}

MenuScreen::~MenuScreen() {
    // A screen whose building failed must not lie half made over the one that goes on.
    if (std::uncaught_exceptions() > 0)
        Main->SetColorImmediate(Colors::Invisible);
}

bool MenuScreen::Active() const {
    return MenuSystem.ActiveMenu.Get() == this;
}

bool MenuScreen::TakesInput() const {
    return Active() && MenuSystem.PrevMenu.Get() != this && !Leaving;
}

Action MenuScreen::WhileTakingInput(Action action) {
    return Lifetime.Guard([this, action = std::move(action)] {
        if (TakesInput())
            action();
    });
}

void MenuScreen::OnKeys(const KeyList& keys, Action action, ListenerType type) {
    Engine.Keys.AddKeyListeners(Lifetime, keys, type, WhileTakingInput(std::move(action)));
}

void MenuScreen::OnPointerEnter(const ItemRef& item, Action action) {
    item->SetActivateFunc(WhileTakingInput(std::move(action)));
}

void MenuScreen::OnPointerLeave(const ItemRef& item, Action action) {
    item->SetDeactivateFunc(WhileTakingInput(std::move(action)));
}

void MenuScreen::OnPointerPress(const ItemRef& item, Action action) {
    // The host passes a point, which the action does not take, so this wrapper drops it.
    item->SetClickedFunc([guarded = WhileTakingInput(std::move(action))](Point) { guarded(); });
}

void MenuScreen::OnPointerRelease(const ItemRef& item, Action action) {
    item->SetReleasedFunc([guarded = WhileTakingInput(std::move(action))](Point) { guarded(); });
}

void MenuScreen::LeaveLater(ThreadFunction leave) {
    // Comes first because the thread starts only at the next frame; until then another key press
    // could begin a second leaving.
    BeginLeaving();
    Later(std::move(leave));
}

void MenuScreen::FadeToBlack(Action leave) {
    LeaveLater([this, leave = std::move(leave)] { return Blacken(leave); });
}

// `leave` is taken by value, so the coroutine keeps its own copy across the wait.
Thread MenuScreen::Blacken(Action leave) {
    const ItemRef fadeScreen = Child("FadeScreen");
    fadeScreen->SetSize(LargerThanAnyScreen);
    // Sets the starting colour, so that the fade does not begin from whatever colour the item had.
    fadeScreen->SetColorImmediate(Colors::Invisibleblack);
    FadeTo(fadeScreen, Colors::Black, 2);
    co_await Wait(SecondsInBlack);
    leave();
}

void MenuScreen::ShowWithEasedFade() {
    Main->SetColorFade(FadeMode::Eased, 10);
    Main->SetColorImmediate(Colors::White);
}

void MenuScreen::FadeIn() {
    // Hidden at once first, so the fade runs its full course even if "Main" was already visible.
    Main->SetColorImmediate(Colors::Invisible);
    Main->SetColorData(Colors::White, {2, Interpolation::Sine});
}

} // namespace Korvane
