#pragma once

#include "Host/ConsoleService.h"
#include "Runtime/Network/Endpoint.h"

#include <vector>

namespace Korvane::Runtime {

/// What the client's socket and the server's have in common: an endpoint, and callbacks that wait for the next poll.
class PolledSocket {
public:
    explicit PolledSocket(ConsoleService& console) : Console(console) {}
    virtual ~PolledSocket() = default;

    /// Calls the game back, which may do anything to the socket meanwhile.
    void Poll(std::chrono::milliseconds patience);

protected:
    virtual void Handle(const Endpoint::Event& event) = 0;

    void ReportLater(std::function<void()> callback) { Reports.push_back(std::move(callback)); }
    void SendTo(SocketHandle peer, std::string_view function, std::string_view data);

    std::unique_ptr<Endpoint> Link; ///< Null while idle.

private:
    ConsoleService& Console;
    std::vector<std::function<void()>> Reports;
};

} // namespace Korvane::Runtime
