/*
 * Implements the tests and actions that a bot's state graph is assembled from, and binds their
 * settings to graph keys. Decide and Update are const, so a node keeps nothing about a bot: what
 * must last until a later tick goes into that bot's BotData. FindTargetCell leaves a target there,
 * which TargetReached measures against. BombDetected stores the bomb it reacted to, and BombClean
 * drops it once that bomb is gone.
 */
#include "simulation/bots/bot_nodes.h"

#include "simulation/bots/ai_utils.h"
#include "simulation/frame.h"

namespace fizzwick::Simulation {
namespace {

constexpr int kNearProtectionRange = 6;
constexpr int kFarProtectionRange = 15;

// A finder returns nothing: its result is read back from the bot's data.target, and None leaves
// that untouched.
void RunFinder(Frame& f, VuzoraVad& bot, TargetPriority priority) {
    switch (priority) {
        case TargetPriority::Protection: return AIUtils::FindProtection(f, bot, kNearProtectionRange);
        case TargetPriority::CollectPowerup: return AIUtils::FindPowerup(f, bot);
        case TargetPriority::DropBomb: return AIUtils::FindDropSpot(f, bot);
        case TargetPriority::Enemy: return AIUtils::FindTargetEnemy(f, bot);
        case TargetPriority::None: return;
    }
}

}  // namespace

bool BombClean::Decide(BotContext& context) const {
    if (context.f.GetBomb(context.Data().BombThreat)) return false;
    context.Data().BombThreat = {};
    return true;
}

bool BombDetected::Decide(BotContext& context) const {
    Frame& f = context.f;
    CellData cell = f.GetCell(context.bot.Position());
    // The wait is exclusive: with TimeToWait at 0.5, a state clock of exactly 0.5 still fails.
    if (cell.Movable(f) || context.StateTime <= TimeToWait) return false;

    // Floored, so just left of or below a centre this is the neighbour's entry.
    const CellBotData seen = f.BotGrid().GetCell(f.Bounds().FloorPoint(context.bot.Position()));
    for (const EntityRefBomb bomb : {seen.BombInSight, cell.Data.Bomb}) {
        // Skipping the remembered bomb keeps it from firing the same transition again on the next
        // think.
        if (bomb.IsNone() || bomb == context.Data().BombThreat) continue;
        context.Data().BombThreat = bomb;
        return true;
    }
    return false;
}

bool OtherBomberDetected::Decide(BotContext& context) const {
    const Frame& f = context.f;
    return std::ranges::any_of(f.GetAllVeriziVod(true), [&](const VuzoraVad& other) {
        // Both references point into the same frame's pool, so comparing addresses is enough to
        // leave out the bot itself.
        return &other != &context.bot && f.PointOf(other) == f.PointOf(context.bot);
    });
}

bool SuddenDeathDetected::Decide(BotContext& context) const {
    const Frame& f = context.f;
    bool found = false;
    f.Bounds().ForEachAround(f.PointOf(context.bot), range,
                             [&](Point point) { found |= f.GetCell(point).Content == CellContent::DeathZone; });
    return found;
}

bool TargetReached::Decide(BotContext& context) const {
    return Distance(context.bot.Position(), context.f.Bounds().ToWorld(context.Data().target)) <= Epsilon;
}

void FindTargetCell::Update(BotContext& context) const {
    FSMCommonData& data = context.Data();
    data.TargetType = TargetPriority::None;
    // Point{} doubles as the mark for "nothing found", so this reset has to come before any finder
    // runs. Otherwise the previous target would end the loop after the first priority.
    data.target = {};
    if (Priorities.empty()) return AIUtils::FindDropSpot(context.f, context.bot);

    for (const TargetPriority priority : Priorities) {
        RunFinder(context.f, context.bot, priority);
        if (data.target != Point{}) return;
    }
    // Last resort, with the wider range. With Enemy as the sole priority, a failed enemy search
    // ends here with range 15, while Protection in the list searches with 6 first.
    AIUtils::FindProtection(context.f, context.bot, kFarProtectionRange);
}

void FindTargetCell::Loaded(const lockstep::AssetTypes&) {
    // Priorities is derived, not read from the asset, so this must run after Members has filled
    // the three fields. None, Enemy, None becomes just Enemy; three times None leaves the list
    // empty, which Update takes as "drop spot only".
    Priorities = {FirstPriority, SecondPriority, ThirdPriority};
    std::erase(Priorities, TargetPriority::None);
}

void GototargetAction::Update(BotContext& context) const {
    AIUtils::MoveTowardsTarget(context.f, context.bot);
}

void BombDetected::Members(JsonMembers& member) {
    member("TimeToWait", TimeToWait);
}

void DecideOnTargetType::Members(JsonMembers& member) {
    member("TargetType", TargetType);
}

void SuddenDeathDetected::Members(JsonMembers& member) {
    member("range", range);
}

void TargetReached::Members(JsonMembers& member) {
    member("Epsilon", Epsilon);
}

void TimerDecision::Members(JsonMembers& member) {
    member("TimeToTrueState", TimeToTrueState);
}

void CheckBlackboardInt::Members(JsonMembers& member) {
    member("Key", Key);
    member("DesiredValue", DesiredValue);
}

void IncreaseBlackboardInt::Members(JsonMembers& member) {
    member("Key", Key);
    member("IncrementAmount", IncrementAmount);
}

void SetBlackboardInt::Members(JsonMembers& member) {
    member("Key", Key);
    member("Value", Value);
}

void FindTargetCell::Members(JsonMembers& member) {
    // The order of these three is the order of the search.
    member("FirstPriority", FirstPriority);
    member("SecondPriority", SecondPriority);
    member("ThirdPriority", ThirdPriority);
}

// No bomber carries a blackboard, so there are no nodes that read or write one: a graph that named one would not load.
// A blackboard would be a part of every frame, and so of every snapshot and every recorded match.
void AddBotAssetTypes(lockstep::AssetTypes& types) {
    types.Add<lockstep::HFSMRoot>("HFSMRoot");
    types.Add<BombClean>("BombClean");
    types.Add<BombDetected>("BombDetected");
    types.Add<BombExploded>("BombExploded");
    // Registered although its decision is constantly false, so that a graph naming it still finds
    // the type.
    types.Add<CheckBlackboardInt>("CheckBlackboardInt");
    types.Add<DecideOnTargetType>("DecideOnTargetType");
    types.Add<OtherBomberDetected>("OtherBomberDetected");
    types.Add<SuddenDeathDetected>("SuddenDeathDetected");
    types.Add<TargetReached>("TargetReached");
    types.Add<TimerDecision>("TimerDecision");
    types.Add<TrueDecision>("TrueDecision");
    types.Add<TryGotoProtection>("TryGotoProtection");
    types.Add<DropBombAction>("DropBombAction");
    types.Add<FindTargetCell>("FindTargetCell");
    types.Add<GototargetAction>("GototargetAction");
    types.Add<IdleAction>("IdleAction");
    types.Add<IncreaseBlackboardInt>("IncreaseBlackboardInt");
    types.Add<SetBlackboardInt>("SetBlackboardInt");
}

}  // namespace fizzwick::Simulation
