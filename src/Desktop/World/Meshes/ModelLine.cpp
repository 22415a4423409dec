/*
 * Splits a line into words and sorts them into a command, a name, options and bare numbers. Bare
 * numbers are converted at once, but the values of options stay text until a getter asks for them,
 * so a bad value is reported only when it is used.
 */
#include "Desktop/World/Meshes/ModelLine.h"

#include "Host/Text.h"

#include <sstream>

namespace Korvane::Desktop {
namespace {

float ReadNumber(const std::string& text) {
    const auto number = ToNumber(text);
    if (!number)
        throw std::invalid_argument("\"" + text + "\" is not a number");
    return static_cast<float>(*number);
}

} // namespace

ModelLine::ModelLine(const std::string& text) {
    std::istringstream words(text.substr(0, text.find("//")));
    words >> Command >> Name;
    for (std::string word; words >> word;) {
        // "at=1,2,3" is an option with a value, "flat" one with an empty value, and "-2.5" a
        // number. When an option with a value is repeated, the last one wins.
        const std::size_t equals = word.find('=');
        if (equals != std::string::npos)
            Options[word.substr(0, equals)] = word.substr(equals + 1);
        else if (std::isalpha(static_cast<unsigned char>(word.front())))
            Options[word];
        else
            Numbers.push_back(ReadNumber(word));
    }
}

std::vector<std::vector<float>> ModelLine::GetGroups(std::size_t size, std::size_t fewest) const {
    // Ten numbers make two groups of five; eleven are refused rather than cut short.
    if (Numbers.size() % size != 0 || Numbers.size() < size * fewest)
        throw std::invalid_argument("a " + Command + " takes its numbers in groups of " + std::to_string(size));
    std::vector<std::vector<float>> groups;
    for (auto first = Numbers.begin(); first != Numbers.end(); first += static_cast<std::ptrdiff_t>(size))
        groups.emplace_back(first, first + static_cast<std::ptrdiff_t>(size));
    return groups;
}

float ModelLine::GetNumber(const std::string& option, float fallback) const {
    return Has(option) ? ReadNumber(Options.at(option)) : fallback;
}

Vector ModelLine::GetVector(const std::string& option, Vector fallback) const {
    if (!Has(option))
        return fallback;
    std::vector<float> values;
    std::istringstream text(Options.at(option));
    for (std::string value; std::getline(text, value, ',');)
        values.push_back(ReadNumber(value));
    // "scale=2" means 2 along each axis.
    if (values.size() == 1)
        return VectorOne * values[0];
    if (values.size() != 3)
        throw std::invalid_argument("\"" + option + "\" takes one number or three");
    return {values[0], values[1], values[2]};
}

} // namespace Korvane::Desktop
