/*
 * Builds the top menu: two buttons lead to other screens, one opens a web page, and a switch works
 * the sound. Entries are added and selected first and flown in last.
 */
#include "Logic/Screens/FrameScreen.h"

namespace Korvane {
namespace {

class MainMenu final : public FrameScreen {
public:
    MainMenu(ScreenContext& context, const ScreenClass* previous);

private:
    void OpenSocialPage() const;
};

MainMenu::MainMenu(ScreenContext& context, const ScreenClass* previous)
    : FrameScreen(context, Screens::MainMenu, previous, {.Title = TitleStrip::Own, .SizesMain = true}) {
    ScrollBackground();
    auto& singlePlayer = AddButton("menu_singleplayer", Screens::GameModeSelect);
    AddButton("menu_extras", Screens::ControlsMenu);
    AddProceedButton("menu_likeus", [this] { Later([this] { OpenSocialPage(); }); });
    AddAudioSwitch();
    Items.SetSelection(singlePlayer);

    const FlyInOptions stairs{.ButtonSpace = Context.IsSmallScreen() ? 20.0f : 30.0f};
    FlyInStaircase("Items", stairs);
    // Comes in from the right at the height set for the stairs: its left edge moves from beyond
    // the panel's right edge to the panel's left edge.
    FlyIn("ProceedButton", {Context.SafeFrameOffsetX, 0, Anchors::CenterLeft, {Anchor::Right, stairs.PanelAlignY}},
          {0, 0, Anchors::CenterLeft, {Anchor::Left, stairs.PanelAlignY}});
}

// The two mobile platforms share one setting and Windows has its own; on others the button does
// nothing.
void MainMenu::OpenSocialPage() const {
    const HostServices& host = Engine.Host;
    switch (host.System.GetPlatform()) {
    case Platform::Win32: return host.System.OpenWebsite(host.Settings.GetVar("SocialPage"));
    case Platform::Android:
    case Platform::IOS: return host.System.OpenWebsite(host.Settings.GetVar("SocialPageMobile"));
    default: return;
    }
}

} // namespace

const ScreenClass Screens::MainMenu{"MainMenu", "menu_mainmenu", Build<Korvane::MainMenu>};

} // namespace Korvane
