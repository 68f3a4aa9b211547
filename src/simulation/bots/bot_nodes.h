#pragma once

// The decisions and actions that the bots' graphs, under assets/simulation/, are built from.

#include "lockstep/hfsm.h"
#include "simulation/state/vuzora_vad.h"

namespace fizzwick::Simulation {

/// The bot that is thinking. Its path search has just run.
struct BotContext : lockstep::HFSMContext {
    Frame& f;
    VuzoraVad& bot;

    FSMCommonData& Data() const { return bot.Fields.BotData; }
};

using BotDecision = lockstep::Decision<BotContext>;
using BotAction = lockstep::Action<BotContext>;

/// The bomb that it last reacted to is gone. Forgets it.
struct BombClean final : BotDecision {
    bool Decide(BotContext& context) const override;
};

/// It stands on a bomb that it has not reacted to yet. Remembers it. Danger nearby does not count.
struct BombDetected final : BotDecision {
    FP TimeToWait;

    bool Decide(BotContext& context) const override;
    void Members(JsonMembers& member) override;
};

/// It has no bomb out.
struct BombExploded final : BotDecision {
    bool Decide(BotContext& context) const override { return context.bot.Fields.BombsActive == 0; }
};

struct DecideOnTargetType final : BotDecision {
    TargetPriority TargetType = TargetPriority::None;

    bool Decide(BotContext& context) const override { return context.Data().TargetType == TargetType; }
    void Members(JsonMembers& member) override;
};

/// Another bomber, dead or alive, is in its cell.
struct OtherBomberDetected final : BotDecision {
    bool Decide(BotContext& context) const override;
};

/// A wiped cell lies within this many cells on both axes.
struct SuddenDeathDetected final : BotDecision {
    int range = 1;

    bool Decide(BotContext& context) const override;
    void Members(JsonMembers& member) override;
};

struct TargetReached final : BotDecision {
    FP Epsilon = FP::FromRaw(13107);

    bool Decide(BotContext& context) const override;
    void Members(JsonMembers& member) override;
};

/// A state's clock runs only on the ticks in which the bot thinks: with one in five, 0.2 is a second of play.
struct TimerDecision final : BotDecision {
    FP TimeToTrueState = 3;

    bool Decide(BotContext& context) const override { return context.StateTime >= TimeToTrueState; }
    void Members(JsonMembers& member) override;
};

struct TrueDecision final : BotDecision {
    bool Decide(BotContext&) const override { return true; }
};

/// Blackboard nodes, for graphs that keep counts of their own. No bomber carries a blackboard, so there is no integer
/// under any key: the decision never holds and the actions change nothing. A graph may name them all the same.
struct CheckBlackboardInt final : BotDecision {
    std::string Key = "PickupCount";
    int DesiredValue = 1;

    bool Decide(BotContext&) const override { return false; }
    void Members(JsonMembers& member) override;
};

struct TryGotoProtection final : BotDecision {
    bool Decide(BotContext& context) const override { return context.Data().TargetType == TargetPriority::Protection; }
};

/// The button reads as just pressed on every tick until GototargetAction lets go of it.
struct DropBombAction final : BotAction {
    void Update(BotContext& context) const override { context.Data().Input.Drop = true; }
};

/// Takes the first kind of target that it finds, and failing all of them, protection from further afield. Without
/// priorities it looks for a drop spot alone.
struct FindTargetCell final : BotAction {
    TargetPriority FirstPriority = TargetPriority::None;
    TargetPriority SecondPriority = TargetPriority::None;
    TargetPriority ThirdPriority = TargetPriority::None;
    std::vector<TargetPriority> Priorities;

    void Update(BotContext& context) const override;
    void Members(JsonMembers& member) override;
    void Loaded(const lockstep::AssetTypes& types) override;
};

struct GototargetAction final : BotAction {
    void Update(BotContext& context) const override;
};

/// The last input stays, so the bot does not stop.
struct IdleAction final : BotAction {
    void Update(BotContext&) const override {}
};

/// See CheckBlackboardInt.
struct IncreaseBlackboardInt final : BotAction {
    std::string Key = "PickupCount";
    int IncrementAmount = 0;

    void Update(BotContext&) const override {}
    void Members(JsonMembers& member) override;
};

/// See CheckBlackboardInt.
struct SetBlackboardInt final : BotAction {
    std::string Key;
    int Value = 1;

    void Update(BotContext&) const override {}
    void Members(JsonMembers& member) override;
};

/// The graph, and all of the above.
void AddBotAssetTypes(lockstep::AssetTypes& types);

}  // namespace fizzwick::Simulation
