#pragma once

// The driver's language: one command a line. docs/driver.md lists them.

#include <iosfwd>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace fizzwick {

class Driver;
struct DriverOptions;

/// The options of fizzwick-drive, which its command `restart` takes too.
void AddDriverOptions(CLI::App& parser, DriverOptions& options);

/// Each command with its arguments and what it does.
std::string DescribeCommands();

/// Carries out the lines as they come, and stops the game after the last. The first that fails throws an Error with
/// `name`, the line and what was on screen. `ui` prints to `out`.
void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& out);

}  // namespace fizzwick
