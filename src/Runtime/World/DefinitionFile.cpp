/*
 * Loads an XML file and reads its attributes as checked values. The constructor fails on a missing
 * or malformed file. Each reader returns a usable value or ends in `Refuse`, which names the
 * element and attribute and throws through `Fail`.
 */
#include "Runtime/World/DefinitionFile.h"

#include "Host/HostError.h"
#include "Host/Text.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace Korvane::Runtime {

DefinitionFile::DefinitionFile(const FileSystem& files, std::string name) : Name(std::move(name)) {
    const auto text = files.Read(Name);
    if (!text)
        Fail("no such file");
    // The document keeps its own copy of the text, so the buffer may go.
    if (const auto result = Document.load_buffer(text->data(), text->size()); !result)
        Fail(result.description());
}

float DefinitionFile::Number(pugi::xml_node node, const char* attribute, NumberRange range,
                             std::optional<float> fallback) const {
    // The fallback is for a missing attribute; one that is there but wrong is still refused. The
    // fallback itself is not held against the range.
    if (fallback && !node.attribute(attribute))
        return *fallback;
    const auto number = ToNumber(node.attribute(attribute).value());
    // `Refuse` does not return, so there is a number below.
    if (!number || *number < range.Lowest || *number > range.Highest)
        Refuse(node, attribute);
    return static_cast<float>(*number);
}

Vector DefinitionFile::Triple(pugi::xml_node node, const char* attribute) const {
    std::istringstream text(node.attribute(attribute).value());
    Vector triple;
    if (!(text >> triple.X >> triple.Y >> triple.Z))
        Refuse(node, attribute);
    return triple;
}

Color DefinitionFile::HexColor(pugi::xml_node node, const char* attribute) const {
    const std::string_view text = node.attribute(attribute).value();
    unsigned value = 0;
    // The length comes first, as an empty text has no first letter. All six digits must be used
    // up: "#12345g" stops at the "g" and is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], text.end(), value, 16).ptr != text.end())
        Refuse(node, attribute);
    // "#FF8000" gives 255, 128 and 0, so about 1, 0.5 and 0.
    const auto channel = [&](int shift) { return static_cast<float>(value >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0)};
}

int DefinitionFile::Choice(pugi::xml_node node, const char* attribute, std::span<const std::string_view> names) const {
    // Case counts. The index follows the order in which the caller lists the names.
    const auto found = std::ranges::find(names, node.attribute(attribute).value());
    if (found == names.end())
        Refuse(node, attribute);
    return static_cast<int>(found - names.begin());
}

void DefinitionFile::Fail(std::string_view problem) const {
    throw HostError(Name + ": " + std::string(problem));
}

void DefinitionFile::Refuse(pugi::xml_node node, const char* attribute) const {
    Fail(std::string("\"") + attribute + "\" of <" + node.name() + "> is missing or not allowed");
}

} // namespace Korvane::Runtime
