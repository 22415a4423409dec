#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvane {

/// The words of a command, taken from the front. What is missing, malformed or left over throws `CommandError`.
class Arguments {
public:
    /// `usage` is the message of those errors.
    Arguments(std::string_view words, std::string usage);

    bool Empty() const { return Words.empty(); }
    std::string_view Word();
    double Number();
    /// A number that is not negative.
    double Seconds();
    /// All that is left, without the quotes that may be around it.
    std::string_view Rest();
    void End() const;

    [[noreturn]] void Refuse() const;

private:
    std::string_view Words;
    std::string Usage;
};

} // namespace Korvane
