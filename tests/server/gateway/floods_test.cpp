// Floods from loopback, where a limit for each address cannot tell the flood from the players.

#include <arpa/inet.h>
#include <poll.h>
#include <sys/resource.h>

#include <array>
#include <atomic>
#include <list>
#include <thread>

#include <enet/enet.h>
#include <gmock/gmock.h>

#include "base/bytes.h"
#include "base/clock.h"
#include "online_rig/enet_connect.h"
#include "online_rig/online_player.h"
#include "online_rig/stalled_readers.h"
#include "server/backend/backend_rig.h"
#include "server/http/socket.h"
#include "services/backend/http_transport.h"
#include "support/server_process.h"

namespace fizzwick {
namespace {

using namespace services;
using namespace std::chrono_literals;

sockaddr_in Loopback(uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

/// ENet's first datagram of a connection, with the cookie that the server asks for in its data.
void SendConnect(const server::Socket& udp, uint16_t port, enet_uint32 connectId, enet_uint32 cookie) {
    const std::vector<uint8_t> datagram = EnetConnectDatagram(connectId, cookie);
    const sockaddr_in to = Loopback(port);
    sendto(udp.Handle(), datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

server::Socket UdpFrom(const char* address) {
    server::Socket udp(socket(AF_INET, SOCK_DGRAM, 0));
    const sockaddr_in source{.sin_family = AF_INET, .sin_addr = {inet_addr(address)}};
    EXPECT_EQ(bind(udp.Handle(), reinterpret_cast<const sockaddr*>(&source), sizeof source), 0) << address;
    return udp;
}

/// The next datagram, or nothing within a second.
Bytes Answer(const server::Socket& udp) {
    pollfd waited{.fd = udp.Handle(), .events = POLLIN};
    if (poll(&waited, 1, 1000) <= 0) return {};
    Bytes answer(2048);
    const ssize_t size = recv(udp.Handle(), answer.data(), answer.size(), 0);
    answer.resize(std::max<ssize_t>(size, 0));
    return answer;
}

/// The cookie in the server's answer to a CONNECT without one: the tag, then four bytes.
std::optional<enet_uint32> CookieIn(const Bytes& answer) {
    if (answer.size() != 8 || answer[0] != 0xFF || answer[1] != 0xFF) return std::nullopt;
    return ByteReader(ByteView(answer).subspan(4)).Read<enet_uint32>();
}

/// Handshakes that the server answers and then waits to finish, from one who receives at its address and so gets
/// the cookie.
void BeginHandshakesThatNeverFinish(uint16_t port, int count, const char* from = "127.0.0.1") {
    const server::Socket udp = UdpFrom(from);
    SendConnect(udp, port, 1, 0);
    const std::optional<enet_uint32> cookie = CookieIn(Answer(udp));
    ASSERT_TRUE(cookie);
    for (int i = 0; i < count; ++i) {
        SendConnect(udp, port, static_cast<enet_uint32>(i + 1), *cookie);
        if (i % 8 == 0) std::this_thread::sleep_for(2ms);  // As fast as the server's socket takes them.
    }
}

/// CONNECTs that carry the cookie of their address, from `from` at about `perSecond`, until `stop`. It asks for the
/// cookie again now and then, as the server changes it.
void FloodWithCookies(uint16_t port, const std::string& from, int perSecond, const std::stop_token& stop) {
    const server::Socket udp = UdpFrom(from.c_str());
    std::optional<enet_uint32> cookie;
    const SystemClock stopwatch;
    auto next = std::chrono::steady_clock::now();
    for (enet_uint32 id = 1; !stop.stop_requested() && stopwatch.Elapsed() < 30s; ++id) {
        if (!cookie || id % 2000 == 1) {
            SendConnect(udp, port, id, 0);
            for (Bytes answer = Answer(udp); !answer.empty(); answer = Answer(udp)) {
                if (const std::optional<enet_uint32> fresh = CookieIn(answer)) {
                    cookie = fresh;
                    break;
                }
            }
            // A server slowed down by the flood may answer too late: the flood goes on with the cookie it has, or asks
            // again.
            if (!cookie) continue;
        }
        SendConnect(udp, port, id, *cookie);
        // In bursts, ten a second.
        if (id % (perSecond / 10) == 0) {
            next += 100ms;
            std::this_thread::sleep_until(next);
        }
    }
}

/// Each from an address of its own, as a flood with forged sources comes.
void ConnectFromEverywhere(uint16_t port, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string from = fmt::format("127.1.{}.{}", i / 250, 1 + i % 250);
        SendConnect(UdpFrom(from.c_str()), port, static_cast<enet_uint32>(i + 1), 0);
        if (i % 8 == 0) std::this_thread::sleep_for(1ms);
    }
}

void TakeAllDescriptors() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// Each sends the start of a request, and never the rest.
std::list<server::Socket> OpenSlowConnections(uint16_t port, int count) {
    TakeAllDescriptors();
    std::list<server::Socket> slow;
    const sockaddr_in to = Loopback(port);
    for (int i = 0; i < count; ++i) {
        const server::Socket& tcp = slow.emplace_back(socket(AF_INET, SOCK_STREAM, 0));
        EXPECT_EQ(connect(tcp.Handle(), reinterpret_cast<const sockaddr*>(&to), sizeof to), 0) << i;
        send(tcp.Handle(), "GET /health HTTP/1.1\r\nHost: ", 28, MSG_NOSIGNAL);
    }
    return slow;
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

    // Another address goes on while the player comes in, and so do forged ones.
    const std::jthread flood([&] { BeginHandshakesThatNeverFinish(server.Port(), 4000, "127.0.0.2"); });
    const std::jthread forged([&] { ConnectFromEverywhere(server.Port(), 4000); });
    OnlinePlayer player(ServerAddress::FromUrl(server.Url()), "ann");
    Await(player, "the lobby", [&] { return player.Rooms().InLobby(); });
    player.Chat().Connect({.userId = player.Rooms().LocalPlayer().userId});
    Await(player, "chat", [&] { return player.Chat().State() == ChatState::Connected; });
}

TEST(Floods, ConnectsWithTheirCookiesFromAFewAddressesKeepNoPlayerOut) {
    struct Case {
        int addresses;
        int perSecond;
    };
    for (const auto [addresses, perSecond] : {Case{8, 4000}, Case{16, 7500}}) {
        const TempFolder data;
        ServerProcess server(data.Path());
        std::vector<std::jthread> floods;
        for (int i = 0; i < addresses; ++i) {
            floods.emplace_back([&, i, share = perSecond / addresses](const std::stop_token& stop) {
                FloodWithCookies(server.Port(), fmt::format("127.0.3.{}", i + 1), share, stop);
            });
        }
        std::this_thread::sleep_for(3s);
        OnlinePlayer player(ServerAddress::FromUrl(server.Url()), "ann");
        Await(player, "the lobby", [&] { return player.Rooms().InLobby(); });
        EXPECT_FALSE(HasFailure()) << addresses << " addresses, " << perSecond << " a second";
    }
}

TEST(Floods, OnlyAConnectWithTheCookieForItsAddressBeginsAHandshake) {
    const TempFolder data;
    const ServerProcess server(data.Path());
    const server::Socket udp = UdpFrom("127.0.0.5");
    SendConnect(udp, server.Port(), 1, 0);
    const Bytes challenge = Answer(udp);
    const std::optional<enet_uint32> cookie = CookieIn(challenge);
    ASSERT_TRUE(cookie) << "a CONNECT without a cookie was answered with " << challenge.size() << " bytes";
    SendConnect(udp, server.Port(), 2, *cookie + 1);
    EXPECT_TRUE(CookieIn(Answer(udp)));
    // Another address has another cookie.
    const server::Socket elsewhere = UdpFrom("127.0.0.6");
    SendConnect(elsewhere, server.Port(), 3, *cookie);
    EXPECT_TRUE(CookieIn(Answer(elsewhere)));

    SendConnect(udp, server.Port(), 4, *cookie);
    const Bytes verify = Answer(udp);  // ENet's own, which acknowledges the CONNECT and answers it.
    EXPECT_GT(verify.size(), 8U);
    EXPECT_FALSE(CookieIn(verify));
}

TEST(Floods, SlowHttpConnectionsKeepNoRequestWaiting) {
    const TempFolder data;
    const ServerProcess server(data.Path());
    const std::list<server::Socket> slow = OpenSlowConnections(server.Port(), 1100);
    EXPECT_THAT(AskForHealth(server.Port()), testing::StartsWith("HTTP/1.1 200"));
}

TEST(Floods, ReadersThatNeverReadTheirAnswersKeepNoRequestWaiting) {
    TakeAllDescriptors();
    const TempFolder data;
    const ServerProcess server(data.Path());
    server::TestClient game(MakeHttpTransport(ServerAddress::FromUrl(server.Url())));
    const std::string ticket = game.Call(LoginWithCustomID{.CustomId = "reader", .CreateAccount = true}).SessionTicket;
    const StalledReaders readers(server.Port(), ticket, 42, 50, 200);
    // While the answers pile up, and once they have.
    for (int i = 0; i < 3; ++i) {
        EXPECT_THAT(AskForHealth(server.Port()), testing::StartsWith("HTTP/1.1 200")) << i;
        std::this_thread::sleep_for(500ms);
    }
}

}  // namespace
}  // namespace fizzwick
