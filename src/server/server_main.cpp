// fizzwick-server: the shared server, for playing together.

#include <sys/resource.h>

#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "base/log.h"
#include "base/process.h"
#include "base/version.h"
#include "server/network_server.h"

namespace fizzwick::server {
namespace {

struct Arguments {
    std::string listen = fmt::format("127.0.0.1:{}", services::kDefaultPort);
    std::string developer;
    HttpOptions http;
    // Clears the loopback default of ServerOptions, so the field has a value only when
    // --public-url is given.
    ServerOptions server{.publicUrl = {}};
};

// CLI11 holds on to references to these fields and writes them while parsing, so `arguments` has
// to stay in place until the parse is over.
void Describe(CLI::App& command, Arguments& arguments) {
    command.set_version_flag("--version", std::string(Version()));
    command.add_option("--data-dir", arguments.server.dataFolder, "Folder for the accounts and the outgoing mail")
        ->required()
        ->type_name("DIR");
    command.add_option("--listen", arguments.listen, "Address for TCP and UDP alike; port 0 takes a free one")
        ->capture_default_str()
        ->type_name("HOST:PORT");
    CLI::Option* certificate =
        command.add_option("--tls-certificate", arguments.http.certificateFile, "Certificate chain (PEM)")
            ->type_name("FILE");
    CLI::Option* key =
        command.add_option("--tls-key", arguments.http.keyFile, "Its private key (PEM)")->type_name("FILE");
    // Each needs the other, so giving only one of the two files is a parse error.
    certificate->needs(key);
    key->needs(certificate);
    command.add_flag("--allow-plain-http", arguments.http.allowPlainHttp,
                     "Do without TLS beyond loopback, although passwords then travel unencrypted");
    command
        .add_option("--public-url", arguments.server.publicUrl, "Where players reach this server, for links in mails")
        ->type_name("URL");
    // Left out, the default rate stands. A count of 120 gives perSecond = 120 / 3600, one every 30
    // seconds, and most = 120; the check turns down zero and negative counts.
    command
        .add_option_function<double>(
            "--new-accounts-per-hour",
            [&](double count) { arguments.server.newAccountsPerAddress = {.perSecond = count / 3600, .most = count}; },
            "How many accounts one address may make in an hour (30)")
        ->check(CLI::PositiveNumber)
        ->type_name("COUNT");
    command
        .add_option("--make-developer", arguments.developer, "Make this account (id or name) a developer's, and exit")
        ->type_name("PLAYER");
}

/// Each connection takes a descriptor, and the usual soft limit is no more than the connections allowed.
void RaiseDescriptorLimit() {
    // A process may raise its soft limit as far as the hard one without privileges. If either call
    // fails, the limit stays as it was and the server starts all the same.
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void ServeUntilStopped(Arguments arguments, const Clock& clock) {
    // Blocked before any thread starts, so that all inherit it and only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    RaiseDescriptorLimit();

    const auto address = services::ServerAddress::FromHostAndPort(arguments.listen);
    arguments.http.host = address.host;
    arguments.http.port = address.port;
    // Destroyed on return, after "Stopping" is logged. The stop signals are still blocked then, so
    // a second Ctrl-C does not cut the shutdown short.
    const NetworkServer server(arguments.http, arguments.server, clock);
    fmt::print("Listening on {}\n", server.Address().Url());
    // Into a pipe or a file stdout is buffered in full, and sigwait would hold the line back until
    // the process ends.
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    LogInfo("Stopping");
}

int Main(int argc, char** argv) {
    CLI::App command(
        "The Fizzwick Arena server: accounts, rooms, chat and matches for games that join it with --server.");
    Arguments arguments;
    Describe(command, arguments);
    // The macro returns from Main with CLI11's exit code on a bad command line, and also after
    // --help or --version, so nothing below runs then.
    CLI11_PARSE(command, argc, argv);
    SetConsoleLogLevel(LogLevel::Info);

    const SystemClock clock;
    if (arguments.developer.empty()) {
        ServeUntilStopped(std::move(arguments), clock);
    } else {
        // A temporary backend on the same data folder, gone by the end of the statement. No
        // NetworkServer is made, so the listening and TLS options have no effect here.
        Backend(arguments.server, clock).MakeDeveloper(arguments.developer);
        fmt::print("{} is a developer from their next login.\n", arguments.developer);
    }
    return 0;
}

}  // namespace
}  // namespace fizzwick::server

int main(int argc, char** argv) {
    return fizzwick::RunReportingEscapes("fizzwick-server", [&] { return fizzwick::server::Main(argc, argv); });
}
