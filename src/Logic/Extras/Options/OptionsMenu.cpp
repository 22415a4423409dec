/*
 * Builds two menus: a short options list, and the audio screen it leads to, with one slider for
 * each volume. Both lay out their entries with the same staircase. The audio screen saves the
 * configuration on its way out through Goto and has its own ways of showing and hiding its panel
 * and title bar.
 */
#include "Logic/Extras/ExtraScreenClasses.h"
#include "Logic/Menu/Elements/MenuSlider.h"
#include "Logic/Screens/FrameScreen.h"

namespace Korvane {
namespace {

constexpr FlyInOptions Stairs{.Offset = {42, 0}};
constexpr SliderRange Volumes{.Precision = 0.05};

class OptionsMenu final : public FrameScreen {
public:
    OptionsMenu(ScreenContext& context, const ScreenClass* previous)
        : FrameScreen(context, Screens::OptionsMenu, previous) {
        ScrollBackgroundOnAnyDevice();
        AddBackButton(Screens::MainMenu);
        Items.SetSelection(AddButton("menu_options_audio", Screens::AudioOptions));
        AddButton("menu_extras_credits", Screens::ExtrasCredits);
        FlyIn(Stairs);
    }
};

class AudioOptions final : public FrameScreen {
public:
    AudioOptions(ScreenContext& context, const ScreenClass* previous);

    void Goto(const ScreenClass& target) override;
    void ShowMenu() override { Main->SetColorData(Colors::White, {2, Interpolation::Sine}); }
    void HideMenu() override;
    void ShowBackground() const { ShowTitleBar(true); }
    void HideBackground() const { ShowTitleBar(false); }

private:
    MenuElement& AddVolume(std::string_view key, std::string_view setting);
    void ShowTitleBar(bool shown) const;
};

AudioOptions::AudioOptions(ScreenContext& context, const ScreenClass* previous)
    : FrameScreen(context, Screens::AudioOptions, previous, {.Exit = Hiding::ByFade}) {
    ScrollBackgroundOnAnyDevice();
    // Without a previous screen there is nothing to return to, so the options menu serves as the
    // way back.
    AddBackButton(previous ? *previous : Screens::OptionsMenu);
    Items.SetSelection(AddVolume("menu_fxvolume", "fxvolume"));
    AddVolume("menu_musicvolume", "musicvolume");
    FlyIn(Stairs);
    PassSidewaysKeysToSelection();
    ShowBackground();
    // This virtual call is made during construction and reaches this class's own ShowMenu, as the
    // class is final and its base is already built.
    ShowMenu();
}

void AudioOptions::Goto(const ScreenClass& target) {
    // Saving comes before the base class starts to leave, so it happens whichever target is
    // chosen.
    Engine.FocusMute.ConfigSave();
    FrameScreen::Goto(target);
}

void AudioOptions::HideMenu() {
    FadeAway(Main);
    // The entries' right edge goes to the panel's left edge and then further left by the safe
    // frame, which carries them out of view while the panel fades.
    Items.FormatTween({.Offset = {-Context.SafeFrameOffsetX, 0},
                       .ItemAnchor = Anchors::CenterRight,
                       .ParentAnchor = Point{Anchor::Left, Stairs.PanelAlignY}});
}

MenuElement& AudioOptions::AddVolume(std::string_view key, std::string_view setting) {
    return Add<MenuElements::MenuSlider>("Items", Templates::Slider, key, setting, Volumes);
}

void AudioOptions::ShowTitleBar(bool shown) const {
    Show(Child("TitleBar_Background"), shown);
    Show(Child("TitleBar_Content"), shown);
}

} // namespace

// The qualified name is needed: after "Screens::" names are looked up in that namespace first,
// where a plain OptionsMenu would mean this constant and not the class.
const ScreenClass Screens::OptionsMenu{"OptionsMenu", "menu_options", Build<Korvane::OptionsMenu>};
const ScreenClass Screens::AudioOptions{"AudioOptions", "menu_options_audio", Build<Korvane::AudioOptions>};

} // namespace Korvane
