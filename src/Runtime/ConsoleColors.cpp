#include "Runtime/ConsoleColors.h"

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

} // namespace Korvane::Runtime
