/*
 * Turns key events into "QVK_" key presses and typed characters. Presses are named by scancode,
 * from the table or by position, and go to the mixer, while text goes straight to the input.
 * ConsoleKeyIsTyping links the two, since it holds back the text that the console key would
 * produce.
 */
#include "Desktop/Controls/Keyboard.h"

#include <algorithm>

namespace Korvane::Desktop {
namespace {

struct NamedKey {
    SDL_Scancode Code;
    std::string_view Name;
    char Types = 0; ///< A control character, which SDL does not report as text.
};

// The table is searched before NameByPosition. The digit 0 stands here because SDL numbers it
// after 9, outside the run from 1 to 9.
constexpr NamedKey NamedKeys[] = {
    {SDL_SCANCODE_RETURN, "RETURN", '\r'},
    {SDL_SCANCODE_KP_ENTER, "ENTER", '\r'},
    {SDL_SCANCODE_TAB, "TAB", '\t'},
    {SDL_SCANCODE_BACKSPACE, "BACKSPACE", '\b'},
    {SDL_SCANCODE_ESCAPE, "ESCAPE"},
    {SDL_SCANCODE_SPACE, "SPACE"},
    {SDL_SCANCODE_LEFT, "LEFT"},
    {SDL_SCANCODE_RIGHT, "RIGHT"},
    {SDL_SCANCODE_UP, "UP"},
    {SDL_SCANCODE_DOWN, "DOWN"},
    {SDL_SCANCODE_HOME, "HOME"},
    {SDL_SCANCODE_END, "END"},
    {SDL_SCANCODE_PAGEUP, "PAGEUP"},
    {SDL_SCANCODE_PAGEDOWN, "PAGEDOWN"},
    {SDL_SCANCODE_INSERT, "INSERT"},
    {SDL_SCANCODE_DELETE, "DELETE"},
    {SDL_SCANCODE_LCTRL, "LCONTROL"},
    {SDL_SCANCODE_RCTRL, "RCONTROL"},
    {SDL_SCANCODE_LSHIFT, "LSHIFT"},
    {SDL_SCANCODE_RSHIFT, "RSHIFT"},
    {SDL_SCANCODE_LALT, "LALT"},
    {SDL_SCANCODE_RALT, "RALT"},
    {SDL_SCANCODE_CAPSLOCK, "CAPSLOCK"},
    {SDL_SCANCODE_0, "0"},
    {SDL_SCANCODE_MINUS, "MINUS"},
    {SDL_SCANCODE_EQUALS, "EQUALS"},
    {SDL_SCANCODE_LEFTBRACKET, "LBRACKET"},
    {SDL_SCANCODE_RIGHTBRACKET, "RBRACKET"},
    {SDL_SCANCODE_SEMICOLON, "SEMICOLON"},
    {SDL_SCANCODE_APOSTROPHE, "APOSTROPHE"},
    {SDL_SCANCODE_GRAVE, "GRAVE"},
    {SDL_SCANCODE_BACKSLASH, "BACKSLASH"},
    {SDL_SCANCODE_COMMA, "COMMA"},
    {SDL_SCANCODE_PERIOD, "PERIOD"},
    {SDL_SCANCODE_SLASH, "SLASH"},
    {SDL_SCANCODE_KP_MULTIPLY, "MULTIPLY"},
    {SDL_SCANCODE_AUDIOPREV, "PREVTRACK"},
    {SDL_SCANCODE_AUDIONEXT, "NEXTTRACK"},
    {SDL_SCANCODE_AC_BACK, "TOUCH_BACK"},
};

/// Empty for a key that is no letter, digit or function key.
std::string NameByPosition(SDL_Scancode code) {
    // SDL numbers the letters in a row, so the third code after that of A gives 'D'.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return {static_cast<char>('A' + (code - SDL_SCANCODE_A))};
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return std::to_string(1 + (code - SDL_SCANCODE_1));
    // F11 and F12 fall outside this range and get an empty name, so they press nothing.
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10)
        return 'F' + std::to_string(1 + (code - SDL_SCANCODE_F1));
    return {};
}

} // namespace

void Keyboard::Handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        HandleKey(event.key);
    } else if (event.type == SDL_TEXTINPUT && !ConsoleKeyIsTyping) {
        for (const char character : std::string_view(event.text.text))
            Input.TypeCharacter(character);
    }
}

void Keyboard::HandleKey(const SDL_KeyboardEvent& event) {
    const SDL_Scancode code = event.keysym.scancode;
    const bool isDown = event.type == SDL_KEYDOWN;
    // SDL sends the text after the key press that made it, so the flag is set in time to swallow
    // it. Any later key event sets it anew, and other keys type as usual.
    ConsoleKeyIsTyping = isDown && code == SDL_SCANCODE_GRAVE;

    const auto key = std::ranges::find(NamedKeys, code, &NamedKey::Code);
    const bool isNamed = key != std::end(NamedKeys);
    const std::string name = isNamed ? std::string(key->Name) : NameByPosition(code);
    // A repeat does not press the key again, as the mixer already holds it.
    if (!name.empty() && !event.repeat)
        Keys.Press(KeyboardDevice, "QVK_" + name, isDown ? 1 : 0);
    // Repeats do count here, so holding backspace keeps sending '\b'. Keys without a character of
    // their own have 0 and are skipped.
    if (isDown && isNamed && key->Types)
        Input.TypeCharacter(key->Types);
}

} // namespace Korvane::Desktop
