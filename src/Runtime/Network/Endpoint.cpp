#include "Runtime/Network/Endpoint.h"

#include <enet/enet.h>

#include <span>

namespace Korvane::Runtime {
namespace {

constexpr std::size_t MostClients = 32;
constexpr std::size_t ChannelCount = 1;
/// The bytes that a peer can make us hold. One that sends a larger packet is never answered, and times out.
constexpr std::size_t LargestBacklog = 1024 * 1024;

std::optional<ENetAddress> ToAddress(const std::string& text, std::uint16_t port) {
    ENetAddress address{.host = ENET_HOST_ANY, .port = port};
    return enet_address_set_host_ip(&address, text.c_str()) == 0 ? std::optional(address) : std::nullopt;
}

ENetHost* CreateHost(const ENetAddress* address, std::size_t peerCount) {
    static const bool initialised = enet_initialize() == 0;
    return initialised ? enet_host_create(address, peerCount, ChannelCount, 0, 0) : nullptr;
}

std::string TakeBytes(ENetPacket* packet) {
    const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> owned(packet, enet_packet_destroy);
    return {packet->data, packet->data + packet->dataLength};
}

} // namespace

std::unique_ptr<Endpoint> Endpoint::Listen(const std::string& address, std::uint16_t port) {
    const auto local = ToAddress(address, port);
    ENetHost* host = local ? CreateHost(&*local, MostClients) : nullptr;
    return host ? std::make_unique<Endpoint>(host) : nullptr;
}

std::unique_ptr<Endpoint> Endpoint::Dial(const std::string& address, std::uint16_t port) {
    const auto remote = ToAddress(address, port);
    ENetHost* host = remote ? CreateHost(nullptr, 1) : nullptr;
    if (!host)
        return nullptr;
    auto endpoint = std::make_unique<Endpoint>(host);
    return enet_host_connect(host, &*remote, ChannelCount, 0) ? std::move(endpoint) : nullptr;
}

Endpoint::Endpoint(ENetHost* host) : Host(host) {
    Host->maximumPacketSize = LargestBacklog;
    Host->maximumWaitingData = LargestBacklog;
}

Endpoint::~Endpoint() {
    // ENet takes a peer that is being hung up on for told, although the word may still be in its queue.
    enet_host_flush(Host);
    for (const auto& [handle, peer] : Peers)
        enet_peer_disconnect_now(peer, 0);
    enet_host_destroy(Host);
}

std::optional<Endpoint::Event> Endpoint::Poll(std::chrono::milliseconds patience) {
    for (ENetPeer& peer : std::span(Host->peers, Host->peerCount))
        enet_peer_timeout(&peer, 0, patience.count(), patience.count());

    ENetEvent event;
    if (enet_host_service(Host, &event, 0) <= 0)
        return std::nullopt;
    if (event.type == ENET_EVENT_TYPE_CONNECT)
        return Event{EventKind::Connected, Admit(event.peer)};
    const SocketHandle peer = HandleOf(event.peer);
    if (event.type == ENET_EVENT_TYPE_RECEIVE)
        return Event{EventKind::Packet, peer, TakeBytes(event.packet)};
    Peers.erase(peer);
    return Event{EventKind::Disconnected, peer};
}

void Endpoint::Send(SocketHandle peer, std::string_view packet) {
    const auto known = Peers.find(peer);
    if (known == Peers.end())
        return;
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
    if (copy && enet_peer_send(known->second, 0, copy) != 0)
        enet_packet_destroy(copy);
}

void Endpoint::HangUp(SocketHandle peer) {
    if (const auto known = Peers.find(peer); known != Peers.end())
        enet_peer_disconnect_later(known->second, 0);
}

SocketHandle Endpoint::Admit(ENetPeer* peer) {
    const SocketHandle handle{++AdmittedCount};
    Peers[handle] = peer;
    return handle;
}

SocketHandle Endpoint::HandleOf(const ENetPeer* peer) const {
    for (const auto& [handle, candidate] : Peers) {
        if (candidate == peer)
            return handle;
    }
    return {};
}

} // namespace Korvane::Runtime
