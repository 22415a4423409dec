#include "Runtime/Network/Sockets.h"

#include "Host/Text.h"
#include "Runtime/Network/Message.h"

#include <utility>

namespace Korvane::Runtime {
namespace {

class UdpClient final : public ClientSocket, public PolledSocket {
public:
    using PolledSocket::PolledSocket;

    int GetFunctionID(std::string_view name) const override { return ToFunctionID(name); }

    void Connect(std::string_view address, std::uint16_t port, Callbacks callbacks) override {
        Close();
        Game = std::make_shared<const Callbacks>(std::move(callbacks));
        Ended = Game->NotConnected;
        Link = Endpoint::Dial(std::string(Trim(address)), port);
        if (!Link)
            Close();
    }

    void Disconnect(std::function<void()> disconnected) override {
        Ended = std::move(disconnected);
        if (Server)
            Link->HangUp(*Server);
        else
            Close();
    }

    void Send(std::string_view function, std::string_view data) override {
        if (Server)
            SendTo(*Server, function, data);
    }

private:
    void Handle(const Endpoint::Event& event) override {
        const auto game = Game; // Kept, since a callback may connect anew.
        if (event.Kind == Endpoint::EventKind::Connected) {
            Server = event.Peer;
            Ended = game->Disconnected;
            game->Connected();
        } else if (event.Kind == Endpoint::EventKind::Disconnected) {
            Close();
        } else if (const auto message = ReadMessage(event.Packet)) {
            game->Received(message->FunctionID, message->Data);
        }
    }

    void Close() {
        Link = nullptr;
        Server.reset();
        if (Ended)
            ReportLater(std::exchange(Ended, nullptr));
    }

    std::shared_ptr<const Callbacks> Game;
    std::optional<SocketHandle> Server;
    /// What the game is told should the link end now.
    std::function<void()> Ended;
};

class UdpServer final : public ServerSocket, public PolledSocket {
public:
    UdpServer(ConsoleService& console, std::string localAddress)
        : PolledSocket(console), LocalAddress(std::move(localAddress)) {}

    int GetFunctionID(std::string_view name) const override { return ToFunctionID(name); }

    void Listen(std::string_view address, std::uint16_t port, Callbacks callbacks) override {
        if (Link)
            return ReportLater(callbacks.Failed);
        Game = std::move(callbacks);
        Link = Endpoint::Listen(Trim(address).empty() ? LocalAddress : std::string(address), port);
        ReportLater(Link ? Game.Created : Game.Failed);
    }

    void Send(SocketHandle client, std::string_view function, std::string_view data) override {
        SendTo(client, function, data);
    }

private:
    void Handle(const Endpoint::Event& event) override {
        if (event.Kind == Endpoint::EventKind::Connected)
            Game.Connected(event.Peer);
        else if (event.Kind == Endpoint::EventKind::Disconnected)
            Game.Disconnected(event.Peer);
        else if (const auto message = ReadMessage(event.Packet))
            Game.Received(event.Peer, message->FunctionID, message->Data);
    }

    const std::string LocalAddress;
    Callbacks Game;
};

} // namespace

std::shared_ptr<ClientSocket> Sockets::CreateClient() {
    const auto socket = std::make_shared<UdpClient>(Console);
    Made.push_back(socket);
    return socket;
}

std::shared_ptr<ServerSocket> Sockets::CreateServer() {
    const auto socket = std::make_shared<UdpServer>(Console, LocalAddress);
    Made.push_back(socket);
    return socket;
}

void Sockets::Poll() {
    std::erase_if(Made, [](const auto& socket) { return socket.expired(); });
    // In a copy, since a callback may make sockets.
    for (const auto& made : std::vector(Made)) {
        if (const auto socket = made.lock())
            socket->Poll(Patience);
    }
}

} // namespace Korvane::Runtime
