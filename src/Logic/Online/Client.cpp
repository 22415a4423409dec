/*
 * Wraps a client socket: handlers are registered by name but stored under the function ID that the
 * socket gives it, and the connection callbacks keep IsConnected up to date.
 */
#include "Logic/Online/Client.h"

#include "Logic/Engine/Core.h"

namespace Korvane {

Client::Client(Core& engine) : Engine(engine), Socket(engine.Host.Network.CreateClient()) {}

void Client::SetFunction(std::string_view name, Handlers::Handler function) {
    FunctionTable.Set(Socket->GetFunctionID(name), std::move(function));
}

void Client::Connect() {
    // The callbacks use this object, so each goes through Lifetime, which as the last member is
    // destroyed first.
    Socket->Connect(Engine.Host.Settings.GetVar("ServerAddress"), LanPort,
                    {.Connected = Lifetime.Guard([this] { Connected(); }),
                     .NotConnected = Lifetime.Guard([this] { NotConnected(); }),
                     .Disconnected = Lifetime.Guard([this] { Disconnected(); }),
                     .Received = Lifetime.Guard(std::bind_front(&Client::Receive, this))});
}

void Client::Disconnect() {
    Socket->Disconnect(Lifetime.Guard([this] { Disconnected(); }));
    // Cleared at once, without waiting for the callback, which clears it again.
    IsConnected = false;
}

void Client::Connected() {
    Engine.Print("Client:Connected");
    IsConnected = true;
}

void Client::NotConnected() {
    Engine.Print("Client:NotConnected");
    IsConnected = false;
}

void Client::Disconnected() {
    Engine.Print("Client:Disconnected");
    IsConnected = false;
}

} // namespace Korvane
