#include "Logic/Online/Lobby_Connecting.h"

#include "Logic/Missions/Races.h"
#include "Logic/Screens/FrameScreen.h"
#include "Logic/Screens/RaceExits.h"

namespace Korvane {
namespace {

class Lobby_Connecting final : public FrameScreen {
public:
    Lobby_Connecting(ScreenContext& context, const ScreenClass* previous)
        : FrameScreen(context, Screens::Lobby_Connecting, previous) {
        ScrollBackground();
        Child("Waiting")->SetColorData({1, 1, 1, 0.2f}, {.Speed = 0.7f, .Kind = Interpolation::FullSine, .Loop = true});
        Items.SetSelection(AddBackButton([this] { Back(); }));
        FlyIn();
    }

private:
    /// An invitation may have come in the middle of a race, which must not go on behind the menus.
    void Back() {
        if (!Racing.GetRaceMission())
            return Goto(Screens::MainMenu);
        BeginLeaving();
        LeaveRace(Context, [](ScreenContext& context) { context.Open(Screens::MainMenu); });
    }
};

} // namespace

const ScreenClass Screens::Lobby_Connecting{"Lobby_Connecting", "menu_lobby_connecting",
                                            Build<Korvane::Lobby_Connecting>};

} // namespace Korvane
