/*
 * Turns touches on the race HUD into pause requests and riding keys. The constructor wires the two
 * pause areas, lays invisible key areas over the screen and spawns KeepInputMode. That thread
 * renews the input device and the mission's steering keys at every step, while the areas
 * themselves are laid out once. The key names are shared by both sides, so that a touched steering
 * area sends the key the mission listens for.
 */
#include "Logic/Screens/TouchControls.h"

#include "Logic/Engine/ScreenButton.h"
#include "Logic/Game/GameData.h"
#include "Logic/Menu/Looks.h"
#include "Logic/Missions/BaseMission.h"

namespace Korvane {
namespace {

constexpr std::string_view BrakeKey = "QVK_SCREENBUTTON_1";
constexpr std::string_view BoostKey = "QVK_SCREENBUTTON_2";
constexpr std::string_view SteerRightKey = "QVK_SCREENBUTTON_3";
constexpr std::string_view SteerLeftKey = "QVK_SCREENBUTTON_4";
constexpr std::string_view PunchKey = "QVK_SCREENBUTTON_5";

// 198.4 units, from which the places and sizes of the areas below are derived.
constexpr float ButtonSide = 128 * 1.55f;
/// The band along the top that is left to the pause and help buttons.
constexpr float TopBand = 100;
constexpr float WiderThanAnyScreen = 9999;

} // namespace

TouchControls::TouchControls(ScreenContext& context, const ItemRef& menu, BaseMission* mission)
    : Context(context), Engine(context.Engine), Menu(menu), Mission(mission) {
    const ItemRef wheel = Menu->GetChild("JoystickWheel");
    wheel->SetOffset({128, 128});
    wheel->SetRot(0);
    if (Engine.Host.Settings.GetVar("inputdevice0") == "xboxcontroller")
        Hide(Buttons);
    Engine.GameThread.Spawn(Lifetime, [this] { return KeepInputMode(); });

    AddPauseArea("IngameButtonArea", "IngameButtonLeft_OnHit", &BaseMission::ShowIngameMenu);
    AddPauseArea("IngameButtonAreaRight", "IngameButtonRight_OnHit", [this](BaseMission& race) {
        Engine.Print("^3ShowHelp!");
        race.ShowHelpMenu();
    });
    AddScreenButtons();
}

void TouchControls::AddPauseArea(std::string_view area, std::string_view highlight,
                                 std::function<void(BaseMission&)> open) {
    const ItemRef button = Menu->GetChild(area);
    const ItemRef glow = Menu->GetChild(highlight);
    // Pressing only lights the glow, and the race is opened for pausing on release. Leaving the
    // area puts the light out without opening anything. The items are captured by value, since
    // these callbacks outlive the function.
    button->SetClickedFunc(Lifetime.Guard([glow](Point) { FadeTo(glow, Colors::White, 10); }));
    button->SetDeactivateFunc(Lifetime.Guard([glow] { glow->SetColor(Colors::Invisible); }));
    button->SetReleasedFunc(Lifetime.Guard([this, glow, open = std::move(open)](Point) {
        // Asked at the moment of release, because by then there may be no race, or one that may
        // not pause.
        if (BaseMission* race = Context.Racing.GetRaceMission(); race && race->MayPause())
            open(*race);
        glow->SetColor(Colors::Invisible);
    }));
}

void TouchControls::AddScreenButtons() const {
    const ItemRef frame = Menu->GetChild("SafeFrame");
    // The same anchor serves the area and its parent, so a zero shift sets the area flush in that
    // corner. Brake is shifted by one side and so lies directly left of boost.
    const auto add = [&](std::string_view key, Point shift, Point anchor, Size extent = {ButtonSide, ButtonSide}) {
        SetScreenButtonMenu(Engine.Host, *frame,
                            {.KeyName = key,
                             .Place = {shift.X, shift.Y, anchor, anchor},
                             .Extent = extent,
                             .Template = "Elements\\WhiteItem.qvmenu"});
    };
    add(BrakeKey, {-ButtonSide, 0}, Anchors::BottomRight);
    add(BoostKey, {}, Anchors::BottomRight);

    const bool steersOnScreen = Context.Data.ActiveControls == SteeringControls::OnScreenButtons;
    Show(Menu->GetChild("LeftButton"), steersOnScreen);
    Show(Menu->GetChild("RightButton"), steersOnScreen);
    if (steersOnScreen) {
        add(SteerRightKey, {ButtonSide, 0}, Anchors::BottomLeft);
        add(SteerLeftKey, {}, Anchors::BottomLeft);
    }

    // Whatever is left below the top band punches: the column beside the buttons, and the band above them.
    const float buttonsWidth = (steersOnScreen ? 4 : 2) * ButtonSide;
    // On a screen of 1280 by 720 the height is 620. With steering areas, four sides take 793.6 and
    // leave a centred column 486.4 wide. Without them, two sides take 396.8 and leave 883.2, and
    // the shift by one side, half of what was taken, moves the column to the left edge.
    const float height = Context.ScreenHeight - TopBand;
    add(PunchKey, {steersOnScreen ? 0 : -ButtonSide, TopBand}, Anchors::TopCenter,
        {Context.ScreenWidth - buttonsWidth, height});
    // One side shorter than the column, 421.6 in that example, so that the band ends above the row
    // of buttons.
    add(PunchKey, {0, TopBand}, Anchors::TopCenter, {WiderThanAnyScreen, height - ButtonSide});
}

Thread TouchControls::KeepInputMode() {
    while (true) {
        Engine.Host.Settings.Var("inputdevice0", "touch");
        Show(Buttons);
        if (Mission)
            ChooseSteeringKeys();
        // Hands control back between rounds; without it the loop would never let the game go on.
        co_await Wait(1);
    }
}

// Both lists are replaced as a whole. The arrow key stays in each, and the second key follows the
// current choice of controls, so a change made during the race takes effect at the next round.
void TouchControls::ChooseSteeringKeys() const {
    const bool tilt = Context.Data.ActiveControls == SteeringControls::Tilt;
    Mission->Riding.RightButtons = {"QVK_RIGHT", tilt ? "QVK_ACCELEROMETER_RIGHT" : SteerRightKey};
    Mission->Riding.LeftButtons = {"QVK_LEFT", tilt ? "QVK_ACCELEROMETER_LEFT" : SteerLeftKey};
}

} // namespace Korvane
