#pragma once

#include "Host/NetworkService.h"
#include "Logic/Online/Lan.h"
#include "Logic/Online/ReportLimit.h"
#include "Logic/Utils/Scope.h"

namespace Korvane {

class Core;

/// A client, as the server knows it.
struct Connection {
    SocketHandle Socket;
};

/// Exchanges messages with clients on the local network.
class Server {
public:
    using Handlers = HandlerTable<Connection, std::string_view>;

    explicit Server(Core& engine);

    /// A later handler for the name replaces the earlier one.
    void SetFunction(std::string_view name, Handlers::Handler function);
    void Listen();
    void Send(Connection connection, std::string_view function, std::string_view data);
    /// A message from a stranger, or one that has no handler, is reported and dropped.
    void Receive(SocketHandle socket, std::string_view functionID, std::string_view data);

    std::map<SocketHandle, Connection> Connections;

private:
    void Created() const;
    void Failed() const;
    void Connect(SocketHandle socket);
    void Disconnect(SocketHandle socket);
    void ReportUnknownFunction(std::string_view functionID);

    Core& Engine;
    const std::shared_ptr<ServerSocket> Socket;
    Handlers FunctionTable;
    ReportLimit UnknownFunctionReports{10};
    Scope Lifetime;
};

} // namespace Korvane
