#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/animation/state_graph.h"
#include "engine/scene/component.h"

namespace fizzwick {

/// An <Animator> file as a field: "robot" is assets/animations/robot.xml.
struct AnimatorStates {
    static AnimatorStates Parse(std::string_view name) { return {StateGraph::Load(name)}; }

    std::shared_ptr<const StateGraph> graph;
    /// Whether it is known to fit its node. Copies take this along, so they are not checked again.
    bool checked = false;
};

/// Animates its node and those below by a graph of states. Code plays a state by name, or sets parameters and lets the
/// transitions choose. Naming a state or parameter that the file does not have throws Error.
///
/// Disabled, it leaves the pose as it is and forgets its triggers. Enabled again, it begins anew in its first state, or
/// in the one that was played meanwhile.
class Animator : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    /// From the state's start, also when it is playing already.
    void Play(std::string_view state);
    /// The same, blending from the present pose over the file's `fade`.
    void CrossFade(std::string_view state);
    /// Plays the first state.
    void Restart() { Enter(0, 0); }

    void SetBool(std::string_view name, bool value) { Set(name, StateGraph::Kind::Bool, value); }
    void SetInt(std::string_view name, int value) { Set(name, StateGraph::Kind::Int, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value) { Set(name, StateGraph::Kind::Float, value); }
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { Set(name, StateGraph::Kind::Trigger, 1); }
    void ResetTrigger(std::string_view name) { Set(name, StateGraph::Kind::Trigger, 0); }

    int GetInt(std::string_view name) const { return static_cast<int>(ValueOf(name, StateGraph::Kind::Int)); }
    float GetFloat(std::string_view name) const { return ValueOf(name, StateGraph::Kind::Float); }

    /// During a fade, the state being faded to.
    const std::string& StateName() const { return Graph().states[state_].name; }
    bool IsInState(std::string_view state) const { return Graph().StateIndex(state) == state_; }
    /// Whether the state's clip has played to its end; never for a loop.
    bool HasEnded() const { return rig_.HasEnded(); }

    AnimatorStates states;
    float speed = 1;
    /// For what must move while the game is paused.
    bool realTime = false;

private:
    friend class AnimationLoop;

    void OnEnable() override;
    void OnDisable() override;

    const StateGraph& Graph() const;
    void Set(std::string_view name, StateGraph::Kind kind, float value);
    float ValueOf(std::string_view name, StateGraph::Kind kind) const;
    float ValueAt(size_t parameter) const;
    void Enter(size_t state, float fade);
    void Advance();
    void FollowTransitions();
    bool Allows(const StateGraph::Transition& transition) const;
    void Take(const StateGraph::Transition& transition);

    Rig rig_;
    size_t state_ = 0;
    /// Only those that were set; the others have their first value.
    std::vector<std::optional<float>> values_;
};

}  // namespace fizzwick
