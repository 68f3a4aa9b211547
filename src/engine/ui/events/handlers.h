#pragma once

// What a component derives from to get the events of the screens. See docs/ui.md for who gets which.

#include "engine/math.h"

namespace fizzwick {

struct UiEvent {
    /// Tells the other handlers that it has been dealt with. A used move does not move the focus.
    void Use() { used = true; }
    /// Lets it go on to the next handler up the tree.
    void PassOn() { passedOn = true; }

    bool used = false;
    bool passedOn = false;
};

enum class MoveDirection { Left, Up, Right, Down };

struct MoveEvent : UiEvent {
    bool IsHorizontal() const { return direction == MoveDirection::Left || direction == MoveDirection::Right; }
    /// On the screen, so down is positive.
    Vec2 Vector() const {
        const float sign = direction == MoveDirection::Left || direction == MoveDirection::Up ? -1 : 1;
        return IsHorizontal() ? Vec2(sign, 0) : Vec2(0, sign);
    }

    MoveDirection direction = MoveDirection::Down;
};

/// Positions are in the screen's pixels; `Widget::FromScreen` turns them into a widget's units.
struct PointerEvent : UiEvent {
    static constexpr int kMouse = -1;

    int pointer = kMouse;  ///< Or a finger's number.
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};  ///< Since this pointer's last event; for the wheel, its notches.
};

class SelectHandler {
public:
    virtual void OnSelect(UiEvent&) {}
    virtual void OnDeselect(UiEvent&) {}

protected:
    ~SelectHandler() = default;
};

class SubmitHandler {
public:
    virtual void OnSubmit(UiEvent& event) = 0;

protected:
    ~SubmitHandler() = default;
};

class CancelHandler {
public:
    virtual void OnCancel(UiEvent& event) = 0;

protected:
    ~CancelHandler() = default;
};

class MoveHandler {
public:
    virtual void OnMove(MoveEvent& event) = 0;

protected:
    ~MoveHandler() = default;
};

class PointerHandler {
public:
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}
    virtual void OnPointerDown(PointerEvent&) {}
    /// Ends every press: also when it turns into another node's drag, and when the node has been hidden.
    virtual void OnPointerUp(PointerEvent&) {}
    /// Follows `OnPointerUp` when the pointer is let go over the node that it pressed.
    virtual void OnPointerClick(PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    /// Its `delta` is the way from the press. Pass it on to leave the whole drag to a handler further up.
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}
    /// Whether its drags begin without waiting for the drag threshold.
    virtual bool DragsAtOnce() const { return false; }

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace fizzwick
