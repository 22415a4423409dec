/*
 * Shows a race's counters, times and short messages on an overlay that it owns. The public methods
 * set text and colour and leave later changes to small coroutines tied to Lifetime. These count
 * physics ticks, except for the screen flash, which waits on the input thread. The countdown,
 * checkpoint and knock-out messages keep a handle, so that a new message stops the old wait before
 * it starts its own.
 */
#include "Logic/Screens/HUD_Race.h"

#include "Logic/Game/GameData.h"
#include "Logic/Menu/Looks.h"
#include "Logic/Missions/Races.h"

namespace Korvane {
namespace {

constexpr Color MainTextColor{1, 0.8f, 0.2f, 1};
constexpr Motion Entrance{2, Interpolation::Sine};
/// The counters run so far off the screen's sides, and lie so far below its top.
constexpr Point CounterShift{16, 32};

/// A steady fade, counted in race time so that a pause holds the number where it is. The next number comes as
/// the last one has gone.
constexpr float CountdownFadeRate = 1;
constexpr int CheckpointTicks = 30;
constexpr int MessageTicks = 2 * TicksPerSecond;
constexpr int TextsToPickFrom = 5;

std::string OutOf(int number, int total) {
    return std::to_string(number) + '/' + std::to_string(total);
}

/// Shows the item, and lets it fade for a second.
void PopUp(const ItemRef& item) {
    Show(item);
    FadeTo(item, Colors::Invisible, 1);
}

} // namespace

// The prefix PlayerLap, for example, gives PlayerLapPanel, PlayerLapLabel, PlayerLapText and
// PlayerLapTextFlash.
HUD_Race::Counter::Counter(const ItemRef& hud, const std::string& prefix)
    : Panel(hud->GetChild(prefix + "Panel")), Label(hud->GetChild(prefix + "Label")),
      Text(hud->GetChild(prefix + "Text")), TextFlash(hud->GetChild(prefix + "TextFlash")) {}

// TextFlash is left as it is here, though Hide takes it away too.
void HUD_Race::Counter::Show() const {
    for (const ItemRef& item : {Label, Text})
        Korvane::Show(item);
}

void HUD_Race::Counter::Hide() const {
    for (const ItemRef& item : {Label, Text, TextFlash})
        Korvane::Hide(item);
}

void HUD_Race::Counter::SetText(std::string_view text) const {
    Text->SetText(text);
    TextFlash->SetText(text);
}

HUD_Race::HUD_Race(ScreenContext& context, BaseMission* mission, RacePlayer* player)
    : Context(context), Engine(context.Engine), Stack(Engine.Host.Layouts.CreateHud("HUD\\race.qvMenu")),
      Touch(context, Menu, mission) {
    Player = player;
    StartAs(Menu, Colors::White, 10);
    for (const ItemRef& message : {WrongWay, CheckPoint, NewLapRecord})
        Hide(message);
    if (Context.Data.ActiveGameMode == &Context.Data.KnockOut)
        Laps.Label->SetText("KNOCKOUTS");
    // Starts from hidden, so that ShowHUD fades the HUD in.
    HideHUD(true);
    ShowHUD();
}

void HUD_Race::Refresh() {
    Destroy();
    // The assignment may release the last hold on this object, so no member may be used after it.
    Context.Racing.HUD = std::make_shared<HUD_Race>(Context, nullptr, nullptr);
}

// Each form works on its own item, so what HideHUD did with onlyBackground is undone only by
// passing the same here.
void HUD_Race::ShowHUD(bool onlyBackground) {
    if (onlyBackground)
        return FadeTo(SafeFrame, Colors::White, 3);
    Hud->SetColorData(Colors::White, Entrance);
    Laps.Panel->SetPosData({-CounterShift.X, CounterShift.Y, Anchors::TopLeft, Anchors::TopLeft}, Entrance);
    Place.Panel->SetPosData({CounterShift.X, CounterShift.Y, Anchors::TopRight, Anchors::TopRight}, Entrance);
}

// When onlyBackground is set, force has no effect.
void HUD_Race::HideHUD(bool force, bool onlyBackground) {
    if (onlyBackground)
        FadeTo(SafeFrame, Colors::Invisible, 3);
    else if (force)
        Hide(Hud);
    else
        Hud->SetColor(Colors::Invisible);
}

void HUD_Race::ShowCountdown(std::string_view text) {
    CountDown->SetText(text);
    Show(CountDown);
    CountDown->SetColorFade(FadeMode::Steady, CountdownFadeRate);
    // An older countdown still fading would set the alpha of the same item on each tick.
    Engine.PhysicsThread.Stop(CountDownThread);
    CountDownThread = Engine.PhysicsThread.Run(Lifetime, [this] { return FadeCountdown(); });
}

// Lowers the alpha by an equal part each tick. At a rate of 1 and, say, 60 ticks per second, tick
// 15 gives 0.75 and tick 60 exactly 0.
Thread HUD_Race::FadeCountdown() {
    const int ticks = static_cast<int>(TicksPerSecond / CountdownFadeRate);
    for (int tick = 1; tick <= ticks; ++tick) {
        co_await Wait(1);
        CountDown->SetAlpha(1 - static_cast<float>(tick) / static_cast<float>(ticks));
    }
}

void HUD_Race::ShowTimeBig() {
    TimePanel->SetColorData(MainTextColor, {1, Interpolation::Sine});
}

void HUD_Race::HideTimeBig() {
    TimePanel->SetColorData(Colors::Invisible, {0.1f, Interpolation::Sine});
}

void HUD_Race::SetRank(int rank, int totalPlayers, bool) {
    Place.SetText(OutOf(rank, totalPlayers));
}

void HUD_Race::SetLapCount(int lapCount, int totalLaps) {
    Laps.SetText(OutOf(lapCount, totalLaps));
}

void HUD_Race::SetLapRecord(std::string_view text) {
    Show(Child("Times"));
    Child("LapRecordTime")->SetText(text);
    Engine.Print("Showing laprecord " + std::string(text));
}

void HUD_Race::ShowLapRecord(std::string_view time) {
    // The view is copied into a string, as the caller's text may be gone by the time the thread
    // runs.
    Engine.PhysicsThread.Run(Lifetime, [this, time = std::string(time)] { return AnnounceLapRecord(time); });
}

Thread HUD_Race::AnnounceLapRecord(std::string time) {
    SetLapRecord(time);
    Show(NewLapRecord);
    co_await Wait(MessageTicks);
    FadeTo(NewLapRecord, Colors::Invisible, 5);
}

void HUD_Race::HideLapRecord() {
    Hide(NewLapRecord);
    // Blanks the text, but also shows the item "Times" as a side effect.
    SetLapRecord(" ");
    // A time attack shows the best lap as the small time.
    Hide(Child("LapRecordRow"));
    Child("LapTimeLabel")->SetText(Engine.Translate("hud_bestlap"));
}

void HUD_Race::ShowCheckpoint() {
    FadeTo(CheckPoint, Colors::White, 10);
    // A second checkpoint 20 ticks after the first moves the hiding from tick 30 to tick 50.
    RestartTimer(CheckPointThread, CheckpointTicks, &HUD_Race::HideCheckpoint);
}

void HUD_Race::HideCheckpoint() {
    FadeTo(CheckPoint, Colors::Invisible, 5);
}

// Has no timer: the message stays until HideWrongWay is called.
void HUD_Race::ShowWrongWay() {
    FadeTo(WrongWay, Colors::White, 10);
}

void HUD_Race::HideWrongWay() {
    FadeTo(WrongWay, Colors::Invisible, 20);
}

void HUD_Race::ShowHitMessage() {
    const ItemRef punchText = Child("Punch_Text");
    punchText->SetText(PickText("hud_punch"));
    PopUp(punchText);
}

void HUD_Race::ShowKnockedOutMessage(std::string_view name) {
    KnockedOutPanel->GetChild("KnockedOutPlayer")->SetText(name);
    Show(KnockedOutPanel);
    // A second knock-out replaces the name and gets its full two seconds.
    RestartTimer(KnockedOutThread, MessageTicks, &HUD_Race::HideKnockedOutMessage);
}

void HUD_Race::HideKnockedOutMessage() {
    FadeTo(KnockedOutPanel, Colors::Invisible, 5);
}

void HUD_Race::ShowScreenFlash(double duration) {
    Hide(ScreenFlash);
    FadeTo(ScreenFlash, Colors::White, 20);
    // Waits a tenth of the duration: a duration of 5 at, say, 60 ticks per second gives 30 ticks.
    Engine.InputThread.Run(Lifetime, [this, duration] { return EndScreenFlash(duration * TicksPerSecond / 10); });
}

Thread HUD_Race::EndScreenFlash(double ticks) {
    co_await Wait(ticks);
    PopUp(ScreenFlash);
}

// An empty override still counts as one; only a missing override picks a random text.
void HUD_Race::ShowPhotoMessage(const std::optional<std::string>& overrideMessage) {
    Caption.Play(overrideMessage ? *overrideMessage : PickText("hud_photo"));
}

// Joins the stem and a random number into a key, such as hud_photo3, so each stem needs a
// translation for every number in the range.
std::string HUD_Race::PickText(const std::string& stem) const {
    return Engine.Translate(stem + std::to_string(Engine.Random.Between(1, TextsToPickFrom)));
}

// The new handle is written back into the caller's field, where the next restart finds it. On a
// timer's first use, Stop gets a handle that has never run.
void HUD_Race::RestartTimer(SchedulerThread& timer, int ticks, void (HUD_Race::*hide)()) {
    Engine.PhysicsThread.Stop(timer);
    timer = Engine.PhysicsThread.Run(Lifetime, [this, ticks, hide] { return HideAfter(ticks, hide); });
}

Thread HUD_Race::HideAfter(int ticks, void (HUD_Race::*hide)()) {
    co_await Wait(ticks);
    (this->*hide)();
}

} // namespace Korvane
