#pragma once

#include "Host/Color.h"
#include "Host/FileService.h"
#include "Host/Vector.h"

#include <pugixml.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Korvane::Runtime {

struct NumberRange {
    float Lowest = -1e5F;
    float Highest = 1e5F;
};

/// The XML file of a track, a scene or a vehicle. Whatever is wrong with it throws a `HostError` that names it.
class DefinitionFile {
public:
    DefinitionFile(const FileSystem& files, std::string name);

    pugi::xml_node Root() const { return Document.document_element(); }

    /// Without a fallback, the attribute must be there.
    float Number(pugi::xml_node node, const char* attribute, NumberRange range,
                 std::optional<float> fallback = std::nullopt) const;
    /// Three numbers with blanks between them.
    Vector Triple(pugi::xml_node node, const char* attribute) const;
    /// "#rrggbb".
    Color HexColor(pugi::xml_node node, const char* attribute) const;
    /// The position of the attribute's value among the names.
    int Choice(pugi::xml_node node, const char* attribute, std::span<const std::string_view> names) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    [[noreturn]] void Refuse(pugi::xml_node node, const char* attribute) const;

    std::string Name;
    pugi::xml_document Document;
};

} // namespace Korvane::Runtime
