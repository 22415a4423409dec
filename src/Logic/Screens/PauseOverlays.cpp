/*
 * Lays three screens over a race and closes them again through the race itself. Each overlay hands
 * its base the BaseMission method that closes it, and Resume calls that method on the current
 * race. Leaving the race takes a longer path: a confirm dialog, a fade to black, then the exit
 * function.
 */
#include "Logic/Screens/PauseOverlays.h"

#include "Logic/Missions/BaseMission.h"
#include "Logic/Screens/ConfirmMenu.h"
#include "Logic/Screens/RaceExits.h"

namespace Korvane {
namespace {

/// A back key may also be the pause key, which must find the overlay still open at the next frame.
constexpr double SecondsAfterBackKey = 0.1;
constexpr Motion BackgroundFade{2, Interpolation::Sine};

void AbortRace(ScreenContext& context) {
    LeaveRace(context, [](ScreenContext& menus) { menus.Open(Screens::MainMenu); });
}

} // namespace

const ScreenClass Screens::InGameMenu{"InGameMenu", "", Build<Korvane::InGameMenu>, Needs::Race};
const ScreenClass Screens::HelpMenu{"HelpMenu", "", Build<Korvane::HelpMenu>, Needs::Race};
const ScreenClass Screens::HitTutorialMenu{"HitTutorialMenu", "", Build<Korvane::HitTutorialMenu>, Needs::Race};

PauseOverlay::PauseOverlay(ScreenContext& context, const ScreenClass& screenClass, Closer close)
    : FrameScreen(context, screenClass, nullptr, {.Title = TitleStrip::None}), Close(close) {
    FadeIn();
}

// Still counts as active while it is the menu system's previous menu rather than the current one.
bool PauseOverlay::Active() const {
    return FrameScreen::Active() || MenuSystem.PrevMenu.Get() == this;
}

// Does nothing when there is no race mission.
void PauseOverlay::Resume() {
    if (BaseMission* race = Racing.GetRaceMission())
        (race->*Close)();
}

void PauseOverlay::ResumeOnBackKeys() {
    OnKeys(MenuSystem.Keys.BackButtons, [this] { LeaveLater([this] { return ResumeShortly(); }); });
}

Thread PauseOverlay::ResumeShortly() {
    co_await Wait(SecondsAfterBackKey);
    Resume();
}

InGameMenu::InGameMenu(ScreenContext& context, const ScreenClass*)
    : PauseOverlay(context, Screens::InGameMenu, &BaseMission::HideIngameMenu) {
    auto& resume = AddButton("button_resume", [this] { Resume(); });
    AddExit("button_abort", AbortRace);
    AddExit("button_restart", RestartRace);
    // Laid out before the audio switch is added, so only the three buttons are in the list.
    Items.Format({.ItemAnchor = Anchors::Center, .ParentAnchor = Point{Anchor::Center, 0.32f}});
    Items.SetSelection(resume);
    AddAudioSwitch();
}

void InGameMenu::AddExit(std::string_view key, void (*leave)(ScreenContext&)) {
    // Captures the context and the function but not this screen, so it can still run when the
    // screen has gone.
    const Action exit = [&context = Context, leave] { leave(context); };
    AddButton(key, [this, exit] { Confirm([exit](ConfirmMenu& dialog) { dialog.FadeToBlack(exit); }); });
}

HelpMenu::HelpMenu(ScreenContext& context, const ScreenClass*)
    : PauseOverlay(context, Screens::HelpMenu, &BaseMission::HideHelpMenu) {
    Child("Background")->SetColorData(Colors::Black, BackgroundFade);
    auto& resume = AddButton(
        "button_resume", [this] { Resume(); }, "Items", Templates::Button.AtAnySize());
    // The button's centre rests 70 above the panel's bottom.
    Items.Format({.Offset = {0, -70}, .ItemAnchor = Anchors::Center, .ParentAnchor = Anchors::BottomCenter});
    Items.SetSelection(resume);
    ResumeOnBackKeys();
}

HitTutorialMenu::HitTutorialMenu(ScreenContext& context, const ScreenClass*)
    : PauseOverlay(context, Screens::HitTutorialMenu, &BaseMission::HideHitTut) {
    Child("Background")->SetColorData(Colors::Invisible, BackgroundFade);
    // The release action is left empty and DefaultButton is not set, so select keys do nothing
    // here. A click resumes with the punch, a back key without it.
    AddButton("button_proceed", {}, "ProceedButton", Templates::PlainButton).OnClicked = [this] { ResumeWithPunch(); };
    ResumeOnBackKeys();
}

void HitTutorialMenu::ResumeWithPunch() {
    Resume();
    // The race is asked for again after resuming; without one, or without a player, nothing is
    // spawned.
    if (BaseMission* race = Racing.GetRaceMission(); race && Player)
        race->SpawnHumanDetector(*Player);
}

} // namespace Korvane
