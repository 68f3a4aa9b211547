// A full shared server: fizzwick-server on two cores, and 500 signed-in games that play in 125 rooms over loopback.
//
// A tick's deadline is counted from when its room's first join left a game, and its confirmation from when a game has
// read it. Both errors count against the server, and so does any delay in this process.

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <thread>

#include <benchmark/benchmark.h>

#include "base/clock.h"
#include "base/files.h"
#include "base/text.h"
#include "online_rig/online_player.h"
#include "online_rig/tiny_peer.h"
#include "support/server_process.h"

namespace fizzwick::services {
namespace {

using namespace std::chrono_literals;

constexpr int kPlayersPerRoom = 4;
constexpr Duration kPlayTime = 20s;
constexpr size_t kGameThreads = 3;
constexpr lockstep::SessionConfig kConfig;

/// The games of one room. They are serviced by one thread at a time.
class Table {
public:
    Table(const ServerAddress& server, const std::string& name) : name_(name) {
        for (int seat = 0; seat < kPlayersPerRoom; ++seat)
            games_.emplace_back(server, fmt::format("{}-{}", name, seat));
    }

    /// True once everybody is in the room.
    bool Gather() {
        bool gathered = true;
        for (Game& game : games_) {
            game.player.Service();
            if (game.player.Rooms().InLobby()) game.player.Rooms().JoinOrCreateRoom(name_, {});
            gathered = gathered && game.player.Rooms().InRoom();
        }
        return gathered;
    }

    /// Adds to `lateness` how long after its deadline each tick reached each game.
    void Play(const Clock& clock, std::vector<Duration>& lateness) {
        if (!start_) start_ = clock.Elapsed();
        for (Game& game : games_) {
            if (!game.match) game.match.emplace(game.player.Rooms(), kPlayersPerRoom);
            game.player.Service();
            const Duration now = clock.Elapsed();
            const Duration frame = now - std::exchange(game.lastFrame, now).value_or(now);
            if (frame > kConfig.TimeOf(1)) stalled_ += frame;
            game.match->Session().Update(frame);
            while (kConfig.RollbackWindow + game.ticks < game.match->VerifiedTick()) {
                lateness.push_back(now - *start_ - kConfig.TimeOf(++game.ticks));
            }
        }
    }

    /// The time that the games, all together, spent in frames longer than a tick. It is none of the server's doing.
    Duration Stalled() const { return stalled_; }

    bool EverybodyPlays() const {
        return std::ranges::all_of(
            games_, [](const Game& game) { return game.ticks > 0 && game.match->PlayersPresent() == kPlayersPerRoom; });
    }

private:
    struct Game {
        Game(const ServerAddress& server, std::string name) : player(server, std::move(name)) {}

        OnlinePlayer player;
        std::optional<TinyPeer> match;
        std::optional<Duration> lastFrame;
        int ticks = 0;
    };

    std::string name_;
    std::deque<Game> games_;
    std::optional<Duration> start_;
    Duration stalled_{};
};

/// Starts the server on the first two cores that this process may use; its threads inherit them.
ServerProcess StartOnTwoCores(const TempFolder& data) {
    struct Restore {
        ~Restore() { sched_setaffinity(0, sizeof all, &all); }
        cpu_set_t all;
    } restore{};
    sched_getaffinity(0, sizeof restore.all, &restore.all);
    cpu_set_t two{};
    for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++core) {
        if (CPU_ISSET(core, &restore.all)) CPU_SET(core, &two);
    }
    sched_setaffinity(0, sizeof two, &two);
    return ServerProcess(data.Path());
}

std::string ReadProcessFile(pid_t process, std::string_view name) {
    return ReadTextFile(fmt::format("/proc/{}/{}", process, name));
}

double CpuSeconds(pid_t process) {
    const std::string stat = ReadProcessFile(process, "stat");
    const auto fields = SplitWords(stat);
    const double userAndSystem = ParseNumber<int>(fields.at(13)).value() + ParseNumber<int>(fields.at(14)).value();
    return userAndSystem / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakMegabytes(pid_t process) {
    const std::string status = ReadProcessFile(process, "status");
    return ParseNumber<int>(SplitWords(std::string_view(status).substr(status.find("VmHWM:"))).at(1)).value() / 1024.0;
}

/// One table after another, as players would come, while those who are there stay connected.
std::deque<Table> Gather(const ServerAddress& server, int64_t count) {
    std::deque<Table> tables;
    while (std::ssize(tables) < count) {
        Table& newest = tables.emplace_back(server, fmt::format("table{}", tables.size()));
        while (!newest.Gather()) std::this_thread::sleep_for(1ms);
        for (Table& table : tables) table.Gather();
    }
    return tables;
}

std::vector<Duration> Play(std::deque<Table>& tables) {
    const SystemClock clock;
    std::array<std::vector<Duration>, kGameThreads> shares;
    std::vector<std::jthread> threads;
    threads.reserve(kGameThreads);
    for (size_t share = 0; share < kGameThreads; ++share) {
        threads.emplace_back([&, share] {
            while (clock.Elapsed() < kPlayTime) {
                for (size_t i = share; i < tables.size(); i += kGameThreads) tables[i].Play(clock, shares[share]);
                std::this_thread::sleep_for(2ms);
            }
        });
    }
    threads.clear();

    std::vector<Duration> lateness;
    for (const auto& share : shares) lateness.insert(lateness.end(), share.begin(), share.end());
    std::ranges::sort(lateness);
    return lateness;
}

void RelayUnderLoad(benchmark::State& state) {
    const TempFolder data;
    ServerProcess server = StartOnTwoCores(data);
    const pid_t process = server.Process().Id();
    std::deque<Table> tables = Gather(ServerAddress::FromUrl(server.Url()), state.range(0));

    const double cpuBefore = CpuSeconds(process);
    std::vector<Duration> lateness;
    for ([[maybe_unused]] auto once : state) lateness = Play(tables);
    if (!std::ranges::all_of(tables, &Table::EverybodyPlays))
        return state.SkipWithError("a game fell out of its match");

    const auto count = static_cast<double>(lateness.size());
    const auto onTime = std::ranges::upper_bound(lateness, kConfig.TimeOf(1)) - lateness.begin();
    const auto games = static_cast<double>(tables.size() * kPlayersPerRoom);
    Duration stalled{};
    for (const Table& table : tables) stalled += table.Stalled();
    state.counters["games"] = games;
    state.counters["games_stalled_percent"] = 100 * ToSeconds(stalled) / games / ToSeconds(kPlayTime);
    state.counters["ticks_per_s"] = count / games / ToSeconds(kPlayTime);
    state.counters["within_a_tick_percent"] = 100 * static_cast<double>(onTime) / count;
    state.counters["p99_late_ms"] = 1000 * ToSeconds(lateness[lateness.size() * 99 / 100]);
    state.counters["server_cores"] = (CpuSeconds(process) - cpuBefore) / ToSeconds(kPlayTime);
    state.counters["server_peak_MB"] = PeakMegabytes(process);
}
BENCHMARK(RelayUnderLoad)->ArgName("rooms")->Arg(125)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace fizzwick::services
