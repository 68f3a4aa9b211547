/*
 * Turns the driver's actions into input events posted to the host, and runs frames so that the
 * game takes them in. Actions on a target go through PointAt, which follows the widget until it
 * rests under the mouse; presses, clicks and touches go through Hold, which spaces the going down
 * and the coming up. Events that must be seen one after the other are kept apart by a Frame.
 */
#include "base/error.h"
#include "drive/driver.h"
#include "engine/input/raw_input.h"

namespace fizzwick {
namespace {

constexpr int kDragFrames = 10;

/// What a keyboard types along with the key, so that `key A` does to a text field what a finger does.
std::string TypedBy(Key key) {
    // Counts on the letters and the digits each being consecutive in Key: C is 2 after A, which
    // gives 'c'.
    const auto after = [key](Key first) { return static_cast<int>(key) - static_cast<int>(first); };
    if (key >= Key::A && key <= Key::Z) return {static_cast<char>('a' + after(Key::A))};
    if (key >= Key::Key0 && key <= Key::Key9) return {static_cast<char>('0' + after(Key::Key0))};
    return key == Key::Space ? " " : "";
}

}  // namespace

// Takes at least two frames, so that the game sees the press before the release. The first frame
// counts towards `seconds`; with 0 the remainder is negative and Run adds none.
void Driver::Hold(const std::vector<InputEvent>& down, const std::vector<InputEvent>& up, double seconds) {
    const Clock& clock = GetHost().clock;
    const Duration start = clock.Elapsed();
    for (const InputEvent& event : down) host_->Post(event);
    Frame();
    Run(seconds - ToSeconds(clock.Elapsed() - start));
    for (const InputEvent& event : up) host_->Post(event);
    Frame();
}

void Driver::WakeMouse() {
    if (GetApp().Get<RawInput>().LastInputType() == BindingSourceType::MouseBindingSource) return;
    // Two different places, so at least one is a real move wherever the mouse was before.
    host_->Post(MouseMoved{Vec2(-100)});
    host_->Post(MouseMoved{Vec2(-1)});
    Frame();
}

Vec2 Driver::PointAt(std::string_view target) {
    WakeMouse();
    std::optional<Vec2> pointedAt;
    // Takes the first match that is enabled and reachable, moves the mouse there, and succeeds
    // when a later look finds it less than 2 away. For a widget seen at x = 100, 140 and 141, the
    // third look succeeds and 140 is returned, which is where the mouse is.
    const auto restsOnTarget = [&] {
        for (const VisibleWidget& widget : Find(target)) {
            const std::optional<Vec2> point = IsDisabled(widget) ? std::nullopt : ReachablePoint(*app_, widget);
            if (!point) continue;
            // Something that slides in is followed until it slows down.
            if (pointedAt && glm::distance(*pointedAt, *point) < 2) return true;
            pointedAt = point;
            host_->Post(MouseMoved{*point});
            return false;
        }
        return false;
    };
    if (!RunUntil(restsOnTarget)) throw Error("{} {}", target, Obstacle(target));
    return *pointedAt;
}

// Explains a failed PointAt by the first match alone, from the plainest reason to the subtlest.
std::string Driver::Obstacle(std::string_view target) {
    const std::vector<VisibleWidget> found = Find(target);
    if (found.empty()) return "is not visible";
    if (IsDisabled(found[0])) return "is disabled";
    return ReachablePoint(*app_, found[0]) ? "does not hold still" : WhyUnreachable(*app_, found[0]);
}

void Driver::ClickAt(Vec2 point) {
    Hold({MouseMoved{point}, MouseButtonChanged{MouseButton::Left, true}},
         {MouseButtonChanged{MouseButton::Left, false}}, 0);
}

void Driver::Drag(std::string_view target, Vec2 by) {
    const Vec2 from = PointAt(target);
    host_->Post(MouseButtonChanged{MouseButton::Left, true});
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // The press gets a frame at the starting point before the first move. Each step is
        // reckoned from `from`, so no rounding adds up, and the last one lands on `from + by`.
        // Hold then gives it a frame before the release.
        Frame();
        host_->Post(MouseMoved{from + by * (static_cast<float>(frame) / kDragFrames)});
    }
    Hold({}, {MouseButtonChanged{MouseButton::Left, false}}, 0);
}

void Driver::Scroll(std::string_view target, float notches) {
    PointAt(target);
    // The host's wheel counts upwards, so 3 notches down are posted as -3.
    host_->Post(WheelTurned{{0, -notches}});
    Frame();
}

void Driver::Touch(Vec2 point, double seconds) {
    if (!Rect{{}, GetHost().ScreenSize().ToVec2()}.Contains(point)) {
        throw Error("{} {} is off the screen", point.x, point.y);
    }
    Hold({TouchChanged{0, TouchPhase::Began, point}}, {TouchChanged{0, TouchPhase::Ended, point}}, seconds);
}

void Driver::Type(std::string_view text) {
    if (!RunUntil([&] { return IsEditingText(GetApp()); })) throw Error("no text field is being edited");
    host_->Post(TextTyped{std::string(text)});
    Frame();
}

void Driver::PressKeys(const std::vector<Key>& keys, double seconds) {
    std::vector<InputEvent> down;
    std::vector<InputEvent> up;
    for (const Key key : keys) {
        down.push_back(KeyChanged{key, true});
        up.push_back(KeyChanged{key, false});
    }
    // Only a key pressed alone types its character; a chord such as Ctrl with A types none.
    if (keys.size() == 1 && !TypedBy(keys[0]).empty()) down.push_back(TextTyped{TypedBy(keys[0])});
    Hold(down, up, seconds);
}

void Driver::PressPad(int pad, PadControl control, double seconds) {
    Plug(pad);
    Hold({PadChanged{pad, control, 1}}, {PadChanged{pad, control, 0}}, seconds);
}

void Driver::Plug(int pad) {
    HeadlessHost& host = GetHost();
    // A pad that is already plugged in costs neither an event nor a frame, so PressPad can call
    // this each time.
    if (!pads_.insert(pad).second) return;
    host.Post(PadAttached{pad, fmt::format("Pad {}", pad), fmt::format("driven-{}", pad)});
    Frame();
}

void Driver::Unplug(int pad) {
    // Stop clears pads_, so a pad found here means that host_ exists.
    if (!pads_.erase(pad)) throw Error("pad {} is not plugged in", pad);
    host_->Post(PadDetached{pad});
    Frame();
}

}  // namespace fizzwick
