#pragma once

#include "Host/ConsoleService.h"
#include "Host/Text.h"

#include <map>
#include <string>

// The form of "Config.cfg" and of the language files: `name = "text"` on each line, and comments behind "#".

namespace Korvane::Runtime {

using NamedTexts = std::map<std::string, std::string, LessIgnoringCase>;

/// Adds the file's entries to `texts`. A malformed line is reported and skipped.
void ReadNamedTexts(std::string_view contents, std::string_view fileName, NamedTexts& texts, ConsoleService& console);
std::string WriteNamedTexts(const NamedTexts& texts);

} // namespace Korvane::Runtime
