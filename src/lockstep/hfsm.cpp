/*
 * Runs a hierarchical state machine whose graph is read from JSON, while the progress through it
 * lives in an HFSMData that the caller owns. Members fills sources_; Loaded then flattens the
 * nested states into states_ and turns target names into indices, and must have run before Init or
 * Update. Update ages the states on the current path, takes at most one transition, and runs the
 * actions of the resulting path from the outermost state inwards.
 */
#include "lockstep/hfsm.h"

#include <algorithm>

#include "lockstep/asset_database.h"

namespace fizzwick::lockstep {
namespace {

template <class Node>
using Nodes = std::vector<std::unique_ptr<const Node>>;

template <class Node>
Nodes<Node> CreateNodes(const std::vector<Json>& sources, const AssetTypes& types, std::string_view kind) {
    Nodes<Node> nodes;
    for (const Json& source : sources) {
        std::unique_ptr<AssetObject> asset = types.Create(source);
        // Checked while `asset` still owns the object, so a refusal frees it.
        if (!dynamic_cast<Node*>(asset.get())) throw FormatError("{} is not {}", source.At("Type").AsText(), kind);
        nodes.emplace_back(static_cast<Node*>(asset.release()));
    }
    return nodes;
}

struct TransitionSource {
    std::vector<Json> If;
    std::vector<Json> Unless;
    std::string To;

    void Members(JsonMembers& member) {
        member("If", If);
        member("Unless", Unless);
        member.Required("To", To);
    }
};

}  // namespace

struct HFSMRoot::StateSource {
    std::string Name;
    std::vector<Json> Actions;
    std::vector<TransitionSource> Transitions;
    std::vector<StateSource> States;

    void Members(JsonMembers& member);
};

void HFSMRoot::StateSource::Members(JsonMembers& member) {
    member.Required("Name", Name);
    member("Actions", Actions);
    member("Transitions", Transitions);
    member("States", States);
}

struct HFSMRoot::Transition {
    Nodes<HFSMDecision> required;
    Nodes<HFSMDecision> forbidden;
    std::string targetName;
    // Index into states_. Loaded sets it once all states are stored, since a transition may name a
    // later one.
    int target = 0;

    bool IsTrue(HFSMContext& context) const {
        const auto holds = [&](const auto& decision) { return decision->Evaluate(context); };
        // Empty lists count as met, so a transition with neither If nor Unless fires on the first
        // look.
        return std::ranges::all_of(required, holds) && std::ranges::none_of(forbidden, holds);
    }
};

/// Stored depth first, so a state's first inner state is the next one.
struct HFSMRoot::State {
    std::string name;
    /// The states around it, outermost first, then itself.
    std::vector<int> path;
    bool hasInner = false;
    Nodes<HFSMAction> actions;
    std::vector<Transition> transitions;
};

HFSMRoot::HFSMRoot() = default;
HFSMRoot::~HFSMRoot() = default;

void HFSMRoot::Members(JsonMembers& member) {
    member.Required("States", sources_);
}

void HFSMRoot::Loaded(const AssetTypes& types) {
    if (sources_.empty()) throw FormatError("the graph has no states");
    AddStates(sources_, {}, types);
    for (State& state : states_) {
        // IndexOf finds the first state of a name, so a second one gets an index other than its
        // own: with the same name at 2 and 5, state 5 is refused.
        if (IndexOf(state.name) != state.path.back()) throw FormatError("two states are named \"{}\"", state.name);
        for (Transition& transition : state.transitions) transition.target = IndexOf(transition.targetName);
    }
}

void HFSMRoot::AddStates(const std::vector<StateSource>& sources, const std::vector<int>& outer,
                         const AssetTypes& types) {
    for (const StateSource& source : sources) {
        // Keeps a path to kMaxDepth states, as each level has its own entry in Times.
        if (outer.size() == HFSMData::kMaxDepth) throw FormatError("the state \"{}\" lies too deep", source.Name);
        std::vector<int> path = outer;
        path.push_back(static_cast<int>(states_.size()));

        State state{source.Name, path, !source.States.empty()};
        state.actions = CreateNodes<HFSMAction>(source.Actions, types, "an action");
        for (const TransitionSource& transition : source.Transitions) {
            state.transitions.push_back({CreateNodes<HFSMDecision>(transition.If, types, "a decision"),
                                         CreateNodes<HFSMDecision>(transition.Unless, types, "a decision"),
                                         transition.To});
        }
        // Stored before its inner states, so that the index already in `path` is right. A holding
        // B and C, C holding D, then E, become 0 to 4, and D has the path 0, 2, 3.
        states_.push_back(std::move(state));
        AddStates(source.States, path, types);
    }
}

int HFSMRoot::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &State::name);
    if (found == states_.end()) throw FormatError("there is no state \"{}\"", name);
    return found->path.back();
}

void HFSMRoot::Init(HFSMData& data) const {
    data = {.Root = this};
    Enter(data, 0);
}

void HFSMRoot::Update(HFSMData& data, FP deltaTime, HFSMContext& context) const {
    // Data from another graph, or with a state number outside this one, starts over; Current would
    // index states_ with it unchecked.
    if (!Holds(data)) Init(data);
    for (size_t level = 0; level < Current(data).path.size(); ++level) data.Times[level] += deltaTime;
    // The actions below belong to the state just entered, not the one left.
    if (const Transition* transition = FirstTrueTransition(data, context)) Enter(data, transition->target);
    for (const int state : Current(data).path) {
        for (const auto& action : states_[state].actions) action->Run(context);
    }
}

bool HFSMRoot::Holds(const HFSMData& data) const {
    return data.Root.Id == Id && data.CurrentState >= 1 && data.CurrentState <= std::ssize(states_);
}

std::string_view HFSMRoot::StateName(const HFSMData& data) const {
    return Holds(data) ? Current(data).name : std::string_view();
}

const HFSMRoot::State& HFSMRoot::Current(const HFSMData& data) const {
    return states_[data.CurrentState - 1];
}

void HFSMRoot::Enter(HFSMData& data, int target) const {
    // The states around the target that the bot is in already keep their time. The target itself always starts anew.
    const std::vector<int>& path = states_[target].path;
    auto firstNew = path.begin();
    if (data.HasState()) {
        const std::vector<int>& oldPath = Current(data).path;
        // Stops short of the target, so that re-entering it resets its time. From path 0, 2, 3 to
        // target 2, only level 0 matches and keeps its time; levels 1 and up restart.
        firstNew = std::mismatch(path.begin(), path.end() - 1, oldPath.begin(), oldPath.end()).first;
    }
    std::fill(data.Times.begin() + (firstNew - path.begin()), data.Times.end(), FP(0));

    while (states_[target].hasInner) ++target;
    // Stored one higher than the index, as Holds and Current expect: state 0 is kept as 1.
    data.CurrentState = target + 1;
}

const HFSMRoot::Transition* HFSMRoot::FirstTrueTransition(const HFSMData& data, HFSMContext& context) const {
    const std::vector<int>& path = Current(data).path;
    // Outer states come first, so their transitions win over those of inner states; within a
    // state, the listed order decides.
    for (size_t level = 0; level < path.size(); ++level) {
        // Decisions see the time of the state that owns the transition, not of the innermost one.
        context.StateTime = data.Times[level];
        for (const Transition& transition : states_[path[level]].transitions) {
            if (transition.IsTrue(context)) return &transition;
        }
    }
    return nullptr;
}

}  // namespace fizzwick::lockstep
