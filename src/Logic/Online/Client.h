#pragma once

#include "Host/NetworkService.h"
#include "Logic/Online/Lan.h"
#include "Logic/Utils/Scope.h"

namespace Korvane {

class Core;

/// Exchanges messages with the server on the local network that the setting "ServerAddress" names.
class Client {
public:
    using Handlers = HandlerTable<std::string_view>;

    explicit Client(Core& engine);

    /// A later handler for the name replaces the earlier one.
    void SetFunction(std::string_view name, Handlers::Handler function);
    void Connect();
    void Disconnect();
    void Send(std::string_view function, std::string_view data) { Socket->Send(function, data); }
    /// A message that has no handler is ignored.
    void Receive(std::string_view functionID, std::string_view data) const { FunctionTable.Call(functionID, data); }

    bool IsConnected = false;

private:
    void Connected();
    void NotConnected();
    void Disconnected();

    Core& Engine;
    const std::shared_ptr<ClientSocket> Socket;
    Handlers FunctionTable;
    Scope Lifetime;
};

} // namespace Korvane
