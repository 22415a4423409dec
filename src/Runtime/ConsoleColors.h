#pragma once

#include "Host/Color.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Runtime {

/// The colours of "^0" to "^9".
inline constexpr std::array<Color, 10> ConsoleColors{{
    {0.45f, 0.45f, 0.45f},
    {1, 0.3f, 0.3f},
    {0.4f, 0.9f, 0.4f},
    {1, 0.85f, 0.3f},
    {0.45f, 0.6f, 1},
    {0.4f, 0.9f, 0.9f},
    {0.9f, 0.5f, 0.9f},
    {1, 1, 1},
    {1, 0.6f, 0.2f},
    {0.7f, 0.7f, 0.7f},
}};
inline constexpr int PlainConsoleColor = 7;

struct ColoredText {
    int ColorIndex = PlainConsoleColor;
    std::string_view Text;
};

/// Cuts a console line at its colour prefixes.
std::vector<ColoredText> SplitByColor(std::string_view line);
/// Breaks a console line at its line feeds, and wherever it has grown so many characters wide. Each row begins in the
/// colour that the one before ended in.
std::vector<std::string> BreakIntoRows(std::string_view line, int width);

} // namespace Korvane::Runtime
