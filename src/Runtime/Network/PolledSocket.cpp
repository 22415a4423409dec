#include "Runtime/Network/PolledSocket.h"

#include "Runtime/Network/Message.h"

#include <utility>

namespace Korvane::Runtime {
namespace {

/// A flood waits for the next frame rather than hold up this one.
constexpr int MostEventsAPoll = 256;

} // namespace

void PolledSocket::Poll(std::chrono::milliseconds patience) {
    for (const auto& report : std::exchange(Reports, {}))
        report();
    // A report that a callback gives rise to comes before any later event.
    for (int count = 0; count < MostEventsAPoll && Link && Reports.empty(); ++count) {
        const auto event = Link->Poll(patience);
        if (!event)
            return;
        Handle(*event);
    }
}

void PolledSocket::SendTo(SocketHandle peer, std::string_view function, std::string_view data) {
    const auto packet = WriteMessage(function, data);
    if (!packet)
        Console.Print("^3The message " + std::string(function) + " is too large to send");
    else if (Link)
        Link->Send(peer, *packet);
}

} // namespace Korvane::Runtime
