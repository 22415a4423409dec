#pragma once

#include "Logic/Utils/Value.h"

#include <optional>
#include <string_view>

namespace Korvane {

/// `{ Name = "Ann", [1] = true, }`. What has no written form, or lies too deep, becomes `none`.
std::string Serialize(const Value& value);
/// Appends ` key = value,` for each entry.
std::string SerializeKVTable(std::string text, const Table& record);
/// Reads what `Serialize` wrote, and nothing else.
std::optional<Value> UnSerialize(std::string_view text);

} // namespace Korvane
