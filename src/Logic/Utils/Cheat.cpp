/*
 * Turns key codes into characters and counts how much of the cheat string has been typed in a row.
 */
#include "Logic/Utils/Cheat.h"

#include "Logic/Utils/Lists.h"

namespace Korvane {
namespace {

struct KeyboardRow {
    int FirstCode;
    std::string_view Characters;
};

constexpr KeyboardRow KeyCodes[] = {{2, "1234567890-="}, {16, "qwertyuiop[]"}, {30, "asdfghjkl"}, {44, "zxcvbnm,."}};

} // namespace

// Each row covers consecutive codes. Code 18 lies 16 past the first row's start, beyond its 12
// characters, but 2 past the second's, which gives 'e'.
std::optional<char> Cheat::TranslateKeycode(KeyCode key) {
    for (const auto& [firstCode, characters] : KeyCodes) {
        if (const int index = static_cast<int>(key) - firstCode; HasIndex(characters, index))
            return characters[index];
    }
    return std::nullopt;
}

bool Cheat::KeyInput(KeyCode key) {
    Console.Print(std::to_string(static_cast<int>(key)));
    const bool matches = TranslateKeycode(key) == CheatString[Index];
    const bool complete = matches && Index + 1 == CheatString.size();
    // Starting over on completion keeps `Index` below the string's length and lets the cheat be
    // typed again.
    Index = matches && !complete ? Index + 1 : 0;
    return complete;
}

} // namespace Korvane
