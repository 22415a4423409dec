#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

// Values of any shape, for the serialiser and the debug listings. The game itself is typed.

namespace Korvane {

struct Table;
using TableRef = std::shared_ptr<Table>;

/// Stands for an operation among an object's members.
struct Operation {
    bool operator==(const Operation&) const = default;
};

using Value = std::variant<std::monostate, bool, double, std::string, TableRef, Operation>;

struct Table {
    std::vector<std::pair<Value, Value>> Entries;
    std::string ClassName;
};

inline std::size_t TableLength(const Table& table) {
    return table.Entries.size();
}

/// The same entries and the same class.
TableRef Copy(const Table& table);
/// The same entries, without the class.
TableRef CopyEntries(const Table& table);
/// Copies every table below the value once, however often it is reached.
Value DeepCopy(const Value& value);

} // namespace Korvane
