/*
 * Moves the focus by keys and pads, and sends submit and cancel to the node that has it. Process
 * handles the mouse, then touches, then actions, so a key acts on whatever focus the pointers have
 * just left. A direction passes through NextMove, which times the repeats, and then Move, which
 * offers it to handlers before FocusSearch comes in. Select swaps selected_ and tells both nodes;
 * as handlers may select again, code that runs after them reads selected_ afresh.
 */
#include "engine/ui/events/event_system.h"

#include "engine/host/host.h"
#include "engine/input/menu_input.h"
#include "engine/input/raw_input.h"
#include "engine/scene/app.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/focus_search.h"

namespace fizzwick {
namespace {

constexpr float kFirstRepeatSeconds = 0.4f;
constexpr float kRepeatSeconds = 0.11f;

// A stick counts as held for longer than it takes to count as pushed, or one that trembles would move twice.
constexpr float kPushed = 0.5f;
constexpr float kStillHeld = 0.35f;

std::optional<MoveDirection> DirectionOf(Vec2 stick, std::optional<MoveDirection> held) {
    // The stick's y grows upwards, the screen's downwards.
    const Vec2 onScreen(stick.x, -stick.y);
    // With Right held, a stick at (0.4, 0.9) stays Right, since 0.4 is above 0.35, although up is
    // now the stronger axis.
    if (held && glm::dot(onScreen, MoveEvent{.direction = *held}.Vector()) > kStillHeld) return held;
    if (std::max(std::abs(stick.x), std::abs(stick.y)) < kPushed) return std::nullopt;
    // An exact diagonal counts as vertical, as the comparison is strict.
    if (std::abs(stick.x) > std::abs(stick.y)) return stick.x < 0 ? MoveDirection::Left : MoveDirection::Right;
    return stick.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace

EventSystem::EventSystem(App& app) : app_(app) {}

EventSystem& EventSystem::Current() {
    return AppState<EventSystem>();
}

void EventSystem::Select(const Ref<Node>& node) {
    if (node == selected_) return;
    // A copy: `node` may live in what the deselect handlers change.
    const Ref<Node> chosen = node;  // NOLINT(performance-unnecessary-copy-initialization)
    // Replaced before any handler runs, so a handler that asks already sees the new focus.
    const Ref<Node> former = std::exchange(selected_, chosen);
    selectedByPointer_ = false;
    UiEvent deselect, select;
    Deliver(former, &SelectHandler::OnDeselect, deselect);
    // If a deselect handler chose another node, that inner call has told it already, and `chosen`
    // never had the focus for long enough to hear of it.
    if (selected_ == chosen) Deliver(chosen, &SelectHandler::OnSelect, select);
}

Ref<Selectable> EventSystem::SelectedControl() const {
    return selected_ && selected_->ActiveInHierarchy() ? selected_->Get<Selectable>() : nullptr;
}

bool EventSystem::IsTyping() const {
    const Ref<Selectable> control = SelectedControl();
    return control && control->HoldsKeyboard();
}

bool EventSystem::IsFocusVisible() const {
    const BindingSourceType last = app_.Get<RawInput>().LastInputType();
    return last == BindingSourceType::None ? !app_.GetHost().IsMobile() : last != BindingSourceType::MouseBindingSource;
}

void EventSystem::Process() {
    if (!enabled_) return DropPointers();
    ProcessMouse();
    ProcessTouches();
    // Asked again, because a pointer handler may have switched the system off.
    if (enabled_) ProcessActions();
}

void EventSystem::ProcessActions() {
    // Read before the typing check, so that heldMove_ keeps up and a direction held while typing
    // is not new afterwards.
    const std::optional<MoveDirection> move = NextMove();
    if (IsTyping() && app_.Get<RawInput>().LastInputType() != BindingSourceType::DeviceBindingSource) return;
    if (move) Move(*move);

    const MenuInput& input = app_.Get<MenuInput>();
    if (!selected_ || !selected_->ActiveInHierarchy()) {
        // The way back must stay open when the control with the focus has gone.
        const Ref<Selectable> standIn = input.CancelPressed() ? FocusSearch().Start(firstSelected) : nullptr;
        if (standIn) Send(&standIn->GetNode(), &CancelHandler::OnCancel);
    } else if (input.SubmitPressed()) {
        // A veil that stops the pointer stops this too, or a pad could buy twice while the first answer is awaited.
        const Ref<Selectable> control = SelectedControl();
        if (!control || FocusSearch().IsInReach(*control)) Send(selected_, &SubmitHandler::OnSubmit);
    } else if (input.CancelPressed()) {
        Send(selected_, &CancelHandler::OnCancel);
    }
}

std::optional<MoveDirection> EventSystem::NextMove() {
    const std::optional<MoveDirection> before = heldMove_;
    heldMove_ = DirectionOf(app_.Get<MenuInput>().Move(), before);
    // A direction held from time 0 moves at about 0, 0.4, 0.51 and 0.62 seconds. A changed one
    // acts at once.
    if (heldMove_ == before && Time::RealNow() < nextRepeat_) return std::nullopt;
    nextRepeat_ = Time::RealNow() + (heldMove_ == before ? kRepeatSeconds : kFirstRepeatSeconds);
    return heldMove_;
}

void EventSystem::Move(MoveDirection direction) {
    const Ref<Node> from = selected_;
    MoveEvent event{.direction = direction};
    if (from && from->ActiveInHierarchy()) Bubble(from, &MoveHandler::OnMove, event);
    // A handler that used the event or moved the focus has answered the direction; going on would
    // move twice.
    if (event.used || selected_ != from) return;

    const FocusSearch search;
    const Ref<Selectable> control = SelectedControl();
    const bool lost = !control || !search.IsInReach(*control);
    if (const Ref<Selectable> next = lost ? search.Start(firstSelected) : control->FindNeighbour(direction))
        Focus(*next);
}

void EventSystem::Focus(Selectable& control) {
    if (control.IsSelected()) return;
    control.Report(UiFeedback::Focus);
    Select(control.GetNode());
}

}  // namespace fizzwick
