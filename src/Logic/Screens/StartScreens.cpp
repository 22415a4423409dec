#include "Logic/Screens/BasicScreen.h"

namespace Korvane {
namespace {

constexpr float CrossFadeRate = 0.5f;
constexpr double SecondsOfLogo = 5;
constexpr double SecondsToTitle = 3;

/// A screen before the main menu. It hands no title on.
class StartScreen : public BasicScreen {
public:
    void Goto(const ScreenClass& target) override { HandOver(target, nullptr); }

protected:
    StartScreen(ScreenContext& context, const ScreenClass& screenClass, const ScreenClass* previous)
        : BasicScreen(context, screenClass, previous) {
        ShowDirt();
    }

    void ComeOutOfBlack() {
        FadeScreen->SetColorImmediate(Colors::Black);
        FadeTo(FadeScreen, Colors::Invisibleblack, CrossFadeRate);
    }

    const ItemRef FadeScreen = Child("FadeScreen");
};

/// The logo, which cannot be skipped.
class LogoMenu final : public StartScreen {
public:
    LogoMenu(ScreenContext& context, const ScreenClass* previous) : StartScreen(context, Screens::LogoMenu, previous) {
        Later([this] { return Play(); });
    }

private:
    Thread Play() {
        ComeOutOfBlack();
        co_await Wait(SecondsOfLogo);
        FadeTo(FadeScreen, Colors::Black, CrossFadeRate);
        co_await Wait(SecondsToTitle);
        Goto(Screens::IntroMenu);
    }
};

/// The title screen, which waits for a proceed key.
class IntroMenu final : public StartScreen {
public:
    IntroMenu(ScreenContext& context, const ScreenClass* previous)
        : StartScreen(context, Screens::IntroMenu, previous) {
        ShowWithEasedFade();
        Child("IntroText")->SetColorData({1, 1, 1, 0.5f}, {.Speed = 1, .Kind = Interpolation::FullSine, .Loop = true});
        // The logo ends in black, and no frame of the title may show before that lifts.
        FadeScreen->SetColorImmediate(Engine.Options.ShowIntroLogo ? Colors::Black : Colors::Invisibleblack);
        Later([this] { Begin(); });
    }

private:
    void Begin() {
        if (Engine.Options.ShowIntroLogo)
            ComeOutOfBlack();
        OnKeys(MenuSystem.Keys.ProceedButtons, [this] { LeaveLater([this] { Proceed(); }); });
    }

    void Proceed() {
        Engine.Host.Layouts.ClearMenuStack();
        Goto(Screens::MainMenu);
    }
};

} // namespace

const ScreenClass Screens::LogoMenu{"LogoMenu", "", Build<Korvane::LogoMenu>};
const ScreenClass Screens::IntroMenu{"IntroMenu", "", Build<Korvane::IntroMenu>};

} // namespace Korvane
