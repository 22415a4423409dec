#include "Apps/Session/Arguments.h"

#include "Logic/Engine/ConsoleCommands.h"

#include <cmath>
#include <utility>

namespace Korvane {

Arguments::Arguments(std::string_view words, std::string usage) : Words(Trim(words)), Usage(std::move(usage)) {}

std::string_view Arguments::Word() {
    if (Empty())
        Refuse();
    const std::string_view word = Words.substr(0, Words.find_first_of(" \t"));
    Words = Trim(Words.substr(word.size()));
    return word;
}

double Arguments::Number() {
    constexpr double Largest = 1e9;
    const auto number = ToNumber(Word());
    if (!number || std::abs(*number) > Largest)
        Refuse();
    return *number;
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0)
        Refuse();
    return seconds;
}

std::string_view Arguments::Rest() {
    const std::string_view rest = std::exchange(Words, {});
    const bool quoted = rest.size() >= 2 && rest.starts_with('"') && rest.ends_with('"');
    return quoted ? rest.substr(1, rest.size() - 2) : rest;
}

void Arguments::End() const {
    if (!Empty())
        Refuse();
}

void Arguments::Refuse() const {
    throw CommandError("usage: " + Usage);
}

} // namespace Korvane
