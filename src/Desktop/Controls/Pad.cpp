/*
 * Translates controller buttons and axes into "QVK_XBOX0_" keys by using SDL's numbers as indices
 * into two tables. Each press carries the pad's instance id, so the mixer can tell several pads
 * apart although they share the key names.
 */
#include "Desktop/Controls/Pad.h"

namespace Korvane::Desktop {
namespace {

constexpr float StickSlack = 0.15f;

// Both in the order of SDL's numbers.
constexpr std::string_view Buttons[] = {"A",
                                        "B",
                                        "X",
                                        "Y",
                                        "BACK",
                                        "",
                                        "START",
                                        "LEFT_THUMB",
                                        "RIGHT_THUMB",
                                        "LEFT_SHOULDER",
                                        "RIGHT_SHOULDER",
                                        "DPAD_UP",
                                        "DPAD_DOWN",
                                        "DPAD_LEFT",
                                        "DPAD_RIGHT"};
// The first name is the negative end of the axis and the second the positive one. Triggers only
// travel one way, so their first name is empty.
constexpr std::pair<std::string_view, std::string_view> AxisEnds[] = {
    {"LTHUMB_LEFT", "LTHUMB_RIGHT"}, {"LTHUMB_UP", "LTHUMB_DOWN"}, {"RTHUMB_LEFT", "RTHUMB_RIGHT"},
    {"RTHUMB_UP", "RTHUMB_DOWN"},    {"", "LEFTTRIGGER"},          {"", "RIGHTTRIGGER"},
};

void Press(KeyMixer& keys, DeviceId pad, std::string_view name, float pressure) {
    // Empty names mark a button or an axis end that has no key.
    if (!name.empty())
        keys.Press(pad, "QVK_XBOX0_" + std::string(name), pressure);
}

} // namespace

void HandlePadEvent(const SDL_Event& event, KeyMixer& keys) {
    const bool isButton = event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP;
    // Buttons numbered beyond the table are ignored.
    if (isButton && event.cbutton.button < std::size(Buttons)) {
        Press(keys, event.cbutton.which, Buttons[event.cbutton.button], event.cbutton.state);
    } else if (event.type == SDL_CONTROLLERAXISMOTION && event.caxis.axis < std::size(AxisEnds)) {
        const float value = ReadAxis(event.caxis.value, StickSlack);
        // Both ends are set on each event: at 0.5 the right end gets 0.5 and the left -0.5, which
        // the mixer counts as not pressed.
        Press(keys, event.caxis.which, AxisEnds[event.caxis.axis].first, -value);
        Press(keys, event.caxis.which, AxisEnds[event.caxis.axis].second, value);
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            keys.Steer(event.caxis.which, value);
    }
}

} // namespace Korvane::Desktop
