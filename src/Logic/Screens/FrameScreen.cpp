/*
 * Sets up the shared frame of a screen and keeps its entries in one list, Items. The constructor
 * sizes the frame, shows the title and hooks up the select keys; a derived constructor then adds
 * entries and flies them in. Adding an entry records its panel in EntryPanels, where the fly-in
 * looks it up to find the panel's entries. Entries of one panel must therefore be added one after
 * another, before the fly-in.
 */
#include "Logic/Screens/FrameScreen.h"

#include "Logic/Menu/Elements/AudioSwitch.h"

namespace Korvane {
namespace {

constexpr float StripWidth = 1366;
constexpr float StripTop = 250;
constexpr float TitleLine = 0.7f; ///< The height within the title that sits on the middle of its bar.

void ScrollStrip(const ItemRef& strip, float startX) {
    strip->SetPosData({startX, StripTop});
    strip->SetPosData({startX + StripWidth, StripTop}, {.Speed = 0.02f, .Kind = Interpolation::Linear, .Loop = true});
}

} // namespace

FrameScreen::FrameScreen(ScreenContext& context, const ScreenClass& screenClass, const ScreenClass* previous,
                         const FrameOptions& options)
    : BasicScreen(context, screenClass, previous, options.Exit),
      Items(*this, options.Keys == ListKeys::UpDown ? MenuSystem.Keys.UpButtons : MenuSystem.Keys.LeftButtons,
            options.Keys == ListKeys::UpDown ? MenuSystem.Keys.DownButtons : MenuSystem.Keys.RightButtons) {
    const Size screen{Context.ScreenWidth, Context.ScreenHeight};
    if (options.SizesMain)
        Main->SetSize(screen);
    SafeFrame->SetSize(options.FillsScreen ? screen : Size{Context.SafeFrameWidth, Context.SafeFrameHeight});
    Show(Main);
    if (options.Title != TitleStrip::None)
        ShowTitle(options.Title);
    // The virtual call is made when a key comes, so a derived screen's override is the one that
    // runs.
    OnKeys(MenuSystem.Keys.SelectButtons, [this] { OnSelectKey(); });
}

void FrameScreen::ShowTitle(TitleStrip strip) {
    const ItemRef flash = Child("NameMenuFlash");
    if (strip == TitleStrip::AfterPrevious && PreviousMenu && !PreviousMenu->TitleKey.empty())
        flash->SetText(Context.GetTitle(*PreviousMenu));
    Show(flash);
    FadeAway(flash);

    const ItemRef title = Child("NameMenu");
    Hide(title);
    FadeTo(title, Colors::White, 2);
    // The title starts with its left edge on the parent's right edge and ends with its right edge
    // there, so one 300 wide slides 300 to the left.
    title->SetPosData({.Item = {Anchor::Left, TitleLine}, .Parent = Anchors::CenterRight});
    title->SetPosDataTween({.Item = {Anchor::Right, TitleLine}, .Parent = Anchors::CenterRight},
                           {.Curve = EASE_OUT_ELASTIC, .Amplitude = 5, .Period = 9});
}

// If nothing is selected, or the selected entry has no release action, the key falls to
// DefaultButton; while that is null, the key does nothing.
void FrameScreen::OnSelectKey() {
    const MenuElement* selection = Items.GetSelection();
    if (const MenuElement* entry = selection && selection->OnReleased ? selection : DefaultButton)
        entry->Release();
}

void FrameScreen::PassSidewaysKeysToSelection() {
    const auto pass = [this](const KeyList& keys, bool (ListEntry::*move)()) {
        const auto moveSelection = [this, move] {
            if (MenuElement* selection = Items.GetSelection())
                (selection->*move)();
        };
        OnKeys(keys, moveSelection, ListenerType::TimedDown);
    };
    pass(MenuSystem.Keys.LeftButtons, &ListEntry::Left);
    pass(MenuSystem.Keys.RightButtons, &ListEntry::Right);
}

void FrameScreen::ScrollBackground() {
    if (!Engine.Host.System.IsSlowDevice())
        ScrollBackgroundOnAnyDevice();
}

// The first strip runs from -1366 to 0 and the second from 0 to 1366. The first ends where the
// second began, so the jump back goes unseen as long as both show the same picture.
void FrameScreen::ScrollBackgroundOnAnyDevice() {
    ScrollStrip(Child("BackGroundAnimation"), -StripWidth);
    ScrollStrip(Child("BackGroundAnimation2"), 0);
}

ItemRef FrameScreen::EntryPanel(std::string_view name) {
    if (const auto known = EntryPanels.find(name); known != EntryPanels.end())
        return known->second;
    const ItemRef panel = Child(name);
    // Done only on the first request; clearing again would throw out the entries already added to
    // the panel.
    panel->Clear();
    EntryPanels.emplace(name, panel);
    return panel;
}

MenuElements::Label& FrameScreen::AddButton(std::string_view key, Action action, std::string_view panel,
                                            EntryTemplate entry) {
    auto& button = Add<MenuElements::Label>(panel, entry, key);
    button.OnReleased = std::move(action);
    return button;
}

// The target is held by address, so it must outlive the button, as the static records in Screens
// do.
MenuElements::Label& FrameScreen::AddButton(std::string_view key, const ScreenClass& target) {
    return AddButton(key, [this, &target] { Goto(target); });
}

MenuElements::Label& FrameScreen::AddProceedButton(std::string_view key, Action action) {
    return AddButton(key, std::move(action), "ProceedButton", Templates::Proceed);
}

MenuElements::Label& FrameScreen::AddBackButton(Action action, EntryTemplate entry) {
    // The keys take their copy first; after the move below, the action may be empty.
    OnKeys(MenuSystem.Keys.BackButtons, action);
    return AddButton("button_back", std::move(action), "BackButton", entry);
}

MenuElements::Label& FrameScreen::AddBackButton(const ScreenClass& target, EntryTemplate entry) {
    return AddBackButton([this, &target] { Goto(target); }, entry);
}

MenuElement& FrameScreen::AddAudioSwitch() {
    auto& audioSwitch = Add<AudioSwitch>("AudioButton", Templates::AudioSwitch);
    audioSwitch.Init();
    audioSwitch.OnReleased = [&audioSwitch] { audioSwitch.Toggle(); };
    return audioSwitch;
}

void FrameScreen::FlyIn(const FlyInOptions& options) {
    const float margin = Context.SafeFrameOffsetX;
    const Placement corner{.Item = Anchors::BottomRight, .Parent = Anchors::BottomRight};
    const Point gap{-options.ButtonOffset, 0};
    // With a safe frame offset of 40, the back button's right edge starts 40 left of its panel and
    // ends on the panel's right edge. The proceed button's left edge starts 40 right of its panel.
    FlyIn("BackButton", {-margin, 0, Anchors::BottomRight, Anchors::BottomLeft}, corner, gap);
    FlyIn("ProceedButton", {margin, 0, Anchors::BottomLeft, Anchors::BottomRight}, corner, gap);
    FlyInStaircase("Items", options);
}

void FrameScreen::FlyInStaircase(std::string_view panel, const FlyInOptions& options) {
    const Point onPanel{Anchor::Left, options.PanelAlignY};
    FlyIn(panel, {-Context.SafeFrameOffsetX, options.Offset.Y, Anchors::CenterRight, onPanel},
          {options.Offset.X, options.Offset.Y, Anchors::CenterLeft, onPanel},
          {-options.ButtonOffset, options.ButtonSpace});
}

void FrameScreen::FlyIn(std::string_view panel, Placement from, Placement to, Point gap) {
    const auto known = EntryPanels.find(panel);
    // Lets the general FlyIn name panels that a screen has not filled.
    if (known == EntryPanels.end())
        return;
    const auto isInPanel = [&](const auto& entry) { return entry->Panel == known->second; };
    const auto first = std::ranges::find_if(Items.Items, isInPanel);
    // Takes the first unbroken run. With a back button followed by four buttons in "Items", the
    // run for "Items" has Start 1 and End 5, one past its last entry.
    const auto end = std::find_if_not(first, Items.Items.end(), isInPanel);

    const auto formatAt = [&](Placement place) {
        return ListFormat{.Offset = {place.X, place.Y},
                          .Gap = gap,
                          .ItemAnchor = place.Item,
                          .ParentAnchor = place.Parent,
                          .Start = static_cast<int>(first - Items.Items.begin()),
                          .End = static_cast<int>(end - Items.Items.begin())};
    };
    Items.Format(formatAt(from));
    Items.FormatTween(formatAt(to));
}

} // namespace Korvane
