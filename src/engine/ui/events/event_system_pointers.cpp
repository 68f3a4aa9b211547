// The half of EventSystem that follows the mouse and the fingers.

#include "engine/input/raw_input.h"
#include "engine/scene/app.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/ui_system.h"

namespace fizzwick {
namespace {

/// Each delivery gets an event of its own, so that what one handler marks does not stick to the pointer.
template <class Handler>
void Tell(const Ref<Node>& node, void (Handler::*method)(PointerEvent&), PointerEvent event,
          Among among = Among::Active) {
    Deliver(node, method, event, among);
}

// An empty reference is not hidden, so a pointer that holds nothing is not released on its
// account.
bool IsHidden(const Ref<Node>& node) {
    return node && !node->ActiveInHierarchy();
}

}  // namespace

EventSystem::Pointer& EventSystem::PointerNumbered(int number) {
    // The first use of a number creates its entry. Map entries stay where they are when others are
    // added, so the reference outlives that.
    Pointer& pointer = pointers_[number];
    pointer.event.pointer = number;
    return pointer;
}

Ref<Node> EventSystem::NodeAt(Vec2 pixel) const {
    const Ref<Node> widget = app_.Get<Ui>().HitTest(pixel);
    // A widget hides the world behind it; pickInWorld is asked where none was hit.
    return widget || !pickInWorld ? widget : pickInWorld(pixel);
}

void EventSystem::ProcessMouse() {
    const RawInput& input = app_.Get<RawInput>();
    for (const InputEvent& event : input.Events()) {
        const auto* button = std::get_if<MouseButtonChanged>(&event);
        if (const auto* moved = std::get_if<MouseMoved>(&event)) {
            Pointer& mouse = PointerNumbered(PointerEvent::kMouse);
            MovePointer(mouse, moved->position);
            // Read after MovePointer, which may just have begun a drag. Hovering must not take the
            // focus from a control that is being typed into.
            const bool idle = !mouse.pressed && !mouse.dragged && !IsTyping();
            if (focusOnHover && idle && !IsFocusVisible()) SelectByPointer(NodeAt(moved->position), true);
        } else if (button && button->button == MouseButton::Left) {
            Pointer& mouse = PointerNumbered(PointerEvent::kMouse);
            // Going down also releases first, without a click, which ends a press whose release
            // never arrived.
            Release(mouse, !button->down);
            if (button->down) Press(mouse);
        } else if (const auto* wheel = std::get_if<WheelTurned>(&event)) {
            const PointerEvent turn{.position = input.MousePosition(), .delta = wheel->notches};
            Send(NodeAt(turn.position), &WheelHandler::OnWheel, turn);
        } else if (std::holds_alternative<FocusLost>(event)) {
            DropPointers();
        }
    }
    // Widgets come and go under a mouse that lies still.
    if (const auto mouse = pointers_.find(PointerEvent::kMouse); mouse != pointers_.end()) {
        Pointer& pointer = mouse->second;
        if (IsHidden(pointer.pressed) || IsHidden(pointer.dragged)) Release(pointer, false);
        // While the focus ring shows, the mouse hovers over nothing, so whatever it was on gets
        // its exit.
        Hover(pointer, IsFocusVisible() ? nullptr : NodeAt(pointer.event.position));
    }
}

void EventSystem::ProcessTouches() {
    for (const Touch& touch : app_.Get<RawInput>().Touches()) {
        const bool began = touch.phase == TouchPhase::Began;
        // A finger is followed from its beginning. One that DropPointers let go in mid-touch stays
        // ignored until it is put down again.
        if (!began && !pointers_.contains(touch.finger)) continue;
        Pointer& finger = PointerNumbered(touch.finger);
        // A new finger moves even if its position equals the stored one, as this is what sets its
        // hover.
        if (began || touch.position != finger.event.position) MovePointer(finger, touch.position);
        if (began) Press(finger);
        if (touch.IsOver() || IsHidden(finger.pressed) || IsHidden(finger.dragged)) {
            // A touch that is over in another way, or whose widget has hidden, ends without a
            // click.
            Release(finger, touch.phase == TouchPhase::Ended);
            Hover(finger, nullptr);
            pointers_.erase(touch.finger);
        }
    }
}

void EventSystem::DropPointers() {
    // The map is emptied before any handler runs, so a nested call finds no pointers and nothing
    // is released twice.
    for (auto& [number, pointer] : std::exchange(pointers_, {})) {
        Release(pointer, false);
        Hover(pointer, nullptr);
    }
}

void EventSystem::MovePointer(Pointer& pointer, Vec2 position) {
    // From (10, 10) to (14, 10) the delta is (4, 0); the exchange stores the new position as it
    // hands back the old.
    pointer.event.delta = position - std::exchange(pointer.event.position, position);
    Hover(pointer, NodeAt(position));
    // Comes before OnDrag, so the move that starts a drag also delivers its first OnDrag.
    if (pointer.pressedOn) TryToDrag(pointer);
    Tell(pointer.dragged, &DragHandler::OnDrag, pointer.event);
}

void EventSystem::Hover(Pointer& pointer, const Ref<Node>& node) {
    std::vector<Ref<Node>> now;
    // Collects the nearest handler and those above it. Going from a button to the panel around it
    // therefore exits the button alone.
    for (Ref<Node> each = NearestHandler<PointerHandler>(node); each;
         each = NearestHandler<PointerHandler>(each->Parent())) {
        now.push_back(each);
    }
    const std::vector<Ref<Node>> before = std::exchange(pointer.hovered, now);
    for (const Ref<Node>& left : before) {
        // Includes components that are switched off, so that one disabled under the pointer still
        // hears the exit that matches its enter.
        if (std::ranges::count(now, left) == 0) Tell(left, &PointerHandler::OnPointerExit, pointer.event, Among::All);
    }
    for (const Ref<Node>& entered : now) {
        if (std::ranges::count(before, entered) == 0) Tell(entered, &PointerHandler::OnPointerEnter, pointer.event);
    }
}

void EventSystem::Press(Pointer& pointer) {
    pointer.event.pressPosition = pointer.event.position;
    pointer.event.delta = Vec2(0);
    pointer.pressedOn = NodeAt(pointer.event.position);
    // Pressing on something that takes no focus ends typing; otherwise the focus stays where it
    // was.
    if (!SelectByPointer(pointer.pressedOn, false) && IsTyping()) ClearSelection();

    PointerEvent event = pointer.event;
    // The node that kept the event, which may lie above the one hit, or none.
    pointer.pressed = Bubble(pointer.pressedOn, &PointerHandler::OnPointerDown, event);
}

void EventSystem::TryToDrag(Pointer& pointer) {
    const Ref<Node> taker = NearestHandler<DragHandler>(pointer.pressedOn);
    if (!taker) return;
    PointerEvent event = pointer.event;
    // Measured from the press, not the last move: from (100, 100) to (106, 108) is 10 long, which
    // reaches the default threshold.
    event.delta = event.position - event.pressPosition;
    if (glm::length(event.delta) < dragThreshold && !taker->RawGet<DragHandler>()->DragsAtOnce()) return;

    // Cleared whether or not a handler takes the drag, so each press tries once.
    pointer.pressedOn = nullptr;
    pointer.dragged = Bubble(taker, &DragHandler::OnBeginDrag, event);
    // A drag taken by another node, such as a list around a button, ends the button's press, and
    // no click follows. A node that drags itself stays pressed.
    if (pointer.dragged && pointer.dragged != pointer.pressed) {
        Tell(std::exchange(pointer.pressed, nullptr), &PointerHandler::OnPointerUp, pointer.event, Among::All);
    }
}

void EventSystem::Release(Pointer& pointer, bool mayClick) {
    const Ref<Node> pressed = std::exchange(pointer.pressed, nullptr);
    pointer.pressedOn = nullptr;
    // Decided before OnPointerUp, whose handlers may change what lies under the pointer.
    const bool clicked =
        mayClick && pressed && NearestHandler<PointerHandler>(NodeAt(pointer.event.position)) == pressed;
    Tell(pressed, &PointerHandler::OnPointerUp, pointer.event, Among::All);
    // Unlike the release, the click goes to active components alone, so one that OnPointerUp
    // switched off gets none.
    if (clicked) Tell(pressed, &PointerHandler::OnPointerClick, pointer.event);
    Tell(std::exchange(pointer.dragged, nullptr), &DragHandler::OnEndDrag, pointer.event, Among::All);
}

bool EventSystem::SelectByPointer(const Ref<Node>& node, bool hovering) {
    const Ref<Selectable> control = node ? node->FindInParents<Selectable>() : nullptr;
    if (!control || !control->TakesFocusFromPointer(hovering)) return false;
    // True tells Press that the focus is in place and must not be cleared.
    if (control->IsSelected()) return true;
    if (hovering) control->Report(UiFeedback::Focus);
    Select(control);
    // Set after Select, which resets it. The control is tested again because handlers may have
    // removed it or moved the focus on.
    selectedByPointer_ = control && control->IsSelected();
    return true;
}

}  // namespace fizzwick
