/*
 * Feeds SDL events to the controls and reads the outcome from the game's host as key pressures,
 * settings and typed characters. Keyboard, mouse and finger events are built by hand, while pads
 * and wheels are SDL's virtual joysticks, whose events come through SDL's own queue. A change to a
 * virtual joystick therefore shows only after a `Poll`.
 */
#include "Desktop/Controls/Controls.h"

#include "Runtime/Input/KeyNames.h"
#include "Support/TestGame.h"

#include <gmock/gmock.h>

namespace Korvane::Desktop {
namespace {

/// The game with its controls, in a window that is half as large as the virtual screen and has margins at the sides.
struct Desk {
    explicit Desk(Platform target = Platform::Win32) : Game({.Target = target}) {}
    // SDL's hints belong to the whole process, so the one set by `PlugIn` would otherwise last
    // into later tests.
    ~Desk() { SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS); }

    void Send(const SDL_Event& event) { Devices.Handle(event, {783, 384}); }
    void Key(SDL_Scancode code, Uint32 type) { Send({.key = {.type = type, .keysym = {.scancode = code}}}); }
    // Without `text` the text event carries an empty string, so a character that arrives all the
    // same was made from the key itself.
    void Type(SDL_Scancode code, char text = 0) {
        Key(code, SDL_KEYDOWN);
        Send({.text = {.type = SDL_TEXTINPUT, .text = {text}}});
        Key(code, SDL_KEYUP);
    }

    SDL_Joystick* PlugIn(SDL_JoystickType type, Uint16 vendor = 0, Uint16 product = 0) {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        const SDL_VirtualJoystickDesc device{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                             .type = static_cast<Uint16>(type),
                                             .naxes = 6,
                                             .nbuttons = 15,
                                             .nhats = 1,
                                             .vendor_id = vendor,
                                             .product_id = product};
        Plugged = SDL_JoystickAttachVirtualEx(&device);
        // The event of the new device has to be handled first: SDL_JoystickFromInstanceID finds a
        // joystick only once it has been opened, and gives null before that.
        Poll();
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(Plugged));
    }

    void Poll() {
        for (SDL_Event event; SDL_PollEvent(&event);)
            Send(event);
    }

    float Pressure(std::string_view key) const { return Game.Host.Input.KeyPressure(Runtime::KeyNamed(key)); }

    Testing::TestGame Game;
    // Declared after `Game`, because it is built from that game's host and has to be destroyed
    // before it.
    Controls Devices{Game.Host};
    int Plugged = -1;
};

TEST(Controls, EveryKeyOfTheKeyboardIsAcceptedAndLetGoWithTheFocus) {
    Desk desk(Platform::PS3);
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code)
        desk.Key(static_cast<SDL_Scancode>(code), SDL_KEYDOWN);
    for (const char* key : {"QVK_G", "QVK_0", "QVK_9", "QVK_F10", "QVK_RCONTROL", "QVK_ENTER"})
        EXPECT_EQ(desk.Pressure(key), 1) << key;

    desk.Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_EQ(desk.Pressure("QVK_G"), 0);
    EXPECT_EQ(desk.Game.Setting("MusicVolume"), "0");
}

TEST(Controls, TypingGivesCharactersButNotThatOfTheConsoleKey) {
    Desk desk(Platform::PS3);
    std::string typed;
    desk.Game.Engine.ProcessChar = [&](char character) { typed += character; };
    desk.Type(SDL_SCANCODE_GRAVE, '`');
    // The scancode says Q and the text says 'a', as on a French keyboard: the text decides.
    // Backspace and the keypad's Enter come without text and still give "\b" and "\r".
    desk.Type(SDL_SCANCODE_Q, 'a');
    desk.Type(SDL_SCANCODE_BACKSPACE);
    desk.Type(SDL_SCANCODE_KP_ENTER);
    EXPECT_EQ(typed, "a\b\r");
}

TEST(Controls, TheKeyboardStandsInForTheConsolesKeys) {
    const std::tuple<Platform, SDL_Scancode, const char*, float> cases[] = {
        {Platform::Wii, SDL_SCANCODE_RETURN, "QVK_WII0_2", 1},
        {Platform::Wii, SDL_SCANCODE_LEFT, "QVK_WII0_UP", 1},
        {Platform::N3DS, SDL_SCANCODE_ESCAPE, "QVK_N3DS_A", 1},
        {Platform::Win32, SDL_SCANCODE_ESCAPE, "QVK_N3DS_A", 0},
    };
    for (const auto& [target, code, key, pressure] : cases) {
        Desk desk(target);
        desk.Key(code, SDL_KEYDOWN);
        EXPECT_EQ(desk.Pressure(key), pressure) << key;
        desk.Key(code, SDL_KEYUP);
        EXPECT_EQ(desk.Pressure(key), 0) << key;
    }
}

TEST(Controls, MouseAndFingersPressScreenButtonsTogether) {
    Desk desk;
    desk.Game.Host.Input.SetScreenButton("QVK_SCREENBUTTON_1", {0, 0, 30, 30});
    desk.Game.Host.Input.SetScreenButton("QVK_SCREENBUTTON_2", {680, 380, 10, 10});
    // The window's 783 x 384 pixels hold a screen drawn at half size, with margins of 50 at the
    // sides. The mouse is thus at ((60 - 50) * 2, 5 * 2) = (20, 10), and the finger, at 391.5 and
    // 192 in the window, is at (683, 384), inside the second button.
    desk.Send(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 60, .y = 5}});
    desk.Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.5f}});
    EXPECT_EQ(desk.Game.Host.Input.MousePos(), (Point{20, 10}));
    EXPECT_EQ(desk.Pressure("QVK_SCREENBUTTON_2"), 1);

    // Lifting the finger must not let go of the button that the mouse still holds.
    desk.Send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 7}});
    EXPECT_EQ(desk.Pressure("QVK_SCREENBUTTON_1"), 1);
    EXPECT_EQ(desk.Pressure("QVK_SCREENBUTTON_2"), 0);
}

TEST(Controls, APadPressesItsKeysAndSteersUntilItIsUnplugged) {
    Desk desk;
    SDL_Joystick* pad = desk.PlugIn(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    const auto steerRight = [&](Sint16 value) {
        // SDL keeps the value until its next update, which `Poll` brings about. The first call
        // thus also delivers the start button pressed below.
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, value);
        desk.Poll();
        return desk.Pressure("QVK_ACCELEROMETER_RIGHT");
    };
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    EXPECT_EQ(steerRight(4000), 0);
    // 4000 lies in the dead zone. 20000 is 0.61 of the full way but gives about 0.35, so the
    // pressure is not simply proportional to the stick.
    EXPECT_NEAR(steerRight(20000), 0.35, 0.05);
    EXPECT_NEAR(steerRight(32767), 1, 1e-3);
    EXPECT_NEAR(desk.Pressure("QVK_SCREENBUTTON_3"), 1, 1e-3);
    EXPECT_EQ(desk.Pressure("QVK_XBOX0_START"), 1);

    // Start and the stick are still held here, so the removal itself has to let their keys go.
    SDL_JoystickDetachVirtual(desk.Plugged);
    desk.Poll();
    for (const char* key : {"QVK_XBOX0_START", "QVK_XBOX0_LTHUMB_RIGHT", "QVK_ACCELEROMETER_RIGHT"})
        EXPECT_EQ(desk.Pressure(key), 0) << key;
}

TEST(Controls, AWheelRunsItsProfileAndPlaysByIt) {
    Desk desk;
    desk.PlugIn(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 0x1234, 0x5678);
    // The setting's name has the product before the vendor, both in hexadecimal: 0x5678 and 0x1234
    // give 56781234.
    EXPECT_EQ(desk.Game.Setting("Joystick56781234_Configured"), "1");
    EXPECT_EQ(desk.Game.Setting("Joystick56781234_LeftKey_0"), "");

    SDL_Joystick* wheel = desk.PlugIn(SDL_JOYSTICK_TYPE_WHEEL, 0x046d, 0xc299);
    SDL_JoystickSetVirtualButton(wheel, 4, SDL_PRESSED);
    SDL_JoystickSetVirtualHat(wheel, 0, SDL_HAT_DOWN);
    // An axis reaches one step further down than up, so -32768 / 32767 would be 1.00003; the
    // tolerance below takes that as well as exactly 1.
    SDL_JoystickSetVirtualAxis(wheel, 0, -32768);
    desk.Poll();
    for (const char* key : {"QVK_JOY_BUTTON4", "QVK_XBOX0_A", "QVK_XBOX0_DPAD_DOWN", "QVK_ACCELEROMETER_LEFT"})
        EXPECT_NEAR(desk.Pressure(key), 1, 1e-3) << key;
}

} // namespace
} // namespace Korvane::Desktop
