/*
 * Runs a two-way control over `Data.ActiveControls`, keeping the sliding block and the label
 * colours in step with it. Keys and drags both end in `Choose`, which refuses the move or stores
 * the choice, slides the block and starts `ColourLabels`. `Working` is raised in `Choose` and
 * lowered at the end of `ColourLabels`, so unforced moves are refused in between. `Choose` does
 * not save; the key handler and `WatchDrag` write the settings.
 */
#include "Logic/Menu/Elements/Switch.h"

#include "Logic/Game/GameData.h"
#include "Logic/Menu/Elements/SelectionList.h"
#include "Logic/Menu/Looks.h"
#include "Logic/Menu/Menus.h"
#include "Logic/Menu/Templates.h"

namespace Korvane::MenuElements {
namespace {

constexpr Tween Bounce{.Curve = EASE_OUT_BOUNCE};
constexpr float DecisiveDrag = 20;
constexpr double DragCheckSeconds = 1.0 / 60;
constexpr double SecondsBeforeLabels = 1.0 / 3;
constexpr double SecondsAfterLabels = 1.0 / 2;

} // namespace

Switch::Switch(SelectionList& list, std::string_view templateFile, std::string_view nameKey, std::string_view option1,
               std::string_view option2)
    : MenuElement(list, templateFile), Data(list.Menu.MenuSystem.Data) {
    SetCaption(nameKey, {NameItem, NameItemFlash});
    SetCaption(option1, {Option1Name});
    SetCaption(option2, {Option2Name});
    AddSlider();
    NameItem->SetColorImmediate(Colors::RestingName);
    // Needs the block that `AddSlider` has just made.
    SlideBlock();

    HandlePointer(Item, {.Leave = Response::Select, .Press = Response::Report, .Release = Response::Report});
    // The pointer to a virtual `ListEntry` method reaches the overloads without arguments. A
    // refused move returns false, so it writes no settings.
    const auto chooseByKeys = [this](const KeyList& keys, bool (ListEntry::*move)()) {
        List.Menu.OnKeys(keys, WhileEnabled([this, move] {
                             if ((this->*move)())
                                 Data.WriteGameSettings();
                         }));
    };
    chooseByKeys(List.Menu.MenuSystem.Keys.RightButtons, &ListEntry::Right);
    chooseByKeys(List.Menu.MenuSystem.Keys.LeftButtons, &ListEntry::Left);
}

void Switch::AddSlider() {
    const ItemRef track = Child("SliderPanel");
    track->SetPosData({300, -14, Anchors::BottomRight, Anchors::BottomRight});
    track->SetPosDataTween({-50, -14, Anchors::BottomRight, Anchors::BottomRight}, Bounce);

    Slider = Child("SliderPanel_Internal")->AddItem(Templates::SliderBlock.Normal);
    Slider->SetPos({10, 0});
    Slider->SetClickedFunc(WhileEnabled([this](Point) {
        // Read at the press, because the thread starts later and the pointer may have moved by
        // then.
        const float startX = Engine.Host.Input.MousePos().X;
        // A new press replaces the earlier watcher; two of them would each make a choice.
        Engine.GameThread.Stop(SliderThread);
        SliderThread = Engine.GameThread.Spawn(Lifetime, [this, startX] { return WatchDrag(startX); });
    }));
    // Heard on the whole screen, since the pointer may have left the block by the time of release.
    // Stopping the watcher before it decides leaves the choice as it was.
    List.Menu.OnPointerRelease(List.Menu.Main, Lifetime.Guard([this] { Engine.GameThread.Stop(SliderThread); }));
}

void Switch::SlideBlock() {
    const Point side = Data.ActiveControls == SteeringControls::Tilt ? Anchors::CenterLeft : Anchors::CenterRight;
    Slider->SetPosDataTween({0, -8, side, side}, Bounce);
}

void Switch::Activate() {
    Show(HoverImage);
    Show(NameItem);
    Flash(2);
}

void Switch::Deactivate() {
    Hide(HoverImage);
    Show(NameItemFlash);
}

void Switch::Enable() {
    if (!std::exchange(Enabled, true))
        FadeTo(NameItem, Colors::White, 10);
}

void Switch::Disable() {
    if (std::exchange(Enabled, false))
        FadeTo(NameItem, Colors::DisabledName, 10);
}

void Switch::Flash(float speed) {
    FlashUp(NameItemFlash, speed);
}

bool Switch::Left(const Move& move) {
    return Choose(SteeringControls::Tilt, move);
}

bool Switch::Right(const Move& move) {
    return Choose(SteeringControls::OnScreenButtons, move);
}

bool Switch::Choose(SteeringControls controls, const Move& move) {
    if (!move.Force && (List.GetSelection() != this || Working))
        return false;
    const bool isLeft = controls == SteeringControls::Tilt;
    // The names tell where each label ends: the chosen one starts red and turns white, the other
    // starts white and turns red. For tilt, `Option1Name` is `toWhite`.
    const ItemRef toWhite = isLeft ? Option1Name : Option2Name;
    const ItemRef toRed = isLeft ? Option2Name : Option1Name;
    toWhite->SetColorImmediate(Colors::FlashRed);
    toRed->SetColorImmediate(Colors::White);

    // Set before the thread is spawned, so a second key press cannot slip in ahead of it.
    Working = true;
    Data.ActiveControls = controls;
    SlideBlock();
    Engine.GameThread.Spawn(Lifetime, [=, this] { return ColourLabels(toWhite, toRed, move); });
    return true;
}

Thread Switch::ColourLabels(ItemRef toWhite, ItemRef toRed, Move move) {
    // With `Wait` the switch stays busy for 1/3 + 1/2 = 5/6 of a second; without it, only until
    // this thread has run.
    if (move.Wait)
        co_await Wait(SecondsBeforeLabels);
    const Motion change = move.NoFade ? Motion{} : Motion{2, Interpolation::Sine};
    toWhite->SetColorData(Colors::White, change);
    toRed->SetColorData(Colors::FlashRed, change);
    if (move.Wait)
        co_await Wait(SecondsAfterLabels);
    Working = false;
}

Thread Switch::WatchDrag(float startX) {
    // With `startX` at 100, a pointer at 120 still waits, 121 chooses right and 79 chooses left.
    const auto getTravel = [&] { return Engine.Host.Input.MousePos().X - startX; };
    while (std::abs(getTravel()) <= DecisiveDrag)
        co_await Wait(DragCheckSeconds);
    if (getTravel() > 0)
        Right();
    else
        Left();
    Data.WriteGameSettings();
}

} // namespace Korvane::MenuElements
