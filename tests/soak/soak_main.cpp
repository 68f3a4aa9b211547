// fizzwick-soak: whole matches with random inputs, through the real relay over a bad link, on virtual time.

#include <cstdio>

#include <CLI/CLI.hpp>

#include "soak/soak_match.h"

namespace fizzwick::soak {
namespace {

struct Arguments {
    int matches = 1;
    int seed = 1;
    Options options;
};

// The options keep references into arguments, which must therefore outlive the parsing.
void Describe(CLI::App& command, Arguments& arguments) {
    Options& options = arguments.options;
    // Must come before the options are added, as each takes these settings when it is created. The
    // help then shows the defaults from the structs.
    command.option_defaults()->always_capture_default();
    command.add_option("--matches", arguments.matches, "How many to play")->check(CLI::Range(1, 1000000));
    command.add_option("--peers", options.peers, "Clients; bots fill the arena")->check(CLI::Range(1, 50));
    command.add_option("--rtt", options.roundTripMs, "Round trip, in milliseconds")->check(CLI::Range(0, 2000));
    command.add_option("--loss", options.lossPercent, "Packets lost each way, in percent")->check(CLI::Range(0, 50));
    command.add_option("--seed", arguments.seed, "Of the first match; each later one's is 1 more")
        ->check(CLI::Range(0, 1000000000));
    command
        .add_option_function<std::string>(
            "--mode", [&options](const std::string& mode) { options.royale = mode == "royale"; }, "What to play")
        ->check(CLI::IsMember({"brawl", "royale"}));
    command.add_flag("--rejoin", options.rejoin, "Peers drop and come back from a snapshot");
    command.add_option("--corrupt", options.corruptTick,
                       "Damage one peer's frame at this tick of the match, which must be caught before the result");
    // Without --corrupt, this flag is a parse error.
    command
        .add_flag("--corrupt-end", options.corruptEnd,
                  "The damage takes a win from every player, which moves the end of the match")
        ->needs("--corrupt");
}

// Plays the matches one after another: seed 5 with three matches plays 5, 6 and 7. A match that
// went wrong can thus be played alone by the seed in its report.
int Run(const Arguments& arguments) {
    SetConsoleLogLevel(LogLevel::Off);  // Each match reports what matters of its log.
    const Content content;
    Totals totals;
    for (int i = 0; i < arguments.matches; ++i) {
        SoakMatch(content, arguments.options, arguments.seed + i, totals).Play();
        // Reports are out before the next match starts, even if that one crashes.
        std::fflush(stdout);
    }

    // The time is summed over the peers, so the rates are per peer: four peers connected for 100 s
    // make 400 s.
    const double seconds = ToSeconds(totals.connectedTime);
    fmt::print("rounds={} abilities={} swaps={} failures={}\n", totals.rounds, totals.abilities, totals.swaps,
               totals.failures);
    fmt::print("matches={} ticks={} desyncs={} rejoins={} up_bytes_per_s={:.0f} down_bytes_per_s={:.0f}\n",
               totals.matches, totals.ticks, totals.desyncs, totals.rejoins, totals.upBytes / seconds,
               totals.downBytes / seconds);
    // A desync gives 1 even when --corrupt asked for it, so the printed counts tell a caught one
    // from a failure.
    return totals.desyncs + totals.failures > 0 ? 1 : 0;
}

}  // namespace
}  // namespace fizzwick::soak

int main(int argc, char** argv) {
    // An exception from any match ends the whole run with 2, and the totals are not printed.
    // CLI11_PARSE handles parse errors itself and returns from main with its own code.
    try {
        CLI::App command("Plays whole matches of Fizzwick Arena over a bad link, and fails on a desync.");
        fizzwick::soak::Arguments arguments;
        fizzwick::soak::Describe(command, arguments);
        CLI11_PARSE(command, argc, argv);
        return fizzwick::soak::Run(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
