#include "Logic/Utils/Serialize.h"

#include "Host/Text.h"
#include "Logic/Utils/Lists.h"

#include <iomanip>
#include <sstream>

namespace Korvane {
namespace {

constexpr std::size_t DeepestNesting = 64;

/// The tables that are being written, outermost first.
using Path = std::vector<TableRef>;

std::string Write(const Value& value, Path& path);

std::string WriteKey(const Value& key, Path& path) {
    const auto* name = std::get_if<std::string>(&key);
    return name ? *name : Write(key, path);
}

std::string WriteTable(const TableRef& table, Path& path) {
    path.push_back(table);
    std::string text = "{ ";
    for (const auto& [key, value] : table->Entries) {
        text += std::holds_alternative<double>(key) ? '[' + WriteKey(key, path) + ']' : WriteKey(key, path);
        text += " = " + Write(value, path) + ", ";
    }
    path.pop_back();
    return text + '}';
}

std::string Write(const Value& value, Path& path) {
    if (const auto* number = std::get_if<double>(&value))
        return ToText(*number);
    if (const auto* truth = std::get_if<bool>(&value))
        return *truth ? "true" : "false";
    if (const auto* text = std::get_if<std::string>(&value))
        return (std::ostringstream() << std::quoted(*text)).str();
    const auto* table = std::get_if<TableRef>(&value);
    if (table && path.size() < DeepestNesting && !TableContains(path, *table))
        return WriteTable(*table, path);
    return "none";
}

class Reader {
public:
    explicit Reader(std::string_view text) : Rest(text) {}

    std::optional<Value> ReadAll() {
        auto value = ReadValue(0);
        return Rest.empty() ? value : std::nullopt;
    }

private:
    bool Skip(std::string_view expected) {
        const bool found = Rest.starts_with(expected);
        Rest.remove_prefix(found ? expected.size() : 0);
        return found;
    }

    std::string_view TakeUpTo(std::size_t end) {
        const std::string_view taken = Rest.substr(0, end);
        Rest.remove_prefix(taken.size());
        return taken;
    }

    std::optional<Value> ReadValue(std::size_t depth) {
        if (Skip("{ "))
            return depth < DeepestNesting ? ReadTable(depth + 1) : std::nullopt;
        if (Skip("\""))
            return ReadText();
        if (Skip("true"))
            return true;
        if (Skip("false"))
            return false;
        if (Skip("none"))
            return Value();
        return ToNumber(TakeUpTo(Rest.find_first_of(",]")));
    }

    std::optional<Value> ReadText() {
        std::string text;
        while (!Skip("\"")) {
            Skip("\\");
            if (Rest.empty())
                return std::nullopt;
            text += TakeUpTo(1);
        }
        return text;
    }

    std::optional<Value> ReadKey() {
        if (!Skip("["))
            return std::string(TakeUpTo(Rest.find(" = ")));
        const auto number = ToNumber(TakeUpTo(Rest.find(']')));
        return Skip("]") ? number : std::nullopt;
    }

    std::optional<Value> ReadTable(std::size_t depth) {
        const auto table = std::make_shared<Table>();
        while (!Skip("}")) {
            const auto key = ReadKey();
            const auto value = key && Skip(" = ") ? ReadValue(depth) : std::nullopt;
            if (!value || !Skip(", "))
                return std::nullopt;
            table->Entries.emplace_back(*key, *value);
        }
        return table;
    }

    std::string_view Rest;
};

} // namespace

std::string Serialize(const Value& value) {
    Path path;
    return Write(value, path);
}

std::string SerializeKVTable(std::string text, const Table& record) {
    Path path;
    for (const auto& [key, value] : record.Entries)
        text += ' ' + WriteKey(key, path) + " = " + Write(value, path) + ',';
    return text;
}

std::optional<Value> UnSerialize(std::string_view text) {
    return Reader(text).ReadAll();
}

} // namespace Korvane
