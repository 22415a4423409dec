#pragma once

#include "Host/Vector.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Desktop {

/// One statement of a model file: a command, a name, numbers and options. What is wrong with it throws
/// `std::invalid_argument`.
class ModelLine {
public:
    explicit ModelLine(const std::string& text);

    /// Cuts the numbers into at least `fewest` groups.
    std::vector<std::vector<float>> GetGroups(std::size_t size, std::size_t fewest) const;
    bool Has(const std::string& option) const { return Options.contains(option); }
    float GetNumber(const std::string& option, float fallback) const;
    /// Three numbers with commas between them, or one for all three.
    Vector GetVector(const std::string& option, Vector fallback) const;

    std::string Command; ///< Empty for a line that says nothing.
    std::string Name;
    std::map<std::string, std::string> Options;

private:
    std::vector<float> Numbers;
};

} // namespace Korvane::Desktop
