// What a CONNECT costs the realtime thread of a listener with room for 2,048 connections: one with a forged source,
// which only gets a challenge, and one that carries its cookie and begins a handshake.

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include "base/bytes.h"
#include "online_rig/enet_connect.h"
#include "services/protocol/realtime/enet_transport.h"

namespace fizzwick::services {
namespace {

constexpr int kBatch = 200;

class RawSocket {
public:
    explicit RawSocket(uint16_t port) : handle_(socket(AF_INET, SOCK_DGRAM, 0)) {
        to_ = {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    }
    ~RawSocket() { close(handle_); }
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    void SendConnect(enet_uint32 connectId, enet_uint32 cookie) const {
        const std::vector<uint8_t> datagram = EnetConnectDatagram(connectId, cookie);
        sendto(handle_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to_), sizeof to_);
    }

    /// The cookie that the listener sends back to a CONNECT without one.
    enet_uint32 AskCookie(EnetListener& listener) const {
        SendConnect(1, 0);
        std::array<uint8_t, 64> answer{};
        for (;;) {
            listener.Receive();
            pollfd waited{.fd = handle_, .events = POLLIN};
            if (poll(&waited, 1, 1) <= 0) continue;
            if (recv(handle_, answer.data(), answer.size(), 0) == 8) {
                return ByteReader(ByteView(answer).subspan(4, 4)).Read<enet_uint32>();
            }
        }
    }

private:
    int handle_;
    sockaddr_in to_{};
};

/// Sends a batch, then times the listener's reading of it.
void ConnectCost(benchmark::State& state, bool withCookie) {
    EnetListener listener("127.0.0.1", 0);
    const RawSocket raw(listener.Port());
    const enet_uint32 cookie = withCookie ? raw.AskCookie(listener) : 0;
    enet_uint32 next = 2;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kBatch; ++i) raw.SendConnect(next++, cookie);
        usleep(2000);
        state.ResumeTiming();
        listener.Receive();
    }
    state.counters["per_connect_us"] =
        benchmark::Counter(kBatch * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(ConnectCost, forged, false)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ConnectCost, with_cookie, true)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fizzwick::services
