#include "drive/monkey.h"

#include <algorithm>
#include <deque>
#include <map>
#include <random>

#include <fmt/ranges.h>

#include "base/enum_names.h"
#include "base/error.h"
#include "drive/driver.h"
#include "engine/input/binding_capture.h"
#include "engine/ui/ui.h"

namespace fizzwick {
namespace {

/// Some buttons only work after another was pressed, so one try proves nothing.
constexpr int kTriesPerMove = 3;
/// Longer than any countdown that ends a screen by itself.
constexpr double kSecondsBeforeGivingUp = 120;
constexpr std::size_t kStepsToReport = 12;

constexpr Key kKeys[] = {Key::W, Key::A, Key::S, Key::D, Key::Space, Key::Return, Key::Tab, Key::U, Key::I, Key::Key1};
constexpr PadControl kPadControls[] = {
    PadControl::DPadUp,      PadControl::DPadDown, PadControl::LeftStickLeft, PadControl::LeftStickRight,
    PadControl::Action1,     PadControl::Action2,  PadControl::Action3,       PadControl::Action4,
    PadControl::RightBumper, PadControl::Start,
};
constexpr std::string_view kTexts[] = {
    "Robo",
    "1234",
    "robo@example.org",
    " ",
    "<b>{0}%s</color>",
    "Grüße 機械",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

using Layers = std::set<std::string>;

/// A screen is known by the layers that are shown, and by which of its toggles are on: a button may work only once two
/// of them are, and what was tried with one on proves nothing about both.
struct ScreenKey {
    Layers layers;
    std::set<std::string> togglesOn;
    /// Awaiting a key for a binding, when a click only ends the wait: a screen of its own, or its Back would seem dead.
    bool capturing = false;

    auto operator<=>(const ScreenKey&) const = default;
};

struct Move {
    std::string name;
    std::function<void()> make;
};

struct KnownScreen {
    std::map<std::string, int> tries;
    bool exhausted = false;
    std::set<ScreenKey> ledTo;
};

class Monkey {
public:
    Monkey(Driver& driver, uint32_t seed) : driver_(driver), random_(seed) {}

    void Step() {
        const ScreenKey key = CurrentScreen();
        // Nothing on screen is what a start looks like before its first layer comes, and the way out that came by
        // itself then says nothing of a screen left empty now: each stay there is judged on its own.
        const bool arrived = key != std::exchange(previous_, key);
        if (key.layers.empty() && arrived) screens_.erase(key);
        KnownScreen& screen = screens_[key];
        const std::vector<Move> moves = PlainMoves();
        const Move& leastTried =
            *std::ranges::min_element(moves, {}, [&](auto& move) { return screen.tries[move.name]; });
        screen.exhausted = screen.tries[leastTried.name] >= kTriesPerMove;

        // A scene without layers, such as the gallery, has no screens to leave, as long as it has something to press.
        const bool mayBeTrap = !key.layers.empty() || moves.size() == 1;
        if (mayBeTrap && IsTrap(key)) {
            WaitForRescue(key);
        } else if (Below(4) == 0) {
            Make(OddMove());
        } else {
            const Move& move = screen.exhausted ? Pick(moves) : leastTried;
            ++screen.tries[move.name];
            Make(move);
        }

        screen.ledTo.insert(driver_.HasQuit() ? ScreenKey() : CurrentScreen());
        if (driver_.HasQuit()) driver_.Stop();
    }

    std::string LastSteps() const { return fmt::format("{}", fmt::join(trail_, "\n    ")); }

private:
    // The standard's distributions differ between libraries; its engines do not.
    std::size_t Below(std::size_t limit) { return random_() % limit; }

    template <class List>
    const std::ranges::range_value_t<List>& Pick(const List& list) {
        return list[Below(std::size(list))];
    }

    ScreenKey CurrentScreen() {
        ScreenKey key{ShownLayers(driver_.GetApp()), {}, driver_.GetApp().Get<BindingCapture>().IsListening()};
        for (const VisibleWidget& widget : ListVisibleWidgets(driver_.GetApp())) {
            const Ref<Toggle> toggle = widget.node->Get<Toggle>();
            if (toggle && toggle->IsOn()) key.togglesOn.insert(widget.path);
        }
        return key;
    }

    /// Going back, and a click on each control in reach, in a random order.
    std::vector<Move> PlainMoves() {
        std::vector<Move> moves = {{"key Escape", [this] { driver_.PressKey(Key::Escape); }}};
        driver_.WakeMouse();
        for (const VisibleWidget& widget : ListVisibleWidgets(driver_.GetApp())) {
            if (!widget.pressable) continue;
            if (const std::optional<Vec2> point = ReachablePoint(driver_.GetApp(), widget)) {
                moves.push_back({"click " + widget.path, [this, point] { driver_.ClickAt(*point); }});
                std::swap(moves.back(), moves[Below(moves.size())]);
            }
        }
        return moves;
    }

    Move OddMove() {
        if (IsEditingText(driver_.GetApp())) {
            const std::string_view text = Pick(kTexts);
            return {fmt::format("type \"{}\"", text), [this, text] { driver_.Type(text); }};
        }
        if (Below(2) == 0) {
            const Key key = Pick(kKeys);
            return {"key " + EnumName(key), [this, key] { driver_.PressKey(key, 0.1); }};
        }
        const PadControl control = Pick(kPadControls);
        return {"pad 1 " + EnumName(control), [this, control] { driver_.PressPad(1, control, 0.1); }};
    }

    /// Mostly it lets the screen settle, but sometimes it is quicker than any animation.
    void Make(const Move& move) {
        const double pause = Below(5) == 0 ? 0 : 0.6;
        trail_.push_back(pause > 0 ? fmt::format("{}; run {}", move.name, pause) : move.name);
        if (trail_.size() > kStepsToReport) trail_.pop_front();
        move.make();
        driver_.Run(pause);
    }

    /// Everything was tried here and on every screen that opens on top of it, and none of its layers ever went away.
    bool IsTrap(const ScreenKey& start) {
        std::set<ScreenKey> reached = {start};
        for (std::vector<ScreenKey> open = {start}; !open.empty();) {
            const ScreenKey key = std::move(open.back());
            open.pop_back();
            const Layers& layers = key.layers;
            const bool isWayOut = start.layers.empty() ? !layers.empty() : !std::ranges::includes(layers, start.layers);
            if (isWayOut || !screens_[key].exhausted) return false;
            for (const ScreenKey& next : screens_[key].ledTo) {
                if (reached.insert(next).second) open.push_back(next);
            }
        }
        return true;
    }

    void WaitForRescue(const ScreenKey& key) {
        const auto changed = [&] { return CurrentScreen() != key || HasNewMove(key); };
        if (!driver_.RunUntil(changed, kSecondsBeforeGivingUp)) {
            throw Error("there is no way out of the screen [{}]", fmt::to_string(fmt::join(key.layers, ", ")));
        }
    }

    bool HasNewMove(const ScreenKey& key) {
        const auto isNew = [&](const Move& move) { return screens_[key].tries[move.name] < kTriesPerMove; };
        return std::ranges::any_of(PlainMoves(), isNew);
    }

    Driver& driver_;
    std::mt19937 random_;
    std::map<ScreenKey, KnownScreen> screens_;
    /// Where the last step began.
    std::optional<ScreenKey> previous_;
    std::deque<std::string> trail_;
};

}  // namespace

void RunMonkey(Driver& driver, uint32_t seed, int steps) {
    Monkey monkey(driver, seed);
    for (int step = 1; step <= steps; ++step) {
        try {
            monkey.Step();
        } catch (const std::exception& error) {
            throw Error("step {}: {}\n  The monkey's last moves:\n    {}", step, error.what(), monkey.LastSteps());
        }
    }
}

}  // namespace fizzwick
