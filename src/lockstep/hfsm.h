#pragma once

// Hierarchical state machines for bots. A graph is an asset, built from the game's decision and action nodes:
//
//     {"Type": "HFSMRoot", "Guid": "Guard", "States": [
//         {"Name": "Patrol",
//          "Transitions": [{"If": [{"Type": "SeesEnemy"}], "Unless": [{"Type": "Hurt"}], "To": "Chase"}],
//          "States": [{"Name": "Walk", "Actions": [{"Type": "Go"}]}]},
//         {"Name": "Chase", "Actions": [{"Type": "Aim"}, {"Type": "Go"}]}]}
//
// A graph starts in its first state, and entering a state enters its first inner one.

#include <memory>
#include <string>
#include <vector>

#include "lockstep/hfsm_data.h"

namespace fizzwick::lockstep {

/// What a node is given. The game derives from it and adds the frame and the bot.
struct HFSMContext {
    /// For a decision: the time spent in the state whose transitions are being tried.
    FP StateTime;
};

class HFSMDecision : public AssetObject {
public:
    virtual bool Evaluate(HFSMContext& context) const = 0;
};

class HFSMAction : public AssetObject {
public:
    virtual void Run(HFSMContext& context) const = 0;
};

/// The base of a game's decisions. All nodes of a graph must take the Context that its Update is given.
template <std::derived_from<HFSMContext> Context>
class Decision : public HFSMDecision {
public:
    virtual bool Decide(Context& context) const = 0;

private:
    bool Evaluate(HFSMContext& context) const final { return Decide(static_cast<Context&>(context)); }
};

template <std::derived_from<HFSMContext> Context>
class Action : public HFSMAction {
public:
    virtual void Update(Context& context) const = 0;

private:
    void Run(HFSMContext& context) const final { Update(static_cast<Context&>(context)); }
};

class HFSMRoot : public AssetObject {
public:
    HFSMRoot();
    ~HFSMRoot() override;

    void Members(JsonMembers& member) override;
    void Loaded(const AssetTypes& types) override;

    /// Puts the bot in the graph's first state.
    void Init(HFSMData& data) const;

    /// Adds the time, takes the first transition that holds, if any, and runs the actions of the state that results.
    /// Outer states come before inner ones throughout. Decisions may have side effects: none is asked needlessly.
    void Update(HFSMData& data, FP deltaTime, HFSMContext& context) const;

    /// Whether the data names a state of this graph. Update starts anew on any that does not.
    bool Holds(const HFSMData& data) const;

    /// The innermost state's name; empty unless Holds(data).
    std::string_view StateName(const HFSMData& data) const;

private:
    struct StateSource;
    struct Transition;
    struct State;

    void AddStates(const std::vector<StateSource>& sources, const std::vector<int>& outer, const AssetTypes& types);
    int IndexOf(std::string_view name) const;
    const State& Current(const HFSMData& data) const;
    void Enter(HFSMData& data, int target) const;
    const Transition* FirstTrueTransition(const HFSMData& data, HFSMContext& context) const;

    std::vector<StateSource> sources_;
    std::vector<State> states_;
};

}  // namespace fizzwick::lockstep
