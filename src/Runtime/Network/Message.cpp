#include "Runtime/Network/Message.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace Korvane::Runtime {
namespace {

constexpr char Separator = ' ';
constexpr std::size_t LongestID = 10;

} // namespace

int ToFunctionID(std::string_view name) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const unsigned char character : name)
        hash = (hash ^ character) * 16777619u;
    return static_cast<int>(hash >> 1);
}

std::optional<std::string> WriteMessage(std::string_view function, std::string_view data) {
    if (data.size() > LargestPayload)
        return std::nullopt;
    return (std::to_string(ToFunctionID(function)) + Separator).append(data);
}

std::optional<Message> ReadMessage(std::string_view packet) {
    const std::size_t idLength = packet.find(Separator);
    if (idLength == 0 || idLength > LongestID)
        return std::nullopt;
    const Message message{packet.substr(0, idLength), packet.substr(idLength + 1)};
    const bool printable = std::ranges::all_of(message.FunctionID, [](unsigned char c) { return std::isalnum(c); });
    return printable && message.Data.size() <= LargestPayload ? std::optional(message) : std::nullopt;
}

} // namespace Korvane::Runtime
