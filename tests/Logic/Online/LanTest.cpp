/*
 * Runs a Server and its Clients in one process over UDP on loopback, and checks how they connect,
 * exchange messages, part and cope with bad input. Both sides work off the same game, so messages
 * are handled only while a test runs frames or polls the network; Until does so until a condition
 * holds. A client dials whatever the ServerAddress setting holds, so a test redirects it by
 * changing the setting before Connect. Results are read from the console log, from Heard and from
 * the clients' IsConnected.
 */
#include "Logic/Online/Client.h"
#include "Logic/Online/Server.h"
#include "Runtime/Network/Message.h"
#include "Support/TestGame.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <random>
#include <thread>

namespace Korvane::Testing {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;

/// The port is fixed, so each test takes a loopback address of its own, of which there are millions.
std::string PickLoopbackAddress() {
    std::random_device random;
    const auto part = [&] { return '.' + std::to_string(1 + random() % 254); };
    return "127" + part() + part() + part();
}

// Port and address both have to be in network byte order: htons converts the port, and inet_addr
// already returns the address that way.
sockaddr_in ToLanAddress(const std::string& address) {
    return {.sin_family = AF_INET, .sin_port = htons(LanPort), .sin_addr = {inet_addr(address.c_str())}};
}

/// Sits between one client and the server, and keeps what the client sends.
class Wiretap {
public:
    // Binds the fixed port on an address of its own, so a client whose ServerAddress is set to
    // Address ends up here instead of at the server.
    explicit Wiretap(const std::string& server) : ServerAddress(ToLanAddress(server)) {
        const sockaddr_in own = ToLanAddress(Address);
        EXPECT_EQ(bind(Socket, reinterpret_cast<const sockaddr*>(&own), sizeof own), 0);
    }
    ~Wiretap() { close(Socket); }

    // Passes on at most one datagram per call, so it has to be called again and again for a
    // connection to come about. While nobody calls it, the line is dead.
    void Relay() {
        char buffer[4096];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const auto size = recvfrom(Socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (size < 0)
            return;
        // Only the port tells the two directions apart: the server sends from the fixed port, and
        // the client must be sending from another.
        if (from.sin_port == ServerAddress.sin_port)
            return Send(ClientAddress, std::string(buffer, size));
        // The client's address is known only from what it sends, so replies go to whoever sent
        // last. Recorded therefore holds only datagrams on their way to the server.
        ClientAddress = from;
        Inject(Recorded.emplace_back(buffer, size));
    }

    /// The server takes it for the client's.
    void Inject(const std::string& datagram) const { Send(ServerAddress, datagram); }

    const std::string Address = PickLoopbackAddress();
    std::vector<std::string> Recorded;

private:
    void Send(const sockaddr_in& to, const std::string& datagram) const {
        sendto(Socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    // Non-blocking, so that Relay returns at once when nothing waits; a blocking read would also
    // stop the server, which runs on the same thread.
    const int Socket = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    const sockaddr_in ServerAddress;
    sockaddr_in ClientAddress{};
};

/// A game with a listening server, which answers every "Say" with an "Echo".
class Lan : public testing::Test {
protected:
    Lan() {
        Game.Host.Network.LocalAddress = Address;
        Game.Host.Settings.Var("ServerAddress", Address);
        Game.Host.Network.Patience = 1h; // A goodbye that is lost must not pass for one that is heard.
        Host.emplace(Game.Engine);
        Host->SetFunction("Say", [this](Connection sender, std::string_view data) {
            Heard.emplace_back(data);
            Host->Send(sender, "Echo", data);
        });
        // Listening comes last, so no client can be let in before the address is set and "Say" has
        // its handler.
        Host->Listen();
    }

    /// Lets frames pass until the condition holds.
    [[nodiscard]] bool Until(const std::function<bool()>& condition) {
        // The limit is in real time, since datagrams take real time to arrive however many frames
        // pass.
        const auto end = std::chrono::steady_clock::now() + 30s;
        for (; !condition() && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(1ms))
            Game.Frames(1);
        // The condition is evaluated once more after it has held. One that polls must therefore
        // remember its success, or the second call could take the next event and fail.
        return condition();
    }
    /// The console lines that are exactly this text.
    int CountLines(std::string_view line) const { return std::ranges::count(Game.Log, line); }
    [[nodiscard]] bool Prints(std::string_view line, int times = 1) {
        // Counts every such line since the test began, not just new ones, and wants the exact
        // number: a line printed too often fails after the time limit.
        return Until([&] { return CountLines(line) == times; });
    }
    [[nodiscard]] bool Connects(Client& client) {
        client.Connect();
        // The two sides can notice the connection in different frames, so both are waited for. The
        // server's half proves something only while no other client is connected.
        return Until([&] { return client.IsConnected && !Host->Connections.empty(); });
    }

    const std::string Address = PickLoopbackAddress();
    TestGame Game;
    // Optional, so that a test can destroy the server while the game runs on. Game is declared
    // before Host and Guest because both are built on its Engine and must be gone before it.
    std::optional<Server> Host;
    Client Guest{Game.Engine};
    std::vector<std::string> Heard;
};

TEST_F(Lan, ClientAndServerTalkPartAndMeetAgain) {
    std::vector<std::string> echoes;
    Guest.SetFunction("Echo", [](std::string_view) { FAIL() << "this handler has been replaced"; });
    Guest.SetFunction("Echo", [&](std::string_view data) { echoes.emplace_back(data); });
    ASSERT_TRUE(Connects(Guest));
    EXPECT_EQ(CountLines("Created server"), 1);
    EXPECT_EQ(CountLines("Server:Connect 1"), 1);

    // The suffix s keeps both bytes of the third text; as a plain C string it would end at its
    // leading zero. The last text is exactly as long as a payload may be.
    const std::vector<std::string> said{"two words", "", "\0\xff"s, std::string(Runtime::LargestPayload, 'x')};
    // One byte too many is reported at once, before any frame has run, and is not sent: only the
    // four texts in said come back.
    Guest.Send("Say", std::string(Runtime::LargestPayload + 1, 'x'));
    EXPECT_EQ(Game.CountPrinted("too large"), 1);
    // A copy, because it is used again below, after this connection has ended.
    const Connection first = Host->Connections.begin()->second;
    Host->Send(first, "Unheard of", "");
    for (const std::string& text : said)
        Guest.Send("Say", text);
    ASSERT_TRUE(Until([&] { return echoes.size() == said.size(); }));
    EXPECT_TRUE(echoes == said);

    Guest.Send("Say", "goodbye");
    // What was sent just before must still arrive. IsConnected drops immediately, while the
    // disconnect line is printed only in a later frame.
    Guest.Disconnect();
    EXPECT_FALSE(Guest.IsConnected);
    EXPECT_EQ(CountLines("Client:Disconnected"), 0);
    ASSERT_TRUE(Prints("Client:Disconnected") && Prints("Server:Disconnect 1"));
    EXPECT_EQ(Heard.back(), "goodbye");

    ASSERT_TRUE(Connects(Guest));
    EXPECT_EQ(CountLines("Client:Connected"), 2);
    // The socket belongs to the first connection, which is closed by now, so even a well-formed
    // call from it is refused.
    Host->Receive(first.Socket, std::to_string(Runtime::ToFunctionID("Say")), "from beyond");
    EXPECT_EQ(Game.Log.back(), "Invalid socket data received");
}

TEST_F(Lan, AHandlerMayReconnectOrDestroyItsOwnClient) {
    auto client = std::make_unique<Client>(Game.Engine);
    client->SetFunction("Echo", [&](std::string_view data) {
        if (data == "end")
            return client.reset();
        client->Disconnect();
        client->Connect();
    });
    ASSERT_TRUE(Connects(*client));
    client->Send("Say", "again");
    ASSERT_TRUE(Prints("Client:Connected", 2));
    EXPECT_TRUE(client->IsConnected);
    EXPECT_EQ(CountLines("Client:Disconnected"), 1);

    client->Send("Say", "end");
    // The echo of this second message finds the client already gone and must not reach the
    // handler.
    client->Send("Say", "end");
    EXPECT_TRUE(Until([&] { return !client && Host->Connections.empty(); }));
}

TEST_F(Lan, FailuresAreReported) {
    // Shares the address and the fixed port with Host, which already listens there.
    Server rival(Game.Engine);
    rival.Listen();
    EXPECT_TRUE(Prints("Failed creating server"));

    ASSERT_TRUE(Connects(Guest));
    // Patience is still an hour, so the client can only have learned of this from the server's
    // goodbye.
    Host.reset();
    EXPECT_TRUE(Prints("Client:Disconnected"));
    EXPECT_FALSE(Guest.IsConnected);

    // An idle server does not answer.
    Game.Host.Network.Patience = 100ms;
    Guest.Connect();
    EXPECT_TRUE(Prints("Client:NotConnected"));
    Game.Run("var ServerAddress no address");
    Guest.Connect();
    EXPECT_TRUE(Prints("Client:NotConnected", 2));
}

TEST_F(Lan, BothSidesNoticeAPeerThatVanishes) {
    Wiretap cable(Address);
    Game.Host.Settings.Var("ServerAddress", cable.Address);
    Guest.Connect();
    // The comma runs Relay on every pass and then tests the connection. Once this loop ends
    // nothing is relayed, so each side hears only silence.
    ASSERT_TRUE(Until([&] { return cable.Relay(), !Host->Connections.empty(); }));

    Game.Host.Network.Patience = 100ms;
    EXPECT_TRUE(Prints("Client:Disconnected") && Prints("Server:Disconnect 1"));
}

TEST_F(Lan, APeerOfItsOwnMeetsBothSidesOnPort1236InDecimalIds) {
    // The ids of "Say" and "Echo", which a peer built elsewhere works out for itself.
    const std::string say = "366185216 ", echo = "499037650 ";
    // Kept outside waitFor, since the sends below need the Peer of the last event. The next
    // waitFor clears it.
    std::optional<Runtime::Endpoint::Event> event;
    const auto waitFor = [&](Runtime::Endpoint& peer, Runtime::Endpoint::EventKind kind) {
        event.reset();
        return Until(
            [&] { return (event && event->Kind == kind) || ((event = peer.Poll(30s)) && event->Kind == kind); });
    };

    const auto caller = Runtime::Endpoint::Dial(Address, 1236);
    ASSERT_TRUE(waitFor(*caller, Runtime::Endpoint::EventKind::Connected));
    // A message is the function's id in decimal, one space, then the data.
    caller->Send(event->Peer, say + "from afar");
    ASSERT_TRUE(waitFor(*caller, Runtime::Endpoint::EventKind::Packet));
    EXPECT_EQ(event->Packet, echo + "from afar");
    EXPECT_THAT(Heard, ElementsAre("from afar"));

    // Now the roles are reversed and Guest does the dialling. The listener needs another address
    // because Host holds the port on Address.
    const std::string elsewhere = PickLoopbackAddress();
    const auto listener = Runtime::Endpoint::Listen(elsewhere, 1236);
    Game.Host.Settings.Var("ServerAddress", elsewhere);
    std::vector<std::string> echoes;
    Guest.SetFunction("Echo", [&](std::string_view data) { echoes.emplace_back(data); });
    Guest.Connect();
    ASSERT_TRUE(waitFor(*listener, Runtime::Endpoint::EventKind::Connected));
    Guest.Send("Say", "near");
    ASSERT_TRUE(waitFor(*listener, Runtime::Endpoint::EventKind::Packet));
    EXPECT_EQ(event->Packet, say + "near");
    listener->Send(event->Peer, echo + "back");
    EXPECT_TRUE(Until([&] { return listener->Poll(30s), !echoes.empty(); }));
    EXPECT_THAT(echoes, ElementsAre("back"));
}

TEST_F(Lan, MalformedMessagesAreDropped) {
    const auto stranger = Runtime::Endpoint::Dial(Address, LanPort);
    const auto poll = [&] { return stranger->Poll(30s); };
    std::optional<Runtime::Endpoint::Event> connected;
    ASSERT_TRUE(Until([&] { return connected || (connected = poll()); }));

    const std::string say = std::to_string(Runtime::ToFunctionID("Say"));
    // Only a text of at most ten characters before the space gets as far as being looked up and
    // reported: abc, 7 and 9999999999. The others are dropped without a line, including the bare
    // id with no space. The last packet is valid, and its arrival shows that those before it have
    // been dealt with.
    const std::string packets[] = {
        "",
        say,
        " no id",
        "\n^1 unprintable",
        "12345678901 too long an id",
        "abc no",
        "7 unheard",
        "9999999999 ",
        say + ' ' + std::string(Runtime::LargestPayload + 1, 'x'),
        say + " sound",
    };
    for (const std::string& packet : packets)
        stranger->Send(connected->Peer, packet);
    ASSERT_TRUE(Until([&] { return poll(), !Heard.empty(); }));
    EXPECT_THAT(Heard, ElementsAre("sound"));
    EXPECT_THAT(std::span(Game.Log).last(3),
                ElementsAre("Invalid function data receivedabc", "Invalid function data received7",
                            "Invalid function data received9999999999"));
    EXPECT_EQ(Game.CountPrinted("Invalid"), 3);
}

TEST_F(Lan, AFloodOfUnknownFunctionsIsReportedTenTimesASecond) {
    ASSERT_TRUE(Connects(Guest));
    // Polled without frames, the flood arrives within one moment of game time however long it takes.
    const auto flood = [&](int count) {
        for (int message = 0; message < count; ++message)
            Guest.Send("Unheard", "");
        // Sent last, so that hearing it means the whole flood has been handled.
        Guest.Send("Say", "over");
        const auto end = std::chrono::steady_clock::now() + 30s;
        for (Heard.clear(); Heard.empty() && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(1ms))
            Game.Host.Network.Poll();
        EXPECT_THAT(Heard, ElementsAre("over"));
    };
    flood(500);
    EXPECT_EQ(Game.CountPrinted("Invalid function data received"), 10);
    EXPECT_EQ(Game.CountPrinted("Invalid function data keeps coming"), 1);
    Game.Run("wait 1");
    // A second of game time later reports are let through again, so this one message makes eleven.
    flood(1);
    EXPECT_EQ(Game.CountPrinted("Invalid function data received"), 11);
}

TEST_F(Lan, MutatedDatagramsHarmNoOtherClient) {
    ASSERT_TRUE(Connects(Guest));
    Wiretap tap(Address);
    Client victim(Game.Engine);
    // Guest is already connected directly, so the change sends only the victim through the tap.
    Game.Host.Settings.Var("ServerAddress", tap.Address);
    victim.Connect();
    ASSERT_TRUE(Until([&] { return tap.Relay(), victim.IsConnected; }));
    victim.Send("Say", "short");
    // Longer than the 4096 bytes that Relay reads at once, so it has to cross in several
    // datagrams.
    victim.Send("Say", std::string(5000, 'x'));
    ASSERT_TRUE(Until([&] { return tap.Relay(), Heard.size() == 2; }));

    std::mt19937 random(1236);
    for (int round = 0; round < 3000; ++round) {
        std::string datagram = tap.Recorded[random() % tap.Recorded.size()];
        constexpr std::size_t HeaderSize = 48;
        // Changes one to three bytes, all within the first 48 or within the whole datagram if it
        // is shorter.
        for (int changes = 1 + random() % 3; changes > 0; --changes)
            datagram[random() % std::min(datagram.size(), HeaderSize)] = static_cast<char>(random());
        if (random() % 4 == 0)
            datagram.resize(random() % (2 * datagram.size()), '\xff');
        tap.Inject(datagram);
        Game.Host.Network.Poll();
    }

    Guest.Send("Say", "still here");
    // Only the last entry is compared, because a changed datagram may itself have been heard as a
    // message.
    EXPECT_TRUE(Until([&] { return Heard.back() == "still here"; }));
    EXPECT_TRUE(Guest.IsConnected);
}

} // namespace
} // namespace Korvane::Testing
