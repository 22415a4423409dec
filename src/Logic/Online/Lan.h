#pragma once

#include "Host/Text.h"

#include <cstdint>
#include <functional>
#include <map>

namespace Korvane {

inline constexpr std::uint16_t LanPort = 1236;

/// Message handlers by function id.
template <class... Arguments>
class HandlerTable {
public:
    using Handler = std::function<void(Arguments...)>;

    void Set(int functionID, Handler handler) { Handlers[functionID] = std::move(handler); }

    /// False when the id is not a number, or has no handler.
    bool Call(std::string_view functionID, Arguments... arguments) const {
        const std::optional<int> id = ToInteger(functionID);
        const auto found = id ? Handlers.find(*id) : Handlers.end();
        if (found == Handlers.end() || !found->second)
            return false;
        const Handler handler = found->second; // A copy, since it may replace itself.
        handler(arguments...);
        return true;
    }

private:
    std::map<int, Handler> Handlers;
};

} // namespace Korvane
