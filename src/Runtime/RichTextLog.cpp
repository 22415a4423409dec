#include "Runtime/RichTextLog.h"

#include "Runtime/ConsoleColors.h"

namespace Korvane::Runtime {

RichTextLog::RichTextLog(const std::filesystem::path& path) : Stream(path, std::ios::binary) {
    // The console is dark and paper is white, so the colours are darkened.
    const auto level = [](float component) { return static_cast<int>(component * 180); };
    Stream << "{\\rtf1\\ansi{\\fonttbl{\\f0\\fmodern Courier;}}{\\colortbl;";
    for (const Color& color : ConsoleColors)
        Stream << "\\red" << level(color.R) << "\\green" << level(color.G) << "\\blue" << level(color.B) << ';';
    Stream << "}\\f0\\fs18\n";
    CloseDocument();
}

void RichTextLog::Write(std::string_view line) {
    for (const auto& [color, text] : SplitByColor(line)) {
        Stream << "\\cf" << (color == PlainConsoleColor ? 0 : color + 1) << ' ';
        for (const char letter : text) {
            if (letter == '\\' || letter == '{' || letter == '}')
                Stream << '\\';
            Stream << letter;
        }
    }
    Stream << "\\par\n";
    CloseDocument();
}

void RichTextLog::CloseDocument() {
    Stream << '}' << std::flush;
    Stream.seekp(-1, std::ios::cur);
}

} // namespace Korvane::Runtime
