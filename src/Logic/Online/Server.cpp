/*
 * Accepts clients on the local network and routes their messages to handlers. Connect and
 * Disconnect keep Connections in step with the sockets, and Receive uses that map to turn a socket
 * into the connection that a handler is given. Handlers are stored under the ID the socket gives
 * for their name, and messages are matched by that ID. Those that no handler takes are reported
 * through a rate limit.
 */
#include "Logic/Online/Server.h"

#include "Logic/Engine/Core.h"

namespace Korvane {
namespace {

constexpr std::string_view AnyAddress = " ";

std::string Describe(SocketHandle socket) {
    return std::to_string(static_cast<int>(socket));
}

} // namespace

Server::Server(Core& engine) : Engine(engine), Socket(engine.Host.Network.CreateServer()) {}

void Server::SetFunction(std::string_view name, Handlers::Handler function) {
    FunctionTable.Set(Socket->GetFunctionID(name), std::move(function));
}

void Server::Listen() {
    Socket->Listen(AnyAddress, LanPort,
                   {.Created = Lifetime.Guard([this] { Created(); }),
                    .Failed = Lifetime.Guard([this] { Failed(); }),
                    .Connected = Lifetime.Guard(std::bind_front(&Server::Connect, this)),
                    .Disconnected = Lifetime.Guard(std::bind_front(&Server::Disconnect, this)),
                    .Received = Lifetime.Guard(std::bind_front(&Server::Receive, this))});
}

void Server::Send(Connection connection, std::string_view function, std::string_view data) {
    Socket->Send(connection.Socket, function, data);
}

void Server::Receive(SocketHandle socket, std::string_view functionID, std::string_view data) {
    const auto sender = Connections.find(socket);
    if (sender == Connections.end())
        Engine.Print("Invalid socket data received");
    else if (!FunctionTable.Call(functionID, sender->second, data))
        ReportUnknownFunction(functionID);
}

void Server::ReportUnknownFunction(std::string_view functionID) {
    // With a limit of 5, reports 1 to 5 of a second would print in full, the sixth would announce
    // more, and the seventh onwards would be silent.
    switch (UnknownFunctionReports.Judge(Engine.GameThread.GetTime())) {
    case ReportLimit::Verdict::Report: return Engine.Print("Invalid function data received" + std::string(functionID));
    case ReportLimit::Verdict::HoldBackFirst:
        return Engine.Print("Invalid function data keeps coming; no more is reported this second");
    case ReportLimit::Verdict::HoldBack: return;
    }
}

void Server::Created() const {
    Engine.Print("Created server");
}

void Server::Failed() const {
    Engine.Print("Failed creating server");
}

void Server::Connect(SocketHandle socket) {
    // An entry left under the same handle is overwritten, so the connection starts afresh.
    Connections[socket] = {socket};
    Engine.Print("Server:Connect " + Describe(socket));
}

void Server::Disconnect(SocketHandle socket) {
    Connections.erase(socket);
    Engine.Print("Server:Disconnect " + Describe(socket));
}

} // namespace Korvane
