/*
 * Runs a timed picture show that a button can cut short, then loads the game. Play goes through
 * the timeline, while Skip, started by a key, waits until input is enabled. Both end in LoadGame,
 * which lets only the first of them start FadeAndLoad.
 */
#include "Logic/Extras/Wii/WiiScreens.h"
#include "Logic/Screens/BasicScreen.h"

namespace Korvane {
namespace {

constexpr float FadeRate = 2;
// The whole show takes 90 + 240 + 3 * 300 = 1230 ticks, or 20.5 seconds at 60 a second.
constexpr int TicksBeforeInput = 90;
constexpr int TicksToSecondPicture = 240;
constexpr int TicksOfPicture = 300;
constexpr int TicksInBlack = 36;

constexpr int RemoteCount = 4;
constexpr const char* RemoteButtons[] = {"LEFT", "RIGHT", "DOWN", "UP", "A", "B", "PLUS", "MINUS", "1", "2"};

// Gives 41 names: the space bar and ten buttons for each of four remotes, from "QVK_WII0_LEFT" to
// "QVK_WII3_2".
std::vector<std::string> ListSkippingKeys() {
    std::vector<std::string> keys{"QVK_SPACE"};
    for (int remote = 0; remote < RemoteCount; ++remote) {
        for (const char* button : RemoteButtons)
            keys.push_back("QVK_WII" + std::to_string(remote) + '_' + button);
    }
    return keys;
}

/// Two pictures in turn, for about twenty seconds or until a button is pressed.
class StrapReminder final : public BasicScreen {
public:
    StrapReminder(ScreenContext& context, const ScreenClass* previous);

private:
    void ShowPicture(const ItemRef& item, std::string_view name);
    Thread Play();
    Thread Skip();
    void LoadGame();
    Thread FadeAndLoad();

    const ItemRef Logo1 = Child("Logo1");
    const ItemRef Logo2 = Child("Logo2");
    const ItemRef FadeScreen = Child("FadeScreen");
    KeyListenerGroup Listeners;
    bool InputEnabled = false;
    bool LoadGameStarted = false;
};

StrapReminder::StrapReminder(ScreenContext& context, const ScreenClass* previous)
    : BasicScreen(context, Screens::StrapReminder, previous) {
    // These two stay in force until FadeAndLoad sets the virtual resolution from the video's.
    Engine.Host.Settings.Var("VirtualRTx", Resolutions::Wii.Pixels.Width);
    Engine.Host.Settings.Var("VirtualRTy", Resolutions::Wii.Pixels.Height);
    ShowPicture(Logo1, "strapA_");
    ShowPicture(Logo2, "strapB_");
    Engine.PhysicsThread.Spawn(Lifetime, [this] { return Play(); });

    const std::vector<std::string> keys = ListSkippingKeys();
    Listeners = Engine.Keys.AddKeyListeners(Lifetime, KeyList(keys.begin(), keys.end()), ListenerType::Down, [this] {
        Engine.PhysicsThread.Spawn(Lifetime, [this] { return Skip(); });
    });
}

void StrapReminder::ShowPicture(const ItemRef& item, std::string_view name) {
    // The system language is part of the file name: "en" would give "strapA_en.QVT".
    const std::string language = Engine.Host.System.GetSystemLanguage();
    item->SetImage(Engine.Host.Video.Texture("Menu\\Images\\Wii\\EU\\" + std::string(name) + language + ".QVT"));
}

Thread StrapReminder::Play() {
    FadeTo(FadeScreen, Colors::Invisibleblack, FadeRate);
    co_await Wait(TicksBeforeInput);
    // From here on a waiting Skip gets through.
    InputEnabled = true;
    co_await Wait(TicksToSecondPicture);
    FadeTo(Logo2, Colors::White, FadeRate);
    co_await Wait(TicksOfPicture);
    // Logo1 is not hidden at any point, so taking Logo2 away brings it back. Logo2 therefore has
    // to lie on top.
    Logo2->SetColor(Colors::Invisible);
    co_await Wait(TicksOfPicture);
    Logo2->SetColor(Colors::White);
    co_await Wait(TicksOfPicture);
    Engine.Keys.DelKeyListeners(Listeners);
    LoadGame();
}

/// A press that comes early is kept until input is enabled.
Thread StrapReminder::Skip() {
    // Removed before the wait, or each further press during it would start another Skip.
    Engine.Keys.DelKeyListeners(Listeners);
    while (!InputEnabled)
        co_await Wait(1);
    LoadGame();
}

void StrapReminder::LoadGame() {
    // Play and Skip can both get here, for instance when a press comes near the end. The flag
    // keeps the second from starting another fade.
    if (!std::exchange(LoadGameStarted, true))
        Engine.PhysicsThread.Run(Lifetime, [this] { return FadeAndLoad(); });
}

Thread StrapReminder::FadeAndLoad() {
    FadeTo(FadeScreen, Colors::Black, FadeRate);
    co_await Wait(TicksInBlack);
    Later([this] {
        // Set before loading, so that what follows no longer runs at the resolution chosen for the
        // pictures.
        SetVirtualRT(Engine.Host.Settings, Engine.Host.Video.GetResolution());
        Context.LoadGame();
    });
}

} // namespace

const ScreenClass Screens::StrapReminder{"StrapReminder", "", Build<Korvane::StrapReminder>};

} // namespace Korvane
