/*
 * Runs a graph of states on a node. Each Advance first lets a transition switch the state and then
 * moves the Rig on, so a switch takes effect in the same step. Parameters wait in values_ until a
 * transition or a state's speed reads them, and Take clears the triggers that it used. Play,
 * CrossFade and Take all end in Enter, which changes state_ and starts the Rig together, so the
 * two agree.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/clip_data.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace fizzwick {
namespace {

// Every kind of parameter is kept as a float, so a true or a set trigger is 1, and Equal compares
// exactly.
bool Holds(StateGraph::Test test, float value, float bound) {
    switch (test) {
        case StateGraph::Test::Equal: return value == bound;
        case StateGraph::Test::NotEqual: return value != bound;
        case StateGraph::Test::Less: return value < bound;
        case StateGraph::Test::Greater: return value > bound;
    }
    return false;
}

}  // namespace

void Animator::Describe(Fields& fields) {
    fields.Required("states", states);
    fields.Optional("speed", speed);
    fields.Optional("realTime", realTime);
    fields.Action("Play", [this](const std::string& state) { Play(state); });
    fields.Action("CrossFade", [this](const std::string& state) { CrossFade(state); });
    fields.Action("SetTrigger", [this](const std::string& name) { SetTrigger(name); });
}

void Animator::OnFieldsChanged() {
    if (std::exchange(states.checked, true)) return;
    // Looks at the clips of all states now, so a clip that does not fit is found before its state
    // is first entered.
    for (const StateGraph::State& state : Graph().states) Rig::Check(GetNode(), state.clip);
}

void Animator::Play(std::string_view state) {
    Enter(Graph().StateIndex(state), 0);
}

void Animator::CrossFade(std::string_view state) {
    Enter(Graph().StateIndex(state), Graph().fade);
}

void Animator::OnEnable() {
    AppState<Roster<Animator>>().Add(*this);
    if (states.graph) Enter(state_, 0);  // One that code adds is given its states afterwards.
}

void Animator::OnDisable() {
    rig_.Freeze();
    // Reset here and not in OnEnable, so that a state played while disabled is still there to be
    // entered.
    state_ = 0;
    // Runs over values_ and not the parameters: before the first Set it is empty, and Graph(),
    // which throws without states, is not called.
    for (size_t i = 0; i < values_.size(); ++i) {
        if (Graph().parameters[i].kind == StateGraph::Kind::Trigger) values_[i] = 0;
    }
}

const StateGraph& Animator::Graph() const {
    if (!states.graph) throw Error("the animator has no states");
    return *states.graph;
}

void Animator::Set(std::string_view name, StateGraph::Kind kind, float value) {
    // New places are empty, and ValueAt gives the initial value for them. Setting the third of
    // five parameters leaves the other four at their first values.
    values_.resize(Graph().parameters.size());
    values_[Graph().ParameterIndex(name, kind)] = value;
}

float Animator::ValueOf(std::string_view name, StateGraph::Kind kind) const {
    return ValueAt(Graph().ParameterIndex(name, kind));
}

float Animator::ValueAt(size_t parameter) const {
    const float initial = Graph().parameters[parameter].initial;
    return parameter < values_.size() ? values_[parameter].value_or(initial) : initial;
}

void Animator::Enter(size_t state, float fade) {
    state_ = state;
    const AnimationClip& clip = Graph().states[state].clip;
    rig_.Start(GetNode(), clip, clip.Data().loop, fade);
}

void Animator::Advance() {
    FollowTransitions();
    const StateGraph::State& state = Graph().states[state_];
    // The three speeds multiply: 2 on the animator, 0.5 on the state and a parameter at 3 make 3.
    const float stateSpeed = state.speed * (state.speedParameter ? ValueAt(*state.speedParameter) : 1);
    rig_.Advance(realTime ? Time::RealDelta() : Time::Delta(), speed * stateSpeed);
}

void Animator::FollowTransitions() {
    for (const StateGraph::Transition& transition : Graph().fromAnyState) {
        if (!Allows(transition)) continue;
        // A lasting condition holds off the transitions after it; only a trigger starts the present state again.
        if (transition.to != state_ || transition.triggered) return Take(transition);
        // Ends just this loop; the transitions of the present state are still tried.
        break;
    }
    for (const StateGraph::Transition& transition : Graph().states[state_].transitions) {
        if (Allows(transition)) return Take(transition);
    }
}

bool Animator::Allows(const StateGraph::Transition& transition) const {
    if (transition.after > 0 && !rig_.HasPassed(transition.after)) return false;
    // True for an empty list, so a transition without conditions goes as soon as `after` has
    // passed, or at once if that is 0.
    return std::ranges::all_of(transition.conditions, [this](const StateGraph::Condition& condition) {
        return Holds(condition.test, ValueAt(condition.parameter), condition.value);
    });
}

void Animator::Take(const StateGraph::Transition& transition) {
    for (const StateGraph::Condition& condition : transition.conditions) {
        const StateGraph::Parameter& parameter = Graph().parameters[condition.parameter];
        if (parameter.kind == StateGraph::Kind::Trigger) ResetTrigger(parameter.name);
    }
    Enter(transition.to, transition.fade);
}

}  // namespace fizzwick
