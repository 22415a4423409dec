// A packet that reaches the LAN server from a client it knows and from a stranger, and the client from its server.
#include "Logic/Online/Client.h"
#include "Logic/Online/Server.h"
#include "Runtime/Network/Message.h"
#include "Support/HeadlessGame.h"

namespace Korvane {
namespace {

constexpr SocketHandle Known{1};
constexpr SocketHandle Stranger{2};

struct Lan {
    explicit Lan(Core& engine) : Host(engine), Guest(engine) {
        Host.Connections[Known] = {Known};
        for (const char* name : {"Join", "Chat"}) {
            Host.SetFunction(name, [](Connection, std::string_view) {});
            Guest.SetFunction(name, [](std::string_view) {});
        }
    }

    Server Host;
    Client Guest;
};

} // namespace
} // namespace Korvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Korvane;
    static Fuzzing::HeadlessGame game;
    static Lan lan(game.Game.Engine);
    if (const auto message = Runtime::ReadMessage(Fuzzing::AsText({data, size}))) {
        lan.Host.Receive(Known, message->FunctionID, message->Data);
        lan.Host.Receive(Stranger, message->FunctionID, message->Data);
        lan.Guest.Receive(message->FunctionID, message->Data);
    }
    game.ClearConsole();
    return 0;
}
