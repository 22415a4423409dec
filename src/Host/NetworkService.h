#pragma once

#include "Host/Interface.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

// Sockets that exchange messages, each a function id and a payload, reliably and in order. An operation only starts
// its work: the callbacks come later, between frames. A received id is the sender's text, and may be no number.

namespace Korvane {

/// A server's name for one connection. It is never used again for another.
enum class SocketHandle : int {};

class MessageSocket : public Interface {
public:
    /// The same on every machine.
    virtual int GetFunctionID(std::string_view name) const = 0;
};

class ClientSocket : public MessageSocket {
public:
    struct Callbacks {
        std::function<void()> Connected;
        std::function<void()> NotConnected;
        std::function<void()> Disconnected;
        std::function<void(std::string_view functionID, std::string_view data)> Received;
    };

    /// Ends an earlier connection first. The address is numeric, such as "192.168.1.7".
    virtual void Connect(std::string_view address, std::uint16_t port, Callbacks callbacks) = 0;
    /// Delivers what has been sent, and then calls this callback in place of the one that `Connect` was given.
    virtual void Disconnect(std::function<void()> disconnected) = 0;
    /// Takes the function's name. Without a connection the message is dropped.
    virtual void Send(std::string_view function, std::string_view data) = 0;
};

class ServerSocket : public MessageSocket {
public:
    struct Callbacks {
        std::function<void()> Created;
        std::function<void()> Failed;
        std::function<void(SocketHandle)> Connected;
        std::function<void(SocketHandle)> Disconnected;
        std::function<void(SocketHandle, std::string_view functionID, std::string_view data)> Received;
    };

    /// A blank address leaves the choice to the host. Fails on a socket that is listening already, which goes on.
    virtual void Listen(std::string_view address, std::uint16_t port, Callbacks callbacks) = 0;
    /// Takes the function's name. A message to a client that has gone is dropped.
    virtual void Send(SocketHandle client, std::string_view function, std::string_view data) = 0;
};

/// A socket is idle when it is made, and closes when its last owner lets go.
class NetworkService : public Interface {
public:
    virtual std::shared_ptr<ClientSocket> CreateClient() = 0;
    virtual std::shared_ptr<ServerSocket> CreateServer() = 0;
};

} // namespace Korvane
