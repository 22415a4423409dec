#include "Apps/Session/Autopilot.h"

#include "Apps/Session/GameSession.h"
#include "Logic/Missions/BaseMission.h"
#include "Logic/Utils/Lists.h"

namespace Korvane {
namespace {

/// A key steers by half the lock at least, so smaller corrections wait until they have grown.
constexpr float WorthSteering = 0.3f;
/// The back key also opens the pause menu, so the tutorial gets time to close before the key is tried again.
constexpr int FramesBetweenBackKeys = 60;

} // namespace

void Autopilot::Switch(bool on) {
    On = on;
    if (!On)
        Hold({});
}

void Autopilot::Continue() {
    if (On)
        Hold(ChooseKeys());
}

KeyList Autopilot::ChooseKeys() {
    const Menus& menus = Session.Game.MenuSystem;
    if (menus.ActiveMenu && menus.ActiveMenu->GetClassName() == "HitTutorialMenu")
        return FramesInTutorial++ % FramesBetweenBackKeys == 0 ? KeyList{menus.Keys.BackButtons.front()} : KeyList{};
    FramesInTutorial = 0;

    const BaseMission* race = Session.Game.Racing.GetRaceMission();
    return race && race->RaceTimer && race->MayPause() ? ChooseRidingKeys(*race) : KeyList{};
}

KeyList Autopilot::ChooseRidingKeys(const BaseMission& race) const {
    const RidingAdvice advice = Session.Host.World.GetRidingAdvice(race.HumanPlayers.front()->Car);
    KeyList keys;
    const auto press = [&](bool wanted, const KeyList& choice) {
        if (wanted && !choice.empty())
            keys.push_back(choice.front());
    };
    press(advice.Steer > WorthSteering, race.Riding.RightButtons);
    press(advice.Steer < -WorthSteering, race.Riding.LeftButtons);
    press(advice.Brake, race.Riding.BrakeButtons);
    press(advice.Boost, race.Riding.NitroButtons);
    return keys;
}

void Autopilot::Hold(KeyList keys) {
    Runtime::InputRouter& input = Session.Host.Input;
    for (const std::string_view key : Held) {
        if (!TableContains(keys, key))
            input.SetKey(input.GetKeyCode(key), 0);
    }
    for (const std::string_view key : keys)
        input.SetKey(input.GetKeyCode(key), 1);
    Held = std::move(keys);
}

} // namespace Korvane
