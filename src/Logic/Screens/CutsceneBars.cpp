/*
 * Runs the overlays shown before and after a race. The first starts the race at a key press; the
 * second waits until no menu is open, slides in, and at a key or click completes the results and
 * moves on to the result screen. `Racing.CutsceneBars` holds the overlay in charge, and an overlay
 * that is no longer in that slot does not count as active.
 */
#include "Logic/Screens/CutsceneBars.h"

#include "Logic/Game/GameData.h"
#include "Logic/Missions/BaseMission.h"
#include "Logic/Screens/UnlockMenu.h"
#include "Logic/Utils/Lists.h"

namespace Korvane {
namespace {

/// The goal's middle, as a share of the screen's height.
constexpr float GoalLine = 0.8f;
// A click is answered after this many seconds, while a key is answered at once.
constexpr double SecondsAfterClick = 0.5;

// The first call puts the bar in its starting place without motion, and the second sends it to its
// goal.
void Slide(const ItemRef& bar, Placement from, Placement to) {
    bar->SetPosData(from);
    bar->SetPosData(to, {2, Interpolation::Sine});
}

/// Gives those still on the track a time, and everyone the points of their place.
void CompleteResults(BaseMission& race) {
    // The order of `race.Players` is taken as the order of places. A rider without a time gets the
    // race timer plus their own offset: 90 on the timer and an offset of 3 give 93. A missing
    // timer counts as 0.
    for (int place = 0; RacePlayer * rider : race.Players) {
        if (!rider->TrackTime)
            rider->TrackTime = race.RaceTimer.value_or(0) + rider->TimeOffset;
        // The first rider gets the first score. Places beyond the end of the table keep the points
        // they had.
        if (HasIndex(CareerScores, place))
            rider->Points = CareerScores[place];
        ++place;
    }
}

} // namespace

BarsOverlay::BarsOverlay(ScreenContext& context, std::string_view promptKey)
    : Context(context), Engine(context.Engine), HUD(Engine.Host.Layouts.CreateHud("CutsceneBars.qvMenu")) {
    Child("SafeFrame")->SetSize({Context.SafeFrameWidth, Context.SafeFrameHeight});
    Child("StartText")->SetText(Engine.Translate(promptKey));
    // The layout stays for as long as the scene, whoever empties `CutsceneBars`.
    Lifetime.OnEnd([bars = Main] { bars->SetColor(Colors::Invisible); });
}

bool BarsOverlay::Active() const {
    return Context.Racing.CutsceneBars.Get() == this;
}

// The upper bars start with their bottom edge on the top of the screen, and the lower items with
// their top edge on its bottom, so all of them come in from outside.
void BarsOverlay::SlideIn(float firstBarY, float secondBarY) const {
    const Placement above{.Item = Anchors::BottomCenter, .Parent = Anchors::TopCenter};
    const Placement below{.Item = Anchors::TopCenter, .Parent = Anchors::BottomCenter};
    Show(Main);
    Slide(Child("CutsceneGametype"), above, {0, firstBarY, Anchors::TopCenter, Anchors::TopCenter});
    Slide(Child("CutsceneTrackName"), above, {0, secondBarY, Anchors::TopCenter, Anchors::TopCenter});
    Slide(Child("CutsceneText"), below, {0, 0, Anchors::BottomCenter, Anchors::BottomCenter});
    Slide(Child("GoalPanel"), below, {0, 0, Anchors::Center, {Anchor::Center, GoalLine}});
}

void BarsOverlay::OnKeys(const KeyList& keys, Action action) {
    // `TakesInput` is asked at every key press and not when the listener is added, so the listener
    // can stay registered while the overlay must not react.
    Engine.Keys.AddKeyListeners(Lifetime, keys, ListenerType::Down, [this, action = std::move(action)] {
        if (TakesInput())
            action();
    });
}

void BarsOverlay::GiveWayTo(std::shared_ptr<CutsceneOverlay> successor) {
    Hide(Main);
    // This may drop the last reference to this overlay, so it is the last step.
    Context.Racing.CutsceneBars = std::move(successor);
}

HUD_CutsceneBars::HUD_CutsceneBars(ScreenContext& context) : BarsOverlay(context, "press_fire_to_start_racing") {
    Child("RaceTitle")->SetText(Context.Racing.GetActiveRace().Welcome);
    Child("GameModeTitle")->SetText(Context.Racing.GetActiveRace().Title);
    const std::optional<std::string>& goal = Context.Data.RaceConfig.GoalText;
    // A race without a goal hides the whole panel, and the text is then left untouched.
    Child("GoalPanel")->SetColor(goal ? Colors::White : Colors::Invisible);
    if (goal)
        Child("GoalText")->SetText(*goal);
    SlideIn(0, Context.SafeFrameOffsetX);
    OnKeys(Context.MenuSystem.Keys.ProceedButtons, [this] { StartRace(); });
}

void HUD_CutsceneBars::HideMenu() {
    Main->SetColor(Colors::Invisible);
}

void HUD_CutsceneBars::StartRace() {
    Menu->SetColor(Colors::Invisible);
    HideMenu();
    // Without a race mission only the bars disappear.
    if (BaseMission* race = Context.Racing.GetRaceMission())
        race->StartRace();
}

HUD_CutsceneFinished::HUD_CutsceneFinished(ScreenContext& context) : BarsOverlay(context, "press_fire_to_proceed") {
    StartAs(Menu, Colors::White, 10);
    SetTitle(Engine.Translate(Context.Racing.GetActiveRace().Title));
    SetSubTitle(Engine.Translate("menuname_finished"));
    Child("GoalPanel")->SetColor(Colors::White);
    Hide(Child("NewTrackRecord"));
    Child("Buttons")->Clear();
    // The constructor does not wait for this. The overlay exists at once, but slides in and
    // listens only when `Appear` gets that far.
    Engine.GameThread.Run(Lifetime, [this] { return Appear(); });
}

Thread HUD_CutsceneFinished::Appear() {
    // A race can end under a pause screen. The bars wait for that to go, and never hear the key that closes it.
    while (Context.MenuSystem.ActiveMenu)
        co_await Wait(0);
    SlideIn(16, 80);
    // Set after the wait, so clicks meant for a menu above the bars do not count.
    Main->SetClickedFunc(
        Lifetime.Guard([this](Point) { Engine.GameThread.Spawn(Lifetime, [this] { return AnswerClick(); }); }));
    OnKeys(Context.MenuSystem.Keys.SelectButtons, [this] {
        Engine.Print("Finish overlay: select key");
        GotoNextMenu();
    });
}

Thread HUD_CutsceneFinished::AnswerClick() {
    co_await Wait(SecondsAfterClick);
    // Asked again after the pause, because a key may have moved things on in the meantime.
    if (TakesInput()) {
        Engine.Print("Finish overlay: click");
        GotoNextMenu();
    }
}

// The panel is hidden by the constructor, and shows only if this is called.
void HUD_CutsceneFinished::ShowNewTrackRecord(std::string_view oldRecord, std::string_view newRecord) {
    const ItemRef panel = Child("NewTrackRecord");
    Show(panel);
    panel->GetChild("OldTrackRecordTime")->SetText(oldRecord);
    panel->GetChild("NewTrackRecordTime")->SetText(newRecord);
}

void HUD_CutsceneFinished::GotoNextMenu() {
    // Fills in missing times and points before the result screen opens.
    if (BaseMission* race = Context.Racing.GetRaceMission())
        CompleteResults(*race);
    Main->SetColor(Colors::Invisible);
    Context.Racing.CutsceneBars = nullptr;

    Engine.Print("UnlockPopups total: " + std::to_string(Context.Data.UnlockPopups.size()));
    // A waiting unlock notice is shown first and is given the result screen as its target. Without
    // one, the result screen opens directly.
    if (const auto notice = UnlockMenu::TakeNotice(Context.Data))
        UnlockMenu::Open(Context, Screens::RaceResultScreen, *notice);
    else
        Context.Open(Screens::RaceResultScreen);
}

} // namespace Korvane
