/*
 * Declares the options shared by the programs and parses the arguments against them, after taking
 * out the ones meant for the partner edition. AddGameOptions has to run first on the same parser.
 * It binds the options to members of the two structs by reference, and the parse is what writes to
 * them, so both structs must still be alive then.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "base/version.h"

namespace fizzwick {

void AddGameOptions(CLI::App& parser, HostSettings& host, GameOptions& game) {
    parser.set_version_flag("--version", fmt::format("Fizzwick Arena {}", Version()));
    parser.add_option("--data-dir", host.dataFolder, "Where settings, progress and replays are kept")->type_name("DIR");
    parser.add_option("--server", game.services.serverUrl, "Play on a fizzwick-server: http[s]://HOST[:PORT]")
        ->type_name("URL");
    parser.add_option("--server-ca", game.services.authorityFile, "Trust this certificate for that server")
        ->check(CLI::ExistingFile.description(""))
        ->type_name("FILE")
        ->needs("--server");
    parser.add_flag("--editor", host.isEditor, "Run as a developer does, with the debug tools");
    parser.add_option("--scene", game.scene, "Start in this scene")->type_name("NAME");
    parser.footer(
        "The partner edition's launcher adds -plvProfileId, -plvNickname, -plvApiKey, -plvAppId, -plvApiUrl and\n"
        "-plvLanguage, with one dash or two, each followed by its value.");
}

void ParseArguments(CLI::App& parser, const std::vector<std::string>& arguments) {
    std::vector<std::string> ours;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        // From {"-plvNickname", "Ann", "--editor"} just {"--editor"} is left. If such a name comes
        // last, without a value, the extra step ends the loop.
        if (arguments[index].starts_with("-plv") || arguments[index].starts_with("--plv")) {
            ++index;  // And its value.
        } else {
            ours.push_back(arguments[index]);
        }
    }
    std::ranges::reverse(ours);  // The parser takes them from the back.
    parser.parse(ours);
}

}  // namespace fizzwick
