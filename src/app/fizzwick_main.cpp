/*
 * Takes the game from the command line to its exit code. Run parses the arguments into the
 * settings and hands them to Play, which owns the host, the app and the renderer and loops until
 * the app or the window asks to end. Failures travel up as exceptions, and Run turns them into an
 * exit code.
 */
#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "base/error.h"
#include "base/log.h"
#include "base/process.h"
#include "base/version.h"
#include "engine/audio.h"
#include "engine/host.h"
#include "engine/render.h"
#include "engine/scene.h"

namespace fizzwick {
namespace {

void Play(const HostSettings& settings, const GameOptions& options) {
    WindowHost host(settings);
    // The log lies in the data folder, so it is not tried when the host already reports a problem
    // there. A log that cannot be opened does not stop the game.
    if (!host.DataFolderProblem()) {
        try {
            OpenLogFile(host.DataFolder() / "logs" / "fizzwick.log");
        } catch (const Error& error) {
            LogWarning("{}: the log goes to standard error alone", error.what());
        }
    }
    LogInfo("Fizzwick Arena {}", Version());

    App app(host);
    AssembleGame(app, options);
    app.Get<Mixer>().OpenDevice();
    Renderer renderer(app);
    while (!app.QuitRequested() && !host.CloseRequested()) {
        app.Step(static_cast<float>(host.WaitForFrame()));
        // The step comes before this test, so a hidden window stops the drawing but not the game.
        if (!host.IsVisible()) continue;
        const Resolution size = host.ScreenSize();
        renderer.DrawToWindow(size.width, size.height);
        host.Present();
    }
}

int Run(int argc, char** argv) {
    HostSettings settings{.arguments = {argv + 1, argv + argc}, .isDevelopmentBuild = FIZZWICK_DEVELOPMENT != 0};
    GameOptions options;
    CLI::App parser("Fizzwick Arena: robots, bombs and a grid.", "fizzwick");
    AddGameOptions(parser, settings, options);
    try {
        ParseArguments(parser, settings.arguments);
        Play(settings, options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version; exit prints their text and returns 0.
        // ParseError is a std::exception too, so this handler must stay ahead of the general one.
        return parser.exit(error);
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        ShowFatalError(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace fizzwick

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // A server that hangs up is an error to report, not the end of the game.
    return fizzwick::RunReportingEscapes("fizzwick", [&] { return fizzwick::Run(argc, argv); });
}
