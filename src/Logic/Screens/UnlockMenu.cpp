/*
 * Announces an unlocked race or vehicle, then works through the queue of further notices one
 * screen at a time. `ShowNextMenu` takes the next notice from the shared queue. If there is one,
 * this screen hides its parts, waits and puts a new `UnlockMenu` in its place, passing `NextMenu`
 * along. Once the queue is empty, it opens `NextMenu` instead, fades out what is left and unloads
 * the textures.
 */
#include "Logic/Screens/UnlockMenu.h"

#include "Logic/Game/Car.h"
#include "Logic/Game/GameData.h"
#include "Logic/Menu/Elements/RaceTiles.h"
#include "Logic/Utils/Formatting.h"

namespace Korvane {
namespace {

constexpr float FadeRate = 4;
constexpr double SecondsBetweenNotices = 0.5;

} // namespace

const ScreenClass Screens::UnlockMenu{"UnlockMenu", ""};

// Keeps only a reference to `nextMenu`, which must therefore outlive the whole chain of notices.
UnlockMenu::UnlockMenu(ScreenContext& context, const ScreenClass& nextMenu, UnlockNotice unlockedObject)
    : BasicScreen(context, Screens::UnlockMenu, nullptr), NextMenu(nextMenu), UnlockedObject(unlockedObject) {
    Child("SafeFrame")->SetSize({Context.SafeFrameWidth, Context.SafeFrameHeight});
    Items.Panel = ItemsPanel;
    // Has to come before `Announce`, which may add a race tile to this same panel.
    ItemsPanel->Clear();
    // The type held by the notice picks the overload: a race gets a text and a tile, a vehicle
    // only a text.
    std::visit([this](auto* object) { Announce(*object); }, UnlockedObject);
    if (Engine.Host.System.N3DS())
        ArrangeFor3DS();
    OnPointerPress(Main, [this] { ShowNextMenu(); });
    OnKeys(MenuSystem.Keys.ProceedButtons, [this] { ShowNextMenu(); });
    ShowMenu();
}

std::optional<UnlockNotice> UnlockMenu::TakeNotice(GameContext& game) {
    if (game.UnlockPopups.empty())
        return std::nullopt;
    // Copied out before `pop_front` destroys the entry in the queue.
    const UnlockNotice first = game.UnlockPopups.front();
    game.UnlockPopups.pop_front();
    return first;
}

void UnlockMenu::Open(ScreenContext& context, const ScreenClass& nextMenu, UnlockNotice unlockedObject) {
    context.MenuSystem.ActiveMenu = std::make_shared<UnlockMenu>(context, nextMenu, unlockedObject);
}

void UnlockMenu::Announce(Mission& race) {
    UnlockText->SetText(FormatText(Engine.Translate("RACE_UNLOCKED"), {""}));
    race.LoadTexture();
    Items.Add<MenuElements::Race>(ItemsPanel, Templates::RaceTile.Normal, race).Activate();
}

void UnlockMenu::Announce(const Car& car) {
    UnlockText->SetText(FormatText(Engine.Translate("CAR_UNLOCKED"), {Engine.Translate(car.Title)}));
}

void UnlockMenu::ArrangeFor3DS() {
    Show(Child("Background"));
    UnlockText->SetPosData({0, 100, Anchors::Center, {Anchor::Center, 0.1f}});
    ItemsPanel->SetPosData({0, 100, Anchors::TopCenter, {Anchor::Center, 0.15f}});
}

void UnlockMenu::ShowMenu() {
    Main->SetColor(Colors::White);
    FadeTo(ItemsPanel, Colors::White, FadeRate);
    FadeTo(UnlockText, Colors::White, FadeRate);
}

void UnlockMenu::HideMenu() {
    ItemsPanel->SetColor(Colors::Invisible);
    UnlockText->SetColor(Colors::Invisible);
}

void UnlockMenu::ShowNextMenu() {
    // `next` is captured by value, since the thread is made after this method has returned.
    if (const auto next = TakeNotice(Data))
        return LeaveLater([this, next] { return ChangeNotice(*next); });
    Engine.Print("No more unlock notices");
    Context.Open(NextMenu);
    FadeTo(Child("StartText"), Colors::Invisible, FadeRate);
    FadeTo(Child("Banner"), Colors::Invisible, FadeRate);
    HideMenu();
    MenuSystem.UnloadTextures();
}

// Takes the notice by value, so that the coroutine keeps its own copy across the half-second wait.
Thread UnlockMenu::ChangeNotice(UnlockNotice next) {
    HideMenu();
    co_await Wait(SecondsBetweenNotices);
    GiveWayTo(next);
}

void UnlockMenu::GiveWayTo(UnlockNotice notice) {
    Open(Context, NextMenu, notice);
    // Or its banner and prompt would stay under all that follows.
    Hide(Main);
}

} // namespace Korvane
