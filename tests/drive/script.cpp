/*
 * Plays a text script against a Driver, one command to a line. RunScript reads the lines, RunLine
 * looks up the first word in `kCommands`, and the function found there takes its arguments from
 * the Call and passes them to the Driver. Whatever goes wrong on the way is thrown as an Error,
 * and RunScript adds the place in the script and what is on screen. The same table gives the help
 * text, and `restart` takes the same options as AddDriverOptions gives to a command line.
 */
#include "drive/script.h"

#include <cerrno>
#include <istream>
#include <ostream>

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include "app/command_line.h"
#include "base/enum_names.h"
#include "base/error.h"
#include "base/text.h"
#include "drive/driver.h"
#include "drive/monkey.h"
#include "engine/localization/localization.h"
#include "engine/scene/scene.h"
#include "simulation/runtime_config.h"

namespace fizzwick {
namespace {

// Finds an enum's member by its name in any case, so `key escape` works as well as `key Escape`.
// The error lists the names that would have done.
template <class Enum>
Enum Named(std::string_view name) {
    std::vector<std::string_view> known;
    for (const EnumMember& member : EnumMembers<Enum>()) {
        // "None" can neither be chosen nor appears in the list of known names.
        if (member.name == "None") continue;
        if (EqualsIgnoringCase(member.name, name)) return static_cast<Enum>(member.value);
        known.push_back(member.name);
    }
    throw Error("\"{}\" is none of {}", name, fmt::to_string(fmt::join(known, ", ")));
}

Resolution ParseSize(std::string_view text) {
    constexpr int kLargest = 8192;
    const std::vector<std::string_view> sides = Split(text, 'x');
    // Without an "x" the front and the back are the same part, so "720" would read as 720x720 if
    // the number of sides were not tested below. A side that is no number becomes 0, which the
    // lower limit refuses.
    const Resolution size{ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLargest) {
        throw Error("\"{}\" is no size like 1280x720", text);
    }
    return size;
}

std::string_view Unquoted(std::string_view text) {
    // The length matters for a lone quote, which would otherwise count as both the opening and the
    // closing one.
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

/// One line being carried out. Its arguments are taken from the left, and numbers after free text from the right.
class Call {
public:
    // The arguments are views into the script's current line, which the next line overwrites. A
    // command that keeps a text for longer must copy it, as `allow` does.
    Call(Driver& driven, std::ostream& output, std::string_view arguments)
        : driver(driven), out(output), rest_(arguments) {}

    Driver& driver;
    std::ostream& out;

    bool AtEnd() const { return rest_.empty(); }

    // With no blank left the search gives `npos`, and Take then returns all that remains.
    std::string_view Word() { return Take(rest_.find_first_of(" \t")); }
    std::string_view Rest() { return Take(rest_.size()); }
    std::string_view Text() { return Unquoted(Rest()); }

    /// A text in double quotes that other arguments follow; none unless the arguments start with a quote.
    std::optional<std::string_view> Quoted() {
        if (!rest_.starts_with('"')) return std::nullopt;
        // There is no escape for a quote inside the text, which ends at the next one. From `"Game
        // over" 5` this returns Game over and leaves 5 for the next argument.
        const std::size_t end = rest_.find('"', 1);
        if (end == std::string_view::npos) throw Error("a quote is not closed");
        const std::string_view quoted = rest_.substr(1, end - 1);
        rest_ = Trim(rest_.substr(end + 1));
        return quoted;
    }

    template <class T = double>
    T Number() {
        return ToNumber<T>(Word());
    }

    /// The last argument of its command.
    double Seconds(std::optional<double> fallback = std::nullopt) {
        // Without a fallback, a missing number is reported by Take.
        const double seconds = AtEnd() && fallback ? *fallback : Number();
        if (seconds < 0) throw Error("time cannot run backwards");
        // Checked here as well as in RunLine, because this comes before the Driver does anything:
        // a surplus argument stops the command before it runs.
        ExpectEnd();
        return seconds;
    }

    // Reads from the right, for commands whose target may contain blanks. `drag Sound Slider 40
    // -10` gives -10, then 40, and leaves `Sound Slider`.
    float LastNumber() {
        const std::size_t blank = rest_.find_last_of(" \t");
        // A blank must come before the number, so there is at least one word left for the target:
        // `scroll 3` fails here.
        if (blank == std::string_view::npos) throw Error("an argument is missing");
        const float number = ToNumber<float>(rest_.substr(blank + 1));
        rest_ = Trim(rest_.substr(0, blank));
        return number;
    }

    void ExpectEnd() const {
        if (!AtEnd()) throw Error("\"{}\" is one argument too many", rest_);
    }

private:
    template <class T>
    static T ToNumber(std::string_view word) {
        const std::optional<T> number = ParseNumber<T>(word);
        // NaN has to be refused here, since it would slip through the test for negative seconds.
        if (!number || !std::isfinite(*number)) throw Error("\"{}\" is not a number", word);
        return *number;
    }

    // The length may exceed what is left, as `substr` cuts it short, so the rest is counted from
    // what was really taken. Trimming leaves the next argument at the front, where Quoted looks
    // for its quote.
    std::string_view Take(std::size_t length) {
        if (AtEnd()) throw Error("an argument is missing");
        const std::string_view taken = rest_.substr(0, length);
        rest_ = Trim(rest_.substr(taken.size()));
        return taken;
    }

    std::string_view rest_;
};

// Where a command has several arguments they are read into locals: a call evaluates its own in any order.

template <void (Driver::*await)(std::string_view, double)>
void AwaitLayer(Call& call) {
    const std::string_view layer = call.Word();
    (call.driver.*await)(layer, call.Seconds(Driver::kLayerPatience));
}

// A text to wait for is quoted, and a layer's name never is.
void Wait(Call& call) {
    // If there is no quote, nothing has been taken yet, and the same arguments can be read again
    // as a layer's name.
    if (const std::optional<std::string_view> text = call.Quoted()) {
        return call.driver.Expect(*text, call.Seconds(Driver::kLayerPatience));
    }
    AwaitLayer<&Driver::Wait>(call);
}

void Drag(Call& call) {
    // Numbers come off the right end, so the last one, y, is read first.
    const float y = call.LastNumber();
    const float x = call.LastNumber();
    call.driver.Drag(call.Rest(), {x, y});
}

void Scroll(Call& call) {
    const float notches = call.LastNumber();
    call.driver.Scroll(call.Rest(), notches);
}

void PressKeys(Call& call) {
    std::vector<Key> keys;
    // `key W+Space 0.5` holds both keys together for half a second. A single name is simply a list
    // of one.
    for (const std::string_view name : Split(call.Word(), '+')) keys.push_back(Named<Key>(name));
    call.driver.PressKeys(keys, call.Seconds(0));
}

void PressPad(Call& call) {
    const int pad = call.Number<int>();
    const auto control = Named<PadControl>(call.Word());
    call.driver.PressPad(pad, control, call.Seconds(0));
}

void TouchScreen(Call& call) {
    // Braces evaluate their elements from left to right, so x is read before y. The arguments of a
    // call in parentheses would have no such order.
    const Vec2 point{call.Number<float>(), call.Number<float>()};
    call.driver.Touch(point, call.Seconds(0));
}

void Monkey(Call& call) {
    const auto seed = call.Number<uint32_t>();
    RunMonkey(call.driver, seed, call.Number<int>());
}

void Resize(Call& call) {
    // The size goes into the options too, since `restart` carries on from them.
    call.driver.Options().size = ParseSize(call.Word());
    call.driver.GetHost().SetResolution(call.driver.Options().size);
    call.driver.Frame();
}

void SetLanguage(Call& call) {
    const std::string_view language = call.Word();
    Localization& localization = call.driver.GetApp().Get<Localization>();
    localization.SetLanguage(language);
    // An unknown language shows only in that the current one is then not the one asked for, so it
    // is read back. The name must match exactly, case included.
    if (localization.Language() != language) throw Error("there is no language {}", language);
    call.driver.Frame();
}

void Restart(Call& call) {
    call.driver.Stop();
    DriverOptions& options = call.driver.Options();
    // These are copies, as the parser and the host's options take strings, not views.
    std::vector<std::string> arguments;
    while (!call.AtEnd()) arguments.emplace_back(call.Word());
    // With no arguments the options stay just as they were. Otherwise the new ones are parsed over
    // the present ones, so a size or platform that is not given again is kept, but the host's own
    // list of arguments is replaced as a whole.
    if (!arguments.empty()) {
        CLI::App parser;
        AddDriverOptions(parser, options);
        ParseArguments(parser, arguments);
        options.host.arguments = arguments;
    }
    // Asking for the App is what starts the game again.
    call.driver.GetApp();
}

bool IsNodeShown(std::string_view path) {
    // The screens come first: a node found there decides, even if it is inactive and the scene has
    // an active one at the same path.
    Ref<Node> node = FindNode("UI")->FindBelow(path);
    if (!node) node = FindNode(path);  // Of the 3D scene.
    return node && node->ActiveInHierarchy();
}

void ExpectShown(Call& call) {
    const std::string_view path = call.Rest();
    // This is no instant check. The game runs on until the node appears, and the command fails
    // only when RunUntil gives up.
    if (!call.driver.RunUntil([path] { return IsNodeShown(path); })) throw Error("{} is not shown", path);
}

void ExpectHidden(Call& call) {
    const std::string_view path = call.Rest();
    // A path that leads to no node counts as hidden.
    if (!call.driver.RunUntil([path] { return !IsNodeShown(path); })) throw Error("{} is still shown", path);
}

void StartMatch(Call& call) {
    const std::string_view arena = call.Word();
    call.driver.StartMatch(arena, Named<Simulation::GameMode>(call.AtEnd() ? "Brawl" : call.Word()));
}

void SetFaults(Call& call) {
    // If no seed follows, the default of FaultOptions applies, not the seed that was set before.
    FaultOptions faults{.oneIn = call.Number<int>()};
    if (!call.AtEnd()) faults.seed = call.Number<uint32_t>();
    call.driver.SetFaults(faults);
}

void SwitchServer(Call& call) {
    const std::string_view action = call.Word();
    if (action == "stop") return call.driver.StopServer();
    if (action != "start") throw Error("the server can only stop or start");
    call.driver.StartServer();
}

void DamageFile(Call& call) {
    const std::filesystem::path file(call.Word());
    const std::string_view how = call.AtEnd() ? std::string_view() : call.Word();
    // The word is checked before the Driver is called, so a wrong one leaves both the game and the
    // file alone. Without a word the file is spoilt in the way of `Spoil::Start`.
    if (!how.empty() && how != "empty" && how != "new") throw Error("damage knows no {}", how);
    call.driver.Damage(file, how == "empty" ? Driver::Spoil::Empty
                             : how == "new" ? Driver::Spoil::New
                                            : Driver::Spoil::Start);
}

void SetDisk(Call& call) {
    const std::string_view state = call.Word();
    // The states stand for error codes of the system, and 0 for no error, which ends an earlier
    // failure.
    const std::pair<std::string_view, int> states[] = {{"full", ENOSPC}, {"read-only", EROFS}, {"sound", 0}};
    const auto found = std::ranges::find(states, state, &std::pair<std::string_view, int>::first);
    if (found == std::end(states)) throw Error("the disk can only be full, read-only or sound");
    call.driver.SetDiskError(found->second);
}

void ExpectQuit(Call& call) {
    // RunLine lets this command through after the game has quit, so it succeeds whether that
    // happened on an earlier line or happens while it waits.
    if (!call.driver.RunUntil([&] { return call.driver.HasQuit(); })) throw Error("the game has not quit");
}

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view summary;
    void (*run)(Call&);
    // RunLine refuses the others once the game has quit. `restart` needs this, as it is how a
    // script goes on from there.
    bool worksAfterQuit = false;
};

// The order is that of the help text. Names must differ, because the first match is taken, and the
// lambdas can capture nothing, because `run` is a plain function pointer.
const Command kCommands[] = {
    {"wait", "LAYER|\"TEXT\" [SECONDS]", "runs until the layer, or some text, is shown", Wait},
    {"gone", "LAYER [SECONDS]", "runs until the layer is hidden", AwaitLayer<&Driver::Gone>},
    {"consent", "", "accepts the terms on the start screen", [](Call& call) { call.driver.Consent(); }},
    {"signin", "", "gets a new or a known device to its first screen", [](Call& call) { call.driver.SignIn(); }},
    {"veteran", "", "signs in as a long-time player, on the game's own server",
     [](Call& call) {
         // This must be set before the sign-in, and nothing here resets it, so it also holds for
         // later sign-ins.
         call.driver.Options().veteran = true;
         call.driver.SignIn();
     }},
    {"offline", "", "takes the offline start to the main menu", [](Call& call) { call.driver.StartOffline(); }},
    {"run", "SECONDS", "lets game time pass", [](Call& call) { call.driver.Run(call.Seconds()); }},
    {"skip", "SECONDS", "moves the date on at once", [](Call& call) { call.driver.Skip(call.Seconds()); }},
    {"click", "TARGET", "clicks a widget", [](Call& call) { call.driver.Click(call.Rest()); }},
    {"hover", "TARGET", "moves the mouse onto it", [](Call& call) { call.driver.PointAt(call.Rest()); }},
    {"drag", "TARGET DX DY", "drags from it by that many pixels", Drag},
    {"scroll", "TARGET NOTCHES", "turns the wheel over it; positive goes down", Scroll},
    {"type", "TEXT", "types into the field being edited", [](Call& call) { call.driver.Type(call.Text()); }},
    {"key", "NAME[+NAME] [SECONDS]", "holds keys", PressKeys},
    {"pad", "N CONTROL [SECONDS]", "holds a control of a gamepad, plugging it in if need be", PressPad},
    {"plug", "N", "plugs a gamepad in", [](Call& call) { call.driver.Plug(call.Number<int>()); }},
    {"unplug", "N", "pulls it out", [](Call& call) { call.driver.Unplug(call.Number<int>()); }},
    {"touch", "X Y [SECONDS]", "taps the screen", TouchScreen},
    {"expect", "TEXT", "fails unless that text is visible", [](Call& call) { call.driver.Expect(call.Text()); }},
    {"absent", "TEXT", "fails if it stays visible", [](Call& call) { call.driver.ExpectAbsent(call.Text()); }},
    {"focused", "TARGET", "fails unless it has the focus", [](Call& call) { call.driver.ExpectFocus(call.Rest()); }},
    {"shown", "PATH", "fails unless that node is active, of the screens or else of the scene", ExpectShown},
    {"hidden", "PATH", "fails while that node is active, of the screens or else of the scene", ExpectHidden},
    {"logged", "TEXT", "fails unless that was logged", [](Call& call) { call.driver.ExpectLogged(call.Text()); }, true},
    {"quits", "", "fails unless the game has quit", ExpectQuit, true},
    {"allow", "TEXT", "expects errors with that text from now on",
     [](Call& call) { call.driver.Allow(std::string(call.Text())); }, true},
    {"ui", "", "prints the layers and widgets", [](Call& call) { call.out << call.driver.Describe() << std::flush; }},
    {"shot", "FILE.png", "saves a picture", [](Call& call) { call.driver.Shot(call.Text()); }},
    {"record", "FILE.ogv|FILE.wav", "starts recording pictures or sound",
     [](Call& call) { call.driver.Record(call.Text()); }},
    {"cut", "", "ends the recording", [](Call& call) { call.driver.Cut(); }, true},
    {"size", "WxH", "resizes the screen", Resize},
    {"language", "NAME", "switches the language", SetLanguage},
    {"restart", "[OPTIONS]", "quits and starts again on the same data", Restart, true},
    {"match", "ARENA [MODE]", "starts a local match without the menus", StartMatch},
    {"round", "", "runs until the next round starts", [](Call& call) { call.driver.AwaitRound(); }},
    {"lose", "", "loses every round until the match is over", [](Call& call) { call.driver.LoseMatch(); }},
    {"monkey", "SEED STEPS", "presses whatever can be pressed", Monkey},
    {"faults", "N [SEED]", "makes one backend answer in N fail or come late; 0 for none", SetFaults, true},
    {"server", "stop|start", "stops the game's server, or starts it again on the same data", SwitchServer},
    {"damage", "FILE [empty|new]",
     "stops the game and spoils a file of its data folder, empties it, or puts a spoilt one where there was none",
     DamageFile, true},
    {"disk", "full|read-only|sound", "makes the game's writes in its data folder fail so, or succeed again", SetDisk,
     true},
};

void RunLine(Driver& driver, std::string_view line, std::ostream& out) {
    Call call(driver, out, line);
    // The command's name is simply the first argument, which leaves the Call at those that its
    // function expects.
    const std::string_view name = call.Word();
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw Error("there is no such command; see --help");
    if (driver.HasQuit() && !command->worksAfterQuit) throw Error("the game has quit");
    command->run(call);
    // Catches surplus arguments for commands that do not look for them, such as `consent now`. By
    // then the command has been carried out.
    call.ExpectEnd();
}

}  // namespace

void AddDriverOptions(CLI::App& parser, DriverOptions& options) {
    AddGameOptions(parser, options.host, options.game);
    parser.add_flag("--development", options.host.isDevelopmentBuild, "Play a development build, with the debug tools");
    // For values that must be converted before they are stored. The callbacks write to `options`
    // while the parser runs, so it has to live until then, and an Error from ParseSize or Named
    // comes out of the parsing.
    const auto add = [&](const char* name, const char* value, const char* summary, auto take) {
        parser.add_option_function<std::string>(name, take, summary)->type_name(value);
    };
    add("--size", "WxH", "The screen's size", [&](const std::string& text) { options.size = ParseSize(text); });
    add("--platform", "NAME", "The platform to pretend to be",
        [&](const std::string& name) { options.host.platform = Named<Platform>(name); });
    AddFaultOptions(parser, options.faults);
}

std::string DescribeCommands() {
    std::string text = "Commands:\n";
    for (const Command& command : kCommands) {
        // Name and arguments are joined first so that they are padded as one: `drag TARGET DX DY`
        // has 17 characters and gets 11 blanks. A longer text is not cut, but pushes its summary
        // to the right.
        text += fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.arguments), command.summary);
    }
    return text;
}

void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& out) {
    int number = 0;
    std::string line;
    try {
        while (std::getline(script, line)) {
            // Blank lines and comments are counted too, so that the number in an error is that of
            // the line in the file.
            ++number;
            if (!Trim(line).empty() && !Trim(line).starts_with('#')) RunLine(driver, Trim(line), out);
        }
        // Stop may throw as well. The last line would then be blamed for it, so its text is
        // replaced first, and the error reads "at the end" after the last line's number.
        line = "at the end";
        driver.Stop();
    } catch (const std::exception& error) {
        // The screen is described while the game is still as the error left it, and only if it is
        // running.
        const std::string screen = driver.IsRunning() ? "\nOn screen:\n" + driver.Describe() : "";
        throw Error("{}:{}: {}: {}{}", name, number, Trim(line), error.what(), screen);
    }
}

}  // namespace fizzwick
