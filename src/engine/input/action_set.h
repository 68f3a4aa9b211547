#pragma once

// Named actions over the raw input, with bindings that the player can change:
//
//     struct Controls : ActionSet {
//         PlayerAction& Jump = Add("Jump");
//     };
//
//     controls.Jump.Bind({Key::Space, PadControl::Action1});
//     if (controls.Jump.WasPressed()) ...
//
// Actions keep no state of their own, so a set reads true from the moment it is made and needs no updating.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/lifetime.h"
#include "engine/input/input_binding.h"
#include "engine/input/raw_input.h"

namespace fizzwick {

class ActionSet;

/// Something that the player can do, with the keys and controls that do it.
class PlayerAction {
public:
    PlayerAction(ActionSet& set, std::string name) : set_(set), name_(std::move(name)) {}
    PlayerAction(const PlayerAction&) = delete;
    PlayerAction& operator=(const PlayerAction&) = delete;

    const std::string& Name() const { return name_; }
    ActionSet& Set() const { return set_; }

    /// A tap within the frame counts as held, so that none is lost at a low frame rate.
    bool IsHeld() const { return State().WasDown(); }
    bool WasPressed() const { return State().pressed; }
    bool WasReleased() const { return State().released; }
    /// From 0 to 1: the strongest of its bindings.
    float Value() const;

    const std::vector<InputBinding>& Bindings() const { return bindings_; }
    bool HasBinding(InputBinding binding) const;
    /// Adds those that it does not have yet.
    void Bind(InputBinding binding);
    void Bind(std::initializer_list<InputBinding> bindings);
    void Unbind(InputBinding binding) { std::erase(bindings_, binding); }
    void SetBindings(std::vector<InputBinding> bindings) { bindings_ = std::move(bindings); }

private:
    ButtonState State() const;

    ActionSet& set_;
    std::string name_;
    std::vector<InputBinding> bindings_;
};

/// Four actions read as a stick.
struct TwoAxisAction {
    const PlayerAction& left;
    const PlayerAction& right;
    const PlayerAction& down;
    const PlayerAction& up;

    /// Each axis from -1 to 1; up is positive y.
    Vec2 Value() const { return {right.Value() - left.Value(), up.Value() - down.Value()}; }
};

/// The actions of one player. Derive from it and `Add` them.
class ActionSet : public Owner {
public:
    explicit ActionSet(RawInput& input = RawInput::Current()) : input_(input) {}
    virtual ~ActionSet() = default;
    ActionSet(const ActionSet&) = delete;
    ActionSet& operator=(const ActionSet&) = delete;

    /// The pad that its gamepad bindings read; without one, whichever pad is active. Keys are read either way.
    const InputDevice* Device = nullptr;

    std::deque<PlayerAction>& Actions() { return actions_; }

    /// The bindings of every action. Equal bindings give equal texts.
    std::string Save() const;
    /// Replaces the bindings by those in a text from `Save`; an empty text binds nothing. A damaged text changes
    /// nothing: that gives a warning and false.
    bool Load(std::string_view text);

protected:
    PlayerAction& Add(std::string name) { return actions_.emplace_back(*this, std::move(name)); }

private:
    friend class PlayerAction;

    const InputDevice* Pad() const { return Device ? Device : input_.Devices().Active(); }

    RawInput& input_;
    std::deque<PlayerAction> actions_;
};

}  // namespace fizzwick
