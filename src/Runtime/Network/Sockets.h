#pragma once

#include "Runtime/Network/PolledSocket.h"

namespace Korvane::Runtime {

/// The game's sockets, over UDP. None of them is open until it is told to connect or to listen.
class Sockets final : public NetworkService {
public:
    explicit Sockets(ConsoleService& console) : Console(console) {}

    std::shared_ptr<ClientSocket> CreateClient() override;
    std::shared_ptr<ServerSocket> CreateServer() override;

    /// Moves the packets and runs the callbacks.
    void Poll();

    /// Where a server made from now on listens when the game names no address.
    std::string LocalAddress = "0.0.0.0";
    /// How long a peer may be silent before it counts as gone.
    std::chrono::milliseconds Patience{10'000};

private:
    ConsoleService& Console;
    std::vector<std::weak_ptr<PolledSocket>> Made;
};

} // namespace Korvane::Runtime
