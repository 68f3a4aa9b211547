/*
 * Plays the game by a script and turns the outcome into an exit status. Run parses the arguments,
 * then builds a Driver and hands it to RunScript with the input and output streams; an exception
 * on the way ends in one of its two handlers.
 */
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "base/error.h"
#include "base/process.h"
#include "drive/driver.h"
#include "drive/script.h"

namespace fizzwick {
namespace {

int Run(int argc, char** argv) {
    DriverOptions options{.host = {.arguments = {argv + 1, argv + argc}}};
    std::string scriptFile;
    bool verbose = false;
    CLI::App parser("Plays Fizzwick Arena without a window, by a script.", "fizzwick-drive");
    AddDriverOptions(parser, options);
    parser.add_flag("--verbose", verbose, "Print all of the game's log");
    parser.add_option("SCRIPT", scriptFile, "One command a line; standard input without it")->check(CLI::ExistingFile);
    parser.footer(parser.get_footer() + "\n\n" + DescribeCommands());
    try {
        ParseArguments(parser, options.host.arguments);
        if (verbose) SetConsoleLogLevel(LogLevel::Debug);
        // Without a SCRIPT this stream fails to open, and that state picks standard input below;
        // it is an error only when a file was named.
        std::ifstream file(scriptFile);
        if (!scriptFile.empty() && !file) throw Error("cannot read {}", scriptFile);

        Driver driver(options);
        RunScript(driver, file ? file : std::cin, file ? scriptFile : "input", std::cout);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return parser.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace fizzwick

int main(int argc, char** argv) {
    // A write to a closed pipe or socket then fails with EPIPE instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    return fizzwick::RunReportingEscapes("fizzwick-drive", [&] { return fizzwick::Run(argc, argv); });
}
