#include "Logic/Utils/Value.h"

#include <map>

namespace Korvane {
namespace {

Value DeepCopy(const Value& value, std::map<TableRef, TableRef>& copies) {
    const auto* table = std::get_if<TableRef>(&value);
    if (!table)
        return value;
    TableRef& copy = copies[*table];
    if (!copy) {
        copy = Copy(**table);
        for (auto& [key, entry] : copy->Entries) {
            key = DeepCopy(key, copies);
            entry = DeepCopy(entry, copies);
        }
    }
    return copy;
}

} // namespace

TableRef Copy(const Table& table) {
    return std::make_shared<Table>(table);
}

TableRef CopyEntries(const Table& table) {
    return std::make_shared<Table>(table.Entries);
}

Value DeepCopy(const Value& value) {
    std::map<TableRef, TableRef> copies;
    return DeepCopy(value, copies);
}

} // namespace Korvane
