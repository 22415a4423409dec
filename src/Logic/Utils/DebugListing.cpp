/*
 * Prints what an object offers to the console, one line per entry with its kind and name.
 * `DescribeObject` builds a table from names, and the two listing functions walk such a table with
 * the same helper, one taking the operations and the other the rest.
 */
#include "Logic/Utils/DebugListing.h"

#include "Logic/Utils/Serialize.h"

#include <array>

namespace Korvane {
namespace {

// Indexed by the variant's `index()`, so the names must follow the order of the alternatives in
// `Value`. A missing name would compile and leave a null pointer at the end.
constexpr std::array<const char*, std::variant_size_v<Value>> KindNames{"none",   "boolean", "number",
                                                                        "string", "table",   "function"};

void List(ConsoleService& console, const Table& object, bool operations) {
    for (const auto& [key, member] : object.Entries) {
        // Null for a key that is not a string; such a key is printed in its serialized form.
        const auto* name = std::get_if<std::string>(&key);
        if (std::holds_alternative<Operation>(member) == operations)
            console.Print(KindNames[member.index()] + (": " + (name ? *name : Serialize(key))));
    }
    console.Print("Done");
}

} // namespace

Table DescribeObject(std::string_view className, std::initializer_list<std::pair<std::string_view, double>> numbers,
                     std::initializer_list<std::string_view> operations) {
    Table object{.ClassName = std::string(className)};
    for (const auto& [name, number] : numbers)
        object.Entries.emplace_back(std::string(name), number);
    // Operations are stored as empty placeholders: the listing needs only their kind and name.
    for (const std::string_view name : operations)
        object.Entries.emplace_back(std::string(name), Operation());
    return object;
}

void ListFunctions(ConsoleService& console, const Table& object) {
    console.Print("Listing functions for " + object.ClassName);
    console.Print("table");
    List(console, object, true);
}

void ListMembers(ConsoleService& console, const Table& object) {
    console.Print("Listing members for " + object.ClassName);
    List(console, object, false);
}

} // namespace Korvane
