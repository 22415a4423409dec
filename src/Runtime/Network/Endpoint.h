#pragma once

#include "Host/NetworkService.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>

struct _ENetHost;
struct _ENetPeer;

namespace Korvane::Runtime {

/// One UDP socket and its connections, which carry packets reliably and in order. Nothing here waits.
class Endpoint {
public:
    enum class EventKind { Connected, Disconnected, Packet };

    struct Event {
        EventKind Kind;
        SocketHandle Peer;
        std::string Packet;
    };

    /// Null when the address is none of this machine's, or the port is taken.
    static std::unique_ptr<Endpoint> Listen(const std::string& address, std::uint16_t port);
    /// Null when the address is malformed. A call that nobody answers ends in `Disconnected`.
    static std::unique_ptr<Endpoint> Dial(const std::string& address, std::uint16_t port);

    explicit Endpoint(_ENetHost* host);
    Endpoint(const Endpoint&) = delete;
    /// Tells the peers, without waiting for them to hear it.
    ~Endpoint();

    /// Sends and receives what is due, and gives the oldest event. A peer that has been silent for longer than
    /// `patience` counts as gone.
    std::optional<Event> Poll(std::chrono::milliseconds patience);
    void Send(SocketHandle peer, std::string_view packet);
    /// `Disconnected` follows once the peer has everything that was sent.
    void HangUp(SocketHandle peer);

private:
    SocketHandle Admit(_ENetPeer* peer);
    /// The handle of a peer that never connected is no connection's.
    SocketHandle HandleOf(const _ENetPeer* peer) const;

    _ENetHost* const Host;
    std::map<SocketHandle, _ENetPeer*> Peers;
    int AdmittedCount = 0;
};

} // namespace Korvane::Runtime
