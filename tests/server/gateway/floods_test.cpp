// Floods from loopback, where a limit for each address cannot tell the flood from the players.

#include <arpa/inet.h>
#include <poll.h>
#include <sys/resource.h>

#include <list>
#include <thread>

#include <enet/enet.h>
#include <gmock/gmock.h>

#include "base/clock.h"
#include "online_rig/online_player.h"
#include "server/http/socket.h"
#include "support/server_process.h"

namespace fizzwick {
namespace {

using namespace services;
using namespace std::chrono_literals;

sockaddr_in Loopback(uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

/// ENet's first datagram of a connection, which the server answers and then waits for the rest of the handshake.
void BeginHandshakesThatNeverFinish(uint16_t port, int count) {
    const server::Socket udp(socket(AF_INET, SOCK_DGRAM, 0));
    const sockaddr_in to = Loopback(port);
    for (int i = 0; i < count; ++i) {
        struct __attribute__((packed)) {
            enet_uint16 peerId = htons(ENET_PROTOCOL_MAXIMUM_PEER_ID);
            ENetProtocolConnect connect{};
        } datagram;
        ENetProtocolConnect& connect = datagram.connect;
        connect.header = {.command = ENET_PROTOCOL_COMMAND_CONNECT | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE},
                          .channelID = 0xFF,
                          .reliableSequenceNumber = htons(1)};
        connect.outgoingPeerID = htons(0);
        connect.incomingSessionID = connect.outgoingSessionID = 0xFF;
        connect.mtu = htonl(1400);
        connect.windowSize = htonl(32768);
        connect.channelCount = htonl(2);
        connect.packetThrottleInterval = htonl(5000);
        connect.packetThrottleAcceleration = connect.packetThrottleDeceleration = htonl(2);
        connect.connectID = static_cast<enet_uint32>(i + 1);
        sendto(udp.Handle(), &datagram, sizeof datagram, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        if (i % 8 == 0) std::this_thread::sleep_for(2ms);  // As fast as the server's socket takes them.
    }
}

void Await(OnlinePlayer& player, std::string_view what, const std::function<bool()>& done) {
    const SystemClock stopwatch;
    while (!done()) {
        ASSERT_LT(stopwatch.Elapsed(), 10s) << "still waiting for " << what;
        player.Service();
        std::this_thread::sleep_for(1ms);
    }
}

TEST(Floods, HandshakesThatNeverFinishKeepNoPlayerOutOfRoomsOrChat) {
    const TempFolder data;
    ServerProcess server(data.Path());
    BeginHandshakesThatNeverFinish(server.Port(), 2100);

    OnlinePlayer player(ServerAddress::FromUrl(server.Url()), "ann");
    Await(player, "the lobby", [&] { return player.Rooms().InLobby(); });
    player.Chat().Connect({.userId = player.Rooms().LocalPlayer().userId});
    Await(player, "chat", [&] { return player.Chat().State() == ChatState::Connected; });
}

}  // namespace
}  // namespace fizzwick
