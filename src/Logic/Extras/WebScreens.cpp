/*
 * Builds two pages from a shared base, which turns a setting into a button that opens a web page.
 * A page adds its links and ends with AddNoButton, which lays out the whole row and also binds the
 * back keys to the main menu.
 */
#include "Logic/Extras/ExtraScreenClasses.h"
#include "Logic/Screens/FrameScreen.h"

namespace Korvane {
namespace {

/// A page with a row of buttons that open web pages, and a last one that leads back.
class WebScreen : public FrameScreen {
protected:
    WebScreen(ScreenContext& context, const ScreenClass& screenClass)
        : FrameScreen(
              context, screenClass, nullptr,
              {.Title = TitleStrip::None, .Keys = ListKeys::LeftRight, .Exit = Hiding::ByFade, .FillsScreen = true}) {
        ShowWithEasedFade();
    }

    /// The setting holds the page's address.
    MenuElement& AddLink(std::string_view key, std::string_view panel, std::string_view setting) {
        // The lambda keeps only a view of the setting's name, so the text must outlive the button.
        // The callers pass literals.
        return AddButton(
            key, [this, setting] { OpenPage(setting); }, panel, Templates::Back);
    }

    /// Ends the row.
    MenuElement& AddNoButton(std::string_view key) {
        const Action leave = [this] { Goto(Screens::MainMenu); };
        OnKeys(MenuSystem.Keys.BackButtons, leave);
        auto& button = AddButton(key, leave, "NoButton", Templates::Proceed);
        // Formatting waits for the last button; a link added afterwards would not be part of this
        // layout.
        Items.Format({.ItemAnchor = Anchors::BottomCenter, .ParentAnchor = Anchors::BottomCenter});
        return button;
    }

private:
    void OpenPage(std::string_view setting) const {
        SystemService& system = Engine.Host.System;
        // The address is read at the press, so a change to the setting after the page was built
        // still counts.
        system.OpenWebsite(Engine.Host.Settings.GetVar(setting));
        // On Windows the game quits once the page has been requested; elsewhere it keeps running.
        if (system.Win32())
            system.Exit();
    }
};

class WebsiteMenu final : public WebScreen {
public:
    WebsiteMenu(ScreenContext& context, const ScreenClass*) : WebScreen(context, Screens::WebsiteMenu) {
        Engine.Print("SafeFrameWidth " + ToText(Context.SafeFrameWidth));
        Engine.Print("ScreenWidth " + ToText(Context.ScreenWidth));
        AddLink("button_korvane_website", "YesButton", "KorvaneWebsite");
        AddLink("button_dod_website", "Yes2Button", "DodWebsite");
        // Starts on the way back, so confirming at once opens no page.
        Items.SetSelection(AddNoButton("button_back"));
    }
};

class SubscribeMenu final : public WebScreen {
public:
    SubscribeMenu(ScreenContext& context, const ScreenClass*) : WebScreen(context, Screens::SubscribeMenu) {
        // Unlike the other page, this one starts on its link.
        Items.SetSelection(AddLink("button_yes", "YesButton", "SubscriptionPage"));
        AddNoButton("button_no");
    }
};

} // namespace

const ScreenClass Screens::WebsiteMenu{"WebsiteMenu", "menu_websitemenu", Build<Korvane::WebsiteMenu>};
const ScreenClass Screens::SubscribeMenu{"SubscribeMenu", "", Build<Korvane::SubscribeMenu>};

} // namespace Korvane
