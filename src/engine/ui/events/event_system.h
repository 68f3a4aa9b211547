#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/ui/events/delivery.h"

namespace fizzwick {

class App;
class Selectable;

/// What a control answers with a sound.
enum class UiFeedback { Focus, Press, Change };

/// Turns the mouse, fingers, keys and pads into the events of handlers.h, and keeps the focus. See docs/ui.md.
class EventSystem {
public:
    explicit EventSystem(App& app);
    static EventSystem& Current();

    /// While off, the player reaches no widget. Presses under way end without a click.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

    /// The node that has the focus. It keeps it while it is hidden.
    Ref<Node> Selected() const { return selected_; }
    void Select(const Ref<Node>& node);
    void Select(Node& node) { Select(Ref<Node>(&node)); }
    template <std::derived_from<Component> T>
    void Select(const Ref<T>& component) {
        Select(component ? &component->GetNode() : Ref<Node>());
    }
    void ClearSelection() { Select(Ref<Node>()); }
    bool WasSelectedByPointer() const { return selectedByPointer_; }

    /// Where the focus goes when it is lost and the player gives a direction.
    Ref<Node> firstSelected;
    /// In pixels.
    float dragThreshold = 10;
    bool focusOnHover = true;

    /// The focus ring shows unless the player is using the mouse or a finger.
    bool IsFocusVisible() const;

    /// Acts as if the player had given this direction.
    void Move(MoveDirection direction);

    /// Raises an event from code, at a node or the nearest handler above it. Returns whether anybody kept it.
    template <class Handler, class EventType>
    bool Send(const Ref<Node>& node, void (Handler::*method)(EventType&), EventType event = {}) {
        return static_cast<bool>(Bubble(node, method, event));
    }

    /// Names the 3D node at a pixel where there is no widget. It gets the same pointer events.
    std::function<Ref<Node>(Vec2 pixel)> pickInWorld;

    Signal<Selectable&, UiFeedback> onFeedback;

    /// The frame's work.
    void Process();

private:
    struct Pointer {
        PointerEvent event;
        std::vector<Ref<Node>> hovered;  ///< From the inside out.
        Ref<Node> pressed;
        Ref<Node> pressedOn;  ///< What was hit; `pressed` is its handler. Empty once a drag has been tried.
        Ref<Node> dragged;
    };

    // Keys and pads, in event_system.cpp.
    void ProcessActions();
    std::optional<MoveDirection> NextMove();
    bool IsTyping() const;
    Ref<Selectable> SelectedControl() const;
    void Focus(Selectable& control);

    // Pointers, in event_system_pointers.cpp.
    void ProcessMouse();
    void ProcessTouches();
    Pointer& PointerNumbered(int number);
    Ref<Node> NodeAt(Vec2 pixel) const;
    void MovePointer(Pointer& pointer, Vec2 position);
    void Hover(Pointer& pointer, const Ref<Node>& node);
    void Press(Pointer& pointer);
    void TryToDrag(Pointer& pointer);
    void Release(Pointer& pointer, bool mayClick);
    void DropPointers();
    bool SelectByPointer(const Ref<Node>& node, bool hovering);

    App& app_;
    bool enabled_ = true;
    Ref<Node> selected_;
    bool selectedByPointer_ = false;
    std::optional<MoveDirection> heldMove_;
    double nextRepeat_ = 0;
    std::map<int, Pointer> pointers_;
};

}  // namespace fizzwick
