/*
 * Turns an animator file into a graph in which states and parameters refer to each other by index.
 * ReadGraph goes over the root's children twice: first it collects the names, then it reads states
 * and transitions, which look those names up. A name that is not found throws, so a graph that
 * loads has no dangling index. The order of the file is kept in the lists of states and
 * transitions.
 */
#include "engine/animation/state_graph.h"

#include <algorithm>

#include "engine/animation/animation_file.h"
#include "engine/animation/clip_data.h"

namespace fizzwick {
namespace {

using Test = StateGraph::Test;

/// "running", "!running", "Win=1", "Win!=0", "speed>2", "speed<2".
StateGraph::Condition ReadCondition(std::string_view text, const StateGraph& graph) {
    // A bare name stands for "not 0" and a leading "!" for "equal to 0", so a switch needs no
    // number.
    if (text.starts_with('!')) return {graph.ParameterIndex(text.substr(1)), Test::Equal, 0};
    // "!=" comes before "=", which it contains: "Win!=0" would otherwise be split into "Win!" and
    // "0".
    constexpr std::pair<std::string_view, Test> kSigns[] = {
        {"!=", Test::NotEqual}, {"=", Test::Equal}, {"<", Test::Less}, {">", Test::Greater}};
    for (const auto& [sign, test] : kSigns) {
        if (const size_t at = text.find(sign); at != std::string_view::npos) {
            return {graph.ParameterIndex(text.substr(0, at)), test, ParseField<float>(text.substr(at + sign.size()))};
        }
    }
    return {graph.ParameterIndex(text), Test::NotEqual, 0};
}

StateGraph::Transition ReadTransition(const MarkupElement& element, const StateGraph& graph) {
    element.AllowOnly({"state", "when", "after", "fade"});
    const std::string state = element.Required("state");
    const auto when = element.Optional<std::string>("when", "");
    // By default a transition without conditions waits for the whole clip (1), and one with
    // conditions for none of it (0).
    StateGraph::Transition transition{.after = element.Optional("after", when.empty() ? 1.0f : 0.0f),
                                      .fade = element.Optional("fade", graph.fade)};
    element.source.Blame("", [&] {
        transition.to = graph.StateIndex(state);
        for (const std::string_view word : SplitWords(when)) {
            const size_t parameter = transition.conditions.emplace_back(ReadCondition(word, graph)).parameter;
            // One trigger among the conditions is enough to mark the whole transition.
            transition.triggered |= graph.parameters[parameter].kind == StateGraph::Kind::Trigger;
        }
    });
    return transition;
}

AnimationClip ReadStateClip(const MarkupElement& element) {
    // Read even when a clip is named, so that a state with channels or events of its own beside
    // the name is refused below.
    const ClipData own = ClipData::Read(element, "To");
    if (!element.Find("clip")) return AnimationClip(std::make_shared<const ClipData>(own));
    if (own.length > 0 || own.loop || !own.channels.empty() || !own.events.empty()) {
        element.source.Fail("a state names a clip or is one, not both");
    }
    return element.Required<AnimationClip>("clip");
}

void ReadState(const MarkupElement& element, StateGraph& graph) {
    element.AllowOnly({"name", "clip", "length", "loop", "rate", "speed", "speedFrom", "then"});
    StateGraph::State& state = graph.states[graph.StateIndex(element.Required("name"))];
    state.clip = ReadStateClip(element);
    state.speed = element.Optional("speed", 1.0f);
    if (const MarkupAttribute* from = element.Find("speedFrom")) {
        state.speedParameter = from->source.Blame(from->name, [&] { return graph.ParameterIndex(from->value); });
    }
    for (const MarkupElement& child : element.children) {
        if (child.tag == "To") state.transitions.push_back(ReadTransition(child, graph));
    }
    if (const MarkupAttribute* then = element.Find("then")) {
        const size_t to = then->source.Blame(then->name, [&] { return graph.StateIndex(then->value); });
        // The same as a "To" child with nothing but a state, and placed behind the written-out
        // ones.
        state.transitions.push_back({.to = to, .after = 1, .fade = graph.fade});
    }
}

// The name must be the first member of Named. The returned reference holds only until the list
// grows again.
template <class Named>
Named& AddNamed(std::vector<Named>& list, const MarkupElement& element) {
    const std::string name = element.Required("name");
    if (std::ranges::count(list, name, &Named::name) > 0) element.source.Fail(fmt::format("\"{}\" is taken", name));
    return list.emplace_back(Named{name});
}

void ReadParameter(const MarkupElement& element, StateGraph& graph) {
    const std::optional<StateGraph::Kind> kind = ParseEnum<StateGraph::Kind>(element.tag);
    if (!kind) element.source.Fail(fmt::format("an animator has no <{}>", element.tag));
    element.AllowOnly({"name", "value"});
    StateGraph::Parameter& parameter = AddNamed(graph.parameters, element);
    parameter.kind = *kind;
    // Kept as a number like the other kinds, true as 1 and false as 0, since a condition holds a
    // float.
    parameter.initial = *kind == StateGraph::Kind::Bool ? static_cast<float>(element.Optional("value", false))
                                                        : element.Optional("value", 0.0f);
}

/// Names first, so that a transition may lead to a state further down.
StateGraph ReadGraph(const MarkupElement& root) {
    root.AllowOnly({"fade"});
    StateGraph graph;
    // Read before any transition, as it is their default fade.
    graph.fade = root.Optional("fade", graph.fade);
    for (const MarkupElement& child : root.children) {
        if (child.tag == "State") {
            AddNamed(graph.states, child);
        } else if (child.tag != "To") {
            ReadParameter(child, graph);
        }
    }
    if (graph.states.empty()) root.source.Fail("an animator needs a <State>");
    // From here on the lists of names no longer grow, so the State reference held in ReadState
    // stays valid.
    for (const MarkupElement& child : root.children) {
        if (child.tag == "State") ReadState(child, graph);
        if (child.tag == "To") graph.fromAnyState.push_back(ReadTransition(child, graph));
    }
    return graph;
}

}  // namespace

std::shared_ptr<const StateGraph> StateGraph::Load(std::string_view name) {
    return LoadAnimationFile(name, "Animator", ReadGraph);
}

size_t StateGraph::StateIndex(std::string_view name) const {
    const auto state = std::ranges::find(states, name, &State::name);
    if (state == states.end()) throw Error("the animator has no state \"{}\"", name);
    return static_cast<size_t>(state - states.begin());
}

size_t StateGraph::ParameterIndex(std::string_view name, std::optional<Kind> kind) const {
    const auto parameter = std::ranges::find(parameters, name, &Parameter::name);
    // Without a kind the parameter is compared with its own, so any passes; with one, a Float
    // asked for as a Trigger fails like a missing name.
    if (parameter == parameters.end() || parameter->kind != kind.value_or(parameter->kind)) {
        throw Error("the animator has no {} \"{}\"", kind ? EnumName(*kind) : "parameter", name);
    }
    return static_cast<size_t>(parameter - parameters.begin());
}

}  // namespace fizzwick
