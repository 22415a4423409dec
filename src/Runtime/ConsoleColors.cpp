#include "Runtime/ConsoleColors.h"

#include <utility>

namespace Korvane::Runtime {

std::vector<ColoredText> SplitByColor(std::string_view line) {
    std::vector<ColoredText> pieces{{.Text = line}};
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] != '^' || line[i + 1] < '0' || line[i + 1] > '9')
            continue;
        pieces.back().Text.remove_suffix(line.size() - i);
        pieces.push_back({line[i + 1] - '0', line.substr(i + 2)});
    }
    std::erase_if(pieces, [](const ColoredText& piece) { return piece.Text.empty(); });
    return pieces;
}

std::vector<std::string> BreakIntoRows(std::string_view line, int width) {
    std::vector<std::string> rows(1);
    int column = 0;
    int rowColor = PlainConsoleColor;
    for (const ColoredText& piece : SplitByColor(line)) {
        for (const char byte : piece.Text) {
            const bool beginsCharacter = (byte & 0xc0) != 0x80;
            if (byte == '\n' || (beginsCharacter && column == width)) {
                rows.emplace_back();
                column = 0;
                rowColor = PlainConsoleColor;
            }
            if (byte == '\n')
                continue;
            if (std::exchange(rowColor, piece.ColorIndex) != piece.ColorIndex)
                rows.back() += '^' + std::to_string(rowColor);
            rows.back() += byte;
            column += beginsCharacter;
        }
    }
    return rows;
}

} // namespace Korvane::Runtime
