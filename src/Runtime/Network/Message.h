#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Runtime {

inline constexpr std::size_t LargestPayload = 64 * 1024;

/// A packet is the function id in decimal digits, a blank, and the payload.
struct Message {
    std::string_view FunctionID;
    std::string_view Data;
};

/// A hash of the name, so that two machines agree without asking each other. It is never negative.
int ToFunctionID(std::string_view name);

/// None when the payload is too large.
std::optional<std::string> WriteMessage(std::string_view function, std::string_view data);
/// None for a packet that is too short, too large, or whose id is not even fit to be printed.
std::optional<Message> ReadMessage(std::string_view packet);

} // namespace Korvane::Runtime
