#include "Runtime/NamedTexts.h"

#include <algorithm>

namespace Korvane::Runtime {
namespace {

constexpr std::string_view NeedsQuotes = " \t\r\n\"\\=#";

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\' || letter == '\n')
            quoted += '\\';
        quoted += letter == '\n' ? 'n' : letter;
    }
    return quoted + '"';
}

std::optional<std::string> TakeQuoted(std::string_view& line) {
    std::string text;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return text;
        }
        const bool escaped = line[i] == '\\' && ++i < line.size();
        if (i < line.size())
            text += escaped && line[i] == 'n' ? '\n' : line[i];
    }
    return std::nullopt;
}

/// Takes a quoted text or a single word off the front of the line.
std::optional<std::string> TakeText(std::string_view& line) {
    line = Trim(line);
    if (line.starts_with('"'))
        return TakeQuoted(line);
    const std::string_view word = line.substr(0, line.find_first_of(NeedsQuotes));
    line.remove_prefix(word.size());
    return word.empty() ? std::nullopt : std::optional<std::string>(word);
}

bool IsBlank(std::string_view line) {
    line = Trim(line);
    return line.empty() || line.starts_with('#');
}

bool ReadEntry(std::string_view line, NamedTexts& texts) {
    const auto name = TakeText(line);
    line = Trim(line);
    if (!name || !line.starts_with('='))
        return false;
    line.remove_prefix(1);
    const auto value = TakeText(line);
    if (!value || !IsBlank(line))
        return false;
    texts[*name] = *value;
    return true;
}

} // namespace

void ReadNamedTexts(std::string_view contents, std::string_view fileName, NamedTexts& texts, ConsoleService& console) {
    for (int number = 1; !contents.empty(); ++number) {
        const std::string_view line = contents.substr(0, contents.find('\n'));
        contents.remove_prefix(std::min(line.size() + 1, contents.size()));
        if (!IsBlank(line) && !ReadEntry(line, texts))
            console.Print("^3" + std::string(fileName) + ", line " + std::to_string(number) + ": malformed, skipped");
    }
}

std::string WriteNamedTexts(const NamedTexts& texts) {
    std::string contents;
    for (const auto& [name, value] : texts) {
        const bool plain = !name.empty() && name.find_first_of(NeedsQuotes) == name.npos;
        contents += (plain ? name : Quote(name)) + " = " + Quote(value) + '\n';
    }
    return contents;
}

} // namespace Korvane::Runtime
