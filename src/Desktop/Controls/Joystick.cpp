/*
 * Turns the raw buttons, axes and hat of a device into named keys, and those into pad keys and
 * steering through the key map. Handle filters the events by device, and Press stores each
 * pressure in Pressures before it works out the actions anew. A device that SDL knows as a pad is
 * opened here too, but its events are left to HandlePadEvent.
 */
#include "Desktop/Controls/Joystick.h"

#include "Runtime/Input/KeyMaps.h"
#include "Runtime/Machine.h"

#include <cstdio>

namespace Korvane::Desktop {
namespace {

constexpr float AxisSlack = 0.05f;
constexpr int ButtonCount = 20;
constexpr std::string_view Axes[] = {"POSX", "POSY", "POSZ", "SLIDER0"};
constexpr std::pair<int, std::string_view> HatDirections[] = {
    {SDL_HAT_LEFT, "LEFT"}, {SDL_HAT_RIGHT, "RIGHT"}, {SDL_HAT_UP, "UP"}, {SDL_HAT_DOWN, "DOWN"}};

/// Brake and boost go to the screen buttons, since the pad's would also work the menus.
constexpr std::pair<std::string_view, std::string_view> KeysOfActions[] = {
    {"MenuKeys[0]", "QVK_XBOX0_A"},          {"MenuKeys[1]", "QVK_XBOX0_B"},
    {"MenuKeys[3]", "QVK_XBOX0_START"},      {"MenuKeys[5]", "QVK_XBOX0_DPAD_LEFT"},
    {"MenuKeys[6]", "QVK_XBOX0_DPAD_DOWN"},  {"MenuKeys[7]", "QVK_XBOX0_DPAD_UP"},
    {"MenuKeys[8]", "QVK_XBOX0_DPAD_RIGHT"}, {"ReverseKey", "QVK_SCREENBUTTON_1"},
    {"BoostKey", "QVK_SCREENBUTTON_2"},      {"CarUniqueKey", "QVK_XBOX0_X"},
};

/// The USB product and vendor numbers, as the first group of a product GUID has them.
std::string GetProduct(int deviceIndex) {
    // Eight hexadecimal digits and the closing zero: product 0x0A1B and vendor 0x02C3 give
    // "0A1B02C3".
    std::array<char, 9> digits{};
    std::snprintf(digits.data(), digits.size(), "%04X%04X", SDL_JoystickGetDeviceProduct(deviceIndex),
                  SDL_JoystickGetDeviceVendor(deviceIndex));
    return digits.data();
}

} // namespace

Joystick::Joystick(int deviceIndex, Runtime::Machine& machine, KeyMixer& keys)
    : Settings(machine.Settings), Keys(keys), Id(SDL_JoystickGetDeviceInstanceID(deviceIndex)),
      Device(SDL_JoystickOpen(deviceIndex)),
      AsPad(SDL_IsGameController(deviceIndex) ? SDL_GameControllerOpen(deviceIndex) : nullptr),
      InstanceID("Joystick" + GetProduct(deviceIndex)) {
    // The key map is looked up later under the same InstanceID that is handed over here.
    machine.Input.ConfigureJoystick('{' + GetProduct(deviceIndex) + "-0000-0000-0000-504944564944}", InstanceID);
}

void Joystick::Handle(const SDL_Event& event) {
    if (AsPad)
        return;
    const bool isButton = event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP;
    if (isButton && event.jbutton.which == Id && event.jbutton.button < ButtonCount) {
        Press("QVK_JOY_BUTTON" + std::to_string(event.jbutton.button), event.jbutton.state);
    } else if (event.type == SDL_JOYAXISMOTION && event.jaxis.which == Id && event.jaxis.axis < std::size(Axes)) {
        MoveAxis(event.jaxis.axis, event.jaxis.value);
    } else if (event.type == SDL_JOYHATMOTION && event.jhat.which == Id) {
        // A hat event carries the whole position, so all four directions are set each time. Up
        // with right presses two keys, and a direction that was left gets 0.
        for (const auto& [bit, direction] : HatDirections)
            Press("QVK_JOY_POV_" + std::string(direction), (event.jhat.value & bit) != 0);
    }
}

void Joystick::MoveAxis(int axis, int value) {
    // A pedal rests at one end of its axis, which must not count as pressing that end.
    Sint16 rest = 0;
    SDL_JoystickGetAxisInitialState(Device.get(), axis, &rest);
    // A pedal that rests at 32767 gives no travel at 20000, and presses its key only once the
    // value turns negative. The first axis is exempt, as is one that starts within half its range.
    const bool isResting = axis > 0 && std::abs(rest) > SDL_JOYSTICK_AXIS_MAX / 2 && (rest > 0) == (value > 0);
    const float travel = isResting ? 0 : ReadAxis(value, AxisSlack);

    // The profiles call left and forward positive.
    const std::string name = "QVK_JOY_" + std::string(Axes[axis]);
    // A raw value of -32767 gives a travel of -1 and so presses "_POS" fully. The other end gets
    // 0, which releases it when the stick crosses the centre.
    Press(name + "_POS", std::max(-travel, 0.0f));
    Press(name + "_NEG", std::max(travel, 0.0f));
}

void Joystick::Press(const std::string& keyName, float pressure) {
    // This must come before the actions are read, since GetAction looks the pressures up here.
    Pressures[keyName] = pressure;
    Keys.Press(Id, keyName, pressure);
    // Every action is sent again on each change, so one whose last key was let go reaches the
    // mixer as 0.
    for (const auto& [action, key] : KeysOfActions)
        Keys.Press(Id, key, GetAction(action));
    // Left and right held equally hard cancel out to 0.
    Keys.Steer(Id, GetAction("RightKey") - GetAction("LeftKey"));
}

// Takes the hardest of the keys mapped to the action; a key that has not moved yet has no entry
// and counts as 0.
float Joystick::GetAction(std::string_view action) const {
    float hardest = 0;
    for (const std::string& name : Runtime::GetKeysOfAction(Settings, InstanceID, action))
        if (const auto key = Pressures.find(name); key != Pressures.end())
            hardest = std::max(hardest, key->second);
    return hardest;
}

} // namespace Korvane::Desktop
