#pragma once

#include "Host/ConsoleService.h"
#include "Host/InputService.h"

#include <optional>
#include <string>

namespace Korvane {

/// Watches the keys for a typed sequence.
class Cheat {
public:
    Cheat(std::string cheatString, ConsoleService& console) : CheatString(std::move(cheatString)), Console(console) {}

    /// The key's lower-case character, if it has one.
    static std::optional<char> TranslateKeycode(KeyCode key);
    /// True when the key completes the sequence. A wrong key starts over and is not the new attempt's first.
    bool KeyInput(KeyCode key);

private:
    std::string CheatString;
    std::size_t Index = 0;
    ConsoleService& Console;
};

} // namespace Korvane
