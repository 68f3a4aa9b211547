// /health on fizzwick-server while 2,100 connections from 42 addresses each send 200 calls for the catalog at once and
// read none of the answers: how long it takes to answer, how often it is not answered within 15 seconds, and how much
// memory the system's TCP holds meanwhile, for all of this machine.

#include <fstream>
#include <sstream>
#include <thread>

#include <benchmark/benchmark.h>

#include "base/clock.h"
#include "base/error.h"
#include "base/files.h"
#include "online_rig/http_from.h"
#include "online_rig/stalled_readers.h"
#include "services/backend/backend_client.h"
#include "support/server_process.h"

namespace fizzwick::services {
namespace {

using namespace std::chrono_literals;

std::string TicketOf(const ServerProcess& server) {
    struct Caller : Owner {
    } owner;
    BackendClient client(MakeHttpTransportFrom("127.0.0.1", server.Port()));
    std::optional<std::string> ticket;
    client.Send(LoginWithCustomID{.CustomId = "reader", .CreateAccount = true},
                {&owner, [&](const LoginResult& result) { ticket = result.SessionTicket; }}, {});
    for (client.Service(); client.Pending() > 0; client.Service()) std::this_thread::sleep_for(100us);
    if (!ticket) throw Error("no ticket");
    return *ticket;
}

/// What the system's TCP holds, in MiB.
double TcpMemory() {
    std::ifstream stats("/proc/net/sockstat");
    for (std::string line; std::getline(stats, line);) {
        if (!line.starts_with("TCP:")) continue;
        std::istringstream fields(line);
        for (std::string field; fields >> field;) {
            if (field == "mem" && fields >> field) return std::stod(field) * 4096 / (1 << 20);
        }
    }
    return 0;
}

void HealthUnderStalledReaders(benchmark::State& state) {
    const TempFolder data;
    const ServerProcess server(data.Path());
    const int perAddress = static_cast<int>(state.range(0));
    const StalledReaders readers(server.Port(), TicketOf(server), 42, perAddress, 200);
    Duration longest{};
    int unanswered = 0;
    for (auto _ : state) {
        const SystemClock ask;
        if (!AskForHealth(server.Port(), 15).starts_with("HTTP/1.1 200")) ++unanswered;
        longest = std::max(longest, ask.Elapsed());
        state.PauseTiming();
        std::this_thread::sleep_for(200ms);
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = 1000 * ToSeconds(longest);
    state.counters["unanswered"] = unanswered;
    state.counters["tcp_mib"] = TcpMemory();
}

BENCHMARK(HealthUnderStalledReaders)->Arg(0)->Arg(50)->Iterations(25)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fizzwick::services
