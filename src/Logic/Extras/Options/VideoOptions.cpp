/*
 * Shows one button for each video row, then a reset entry and a back button, and writes changes
 * straight into the settings. The display mode is the exception: a step changes only
 * "InternalVideoMode", and Update copies it to "VideoMode" once the countdown has run out. The
 * index of an entry in Items doubles as the index into Rows, so the rows must be added first and
 * in order.
 */
#include "Logic/Extras/Options/VideoOptions.h"

#include "Logic/Engine/VideoPresets.h"
#include "Logic/Extras/ExtraScreenClasses.h"
#include "Logic/Extras/OlderTitle.h"
#include "Logic/Utils/Lists.h"

namespace Korvane {
namespace {

constexpr double SecondsPending = 5;
/// Lower than a button, so that all rows fit the screen.
constexpr Size RowSize{440, 46};
constexpr float RowGap = 6;

} // namespace

VideoOptions::VideoOptions(ScreenContext& context, const VideoRows& rows)
    : FrameScreen(context, Screens::VideoOptions, nullptr, {.Title = TitleStrip::None, .Exit = Hiding::ByFade}),
      Rows(rows.Rows) {
    ShowDirt();
    StartAs(Main, Colors::White, 10);
    // Pending and actual mode start out equal, so opening the screen starts no countdown.
    Settings.Var("InternalVideoMode", Settings.GetVar("VideoMode"));

    for (const VideoRow& row : Rows)
        AddRow(row.Name);
    AddRow("menu_ResetToDefault");
    AddButton(
        "button_back", [this] { Goto(Screens::OptionsMenu); }, "BackButton", Templates::Button.AtAnySize());

    SlideTitleIn(Child("NameMenu"));
    FlyIn("Items", {-600, 0}, {100, 0}, {0, RowGap});
    FlyIn("BackButton", {300, 0}, {25, 0});
}

void VideoOptions::AddRow(std::string_view key) {
    AddButton(key, {}, "Items", Templates::Button.AtAnySize()).Item->SetSize(RowSize);
}

// A new pending mode starts the timer at 5, and another change starts it afresh. With frames of
// 0.5 seconds the tenth brings it to 0 and the eleventh, below 0, applies the mode. Stepping back
// to the current mode cancels the countdown.
void VideoOptions::Update(double elapsedTime) {
    const std::string pending = Settings.GetVar("InternalVideoMode");
    if (pending == Settings.GetVar("VideoMode")) {
        VideoModeTimer.reset();
        return;
    }
    if (!VideoModeTimer || pending != CachedVideoMode) {
        VideoModeTimer = SecondsPending;
        CachedVideoMode = pending;
    }
    *VideoModeTimer -= elapsedTime;
    if (*VideoModeTimer < 0)
        ApplyPendingMode();
}

void VideoOptions::ApplyPendingMode() {
    VideoModeTimer.reset();
    Settings.Var("VideoMode", Settings.GetVar("InternalVideoMode"));
}

void VideoOptions::StepRow(int direction) {
    // Turns away an empty selection as well as the reset and back entries, whose indices lie past
    // the rows.
    if (!HasIndex(Rows, Items.Active.value_or(-1)))
        return;
    const VideoRow& row = Rows[*Items.Active];
    row.Step(Settings, direction);
    if (row.Effect == PresetEffect::Applies)
        SetVideoOptions(Engine);
    else if (row.Effect == PresetEffect::Leaves)
        Settings.Var("VideoPreset", UserDefinedPreset);
    Engine.PlaySound("Clicked.wav");
}

void VideoOptions::Back() {
    // Leaving cuts a running countdown short and applies the mode at once.
    if (VideoModeTimer)
        ApplyPendingMode();
    Engine.FocusMute.ConfigSave();
    Goto(Screens::OptionsMenu);
    Engine.PlaySound("Clicked.wav");
}

void VideoOptions::Proceed() {
    // With 12 rows, the reset entry has index 12. Every other selection, even a row, counts as
    // going back.
    const bool onResetEntry = Items.Active == std::ssize(Rows);
    if (!onResetEntry)
        return Back();
    Engine.PlaySound("Clicked.wav");
    DefaultVideoOptions(Engine);
}

} // namespace Korvane
