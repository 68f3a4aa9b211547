/*
 * Scripts the tutorial on top of an ordinary round. The phase in the globals decides what each
 * handler does, and TutorialData holds the timers, counters and the input block. Reaching
 * waypoints, collecting power-ups or beating the enemy reports a phase as finished, but the next
 * phase comes from a command that IntroSystem obeys. A player's death starts a timer, and when it
 * expires ResetArena sets up the same phase again.
 */
#include "simulation/systems/tutorial_system.h"

#include "simulation/frame.h"

namespace fizzwick::Simulation {
namespace {

// The numbers are also the indices of the hints in OnRoundStarted and the bounds of the range
// checks, so they must stay in this order without gaps.
enum Phase : int { kMovement = 0, kBombs = 1, kEnemy = 2, kJumping = 3 };

constexpr FP kResetDelay = FP::FromRaw(16384);
constexpr FP kVictoryDelay = FP::FromRaw(49152);

/// By the number picked up so far.
constexpr std::array kScriptedDrops = {ItemType::Range, ItemType::Speed, ItemType::Capacity};

int PhaseOf(const Frame& f) {
    return f.Global().TutorialPhase;
}

TutorialData& StateOf(Frame& f) {
    return f.Global().TutorialData;
}

/// Counts up while `running`. True in the tick that reaches the limit, which also stops and clears the timer.
bool Expires(const Frame& f, bool& running, FP& time, FP limit) {
    if (!running) return false;
    time += f.DeltaTime();
    if (time < limit) return false;
    running = false;
    time = 0;
    return true;
}

void FinishPhase(Frame& f) {
    f.Events().TutorialPhaseFinished(PhaseOf(f));
    StateOf(f).BlockInput = true;
}

void ResetBomber(Frame& f, VuzoraVad& man) {
    // The jumping phase goes on from where the bomber stands. The others use start place 0, and
    // the enemy phase puts the bot at place 1.
    if (PhaseOf(f) == kJumping) {
        man.Reset(f, 0, VuzoraVad::kKeepPosition);
    } else {
        man.Reset(f, man.Player(), PhaseOf(f) == kEnemy && man.Fields.isAI ? 1 : 0);
    }
    // A new try at the enemy starts without kills from the last one.
    if (PhaseOf(f) == kEnemy) man.Score(f).KillCount = 0;
    man.ChargeAbilities(f);
}

void ResetArena(Frame& f) {
    TutorialData& state = StateOf(f);
    if (PhaseOf(f) == kBombs) {
        // The scripted drops begin again with the first.
        state.PowerUpCount = 0;
    } else {
        // Calls off a victory still being counted, so that it cannot be reported after the arena
        // has been reset.
        state.StartDrawTimer = false;
        state.DrawTimer = 0;
    }
    f.ResetMap();
    for (VuzoraVad& man : f.GetAllVeriziVod()) ResetBomber(f, man);
    state.BlockInput = false;
}

/// Tells whether a death was pending, in which case the phase does nothing else in this tick.
bool HandlePendingDeath(Frame& f) {
    TutorialData& state = StateOf(f);
    if (!state.StartDeathTimer) return false;
    if (Expires(f, state.StartDeathTimer, state.DeathTimer, kResetDelay)) ResetArena(f);
    return true;
}

/// The movement phase leads along all the waypoints; the abilities phase knows only the first.
void FollowWaypoints(Frame& f, bool inTurn) {
    TutorialData& state = StateOf(f);
    for (const VuzoraVad& man : f.GetAllVeriziVod()) {
        int& reached = state.CurrentWaypointIndex;
        // Once the last waypoint is reached nothing more happens here, so the phase is finished
        // once.
        if (reached >= state.AvailableWaypointCount) return;
        if (f.PointOf(man) != state.Waypoints[inTurn ? reached : 0]) continue;

        // With three waypoints, the first two visits show the next one, and the third raises the
        // index to 3 and ends the phase.
        if (++reached == state.AvailableWaypointCount) {
            FinishPhase(f);
            // An invalid cell says that there is no further waypoint.
            f.Events().ShowNextWaypoint(CellData::Invalid());
        } else if (inTurn) {
            f.Events().ShowNextWaypoint(f.GetCell(state.Waypoints[reached]));
        }
    }
}

void AwaitVictory(Frame& f) {
    TutorialData& state = StateOf(f);
    if (!Expires(f, state.StartDrawTimer, state.DrawTimer, kVictoryDelay)) return;
    for (const VuzoraVad& man : f.GetAllVeriziVod()) {
        // The phase counts as finished only if the human player is still alive when the delay
        // ends.
        if (!man.Fields.isAI && !man.Fields.Deceased) f.Events().TutorialPhaseFinished(kEnemy);
    }
}

void HandlePlayerDeath(Frame& f) {
    // Removes the bombs at once, so that none goes off while the reset is pending.
    f.DestroyAllBombs();
    StateOf(f).StartDeathTimer = true;
    f.Events().ShowTutorialInfo(TutorialInfo::PlayerDied);
}

// Goes by the power-ups picked up, not by those dropped: two blocks destroyed before the first
// pick-up both give Range.
ItemType NextScriptedDrop(Frame& f) {
    const int collected = StateOf(f).PowerUpCount;
    if (collected == 0) f.Events().ShowTutorialInfo(TutorialInfo::PowerUps);
    if (collected >= 0 && collected < std::ssize(kScriptedDrops)) return kScriptedDrops[collected];
    f.LogError("[TutorialSystem] Unhandled PowerUp count: {}", collected);
    return ItemType::None;
}

}  // namespace

void TutorialSystem::OnEnabled(Frame& f) {
    // The round switches this system on in any match, so it takes itself off again outside the
    // tutorial.
    if (!f.IsTutorial()) f.SystemDisable<TutorialSystem>();
}

void TutorialSystem::Update(Frame& f) {
    const int phase = PhaseOf(f);
    if (phase == kMovement) return FollowWaypoints(f, true);
    // A pending death takes the tick, so neither a victory nor a waypoint can be reported before
    // the reset.
    if (phase < kBombs || phase > kJumping || HandlePendingDeath(f)) return;
    if (phase == kEnemy) AwaitVictory(f);
    if (phase == kJumping) FollowWaypoints(f, false);
}

void TutorialSystem::TutorialPhaseSet(Frame& f) {
    f.LogInfo("Tutorial Phase set to : {}", PhaseOf(f));
}

void TutorialSystem::OnRoundStarted(Frame& f) {
    constexpr std::array kHints = {TutorialInfo::Movement, TutorialInfo::BombPlacement, TutorialInfo::KillEnemy,
                                   TutorialInfo::Abilities};
    const int phase = PhaseOf(f);
    // Keeps an unknown phase from reading beyond the hints.
    if (phase < kMovement || phase > kJumping) return;
    // These two phases lead to waypoints, so the first is shown at the start.
    if (phase == kMovement || phase == kJumping) f.Events().ShowNextWaypoint(f.GetCell(StateOf(f).Waypoints[0]));
    f.Events().ShowTutorialInfo(kHints[phase]);
}

void TutorialSystem::PowerUpCollected(Frame& f, PlayerRef) {
    // The count rises in the bomb phase alone. The third pick-up finishes it, as there are three
    // scripted drops.
    if (PhaseOf(f) == kBombs && ++StateOf(f).PowerUpCount >= std::ssize(kScriptedDrops)) FinishPhase(f);
}

// The player's death removes every bomb, also the one whose flame is still being burnt. What that flame reports
// afterwards is ignored, here and below.
void TutorialSystem::BombKilledPlayer(Frame& f, EntityRefBomb bombRef, PlayerRef killedPlayer) {
    const Bomb* bomb = f.GetBomb(bombRef);
    VuzoraVad* victim = f.FindBomberOf(killedPlayer);
    const int phase = PhaseOf(f);
    if (!bomb || !victim || phase < kBombs || phase > kJumping) return;
    // Only the bot's death in the enemy phase is a success. In the other cases the victim is not
    // killed here; the arena is reset after a delay instead.
    if (phase != kEnemy || !victim->Fields.isAI) return HandlePlayerDeath(f);

    bomb->Kill(f, *victim);
    StateOf(f).StartDrawTimer = true;
    // Blocks the input while the victory delay runs.
    StateOf(f).BlockInput = true;
}

void TutorialSystem::BombDestroyedCell(Frame& f, EntityRefBomb bombRef, const CellData& before) {
    const Bomb* bomb = f.GetBomb(bombRef);
    if (!bomb) return;

    CellData cell = before;
    cell.Data.Bomb = bombRef;
    if (PhaseOf(f) == kBombs) {
        // In the bomb phase other contents give no drop and send no events.
        if (before.Content != CellContent::DestructibleBlock) return;
        cell.SpawnPowerUp(f, NextScriptedDrop(f));
    } else if (PhaseOf(f) == kJumping) {
        cell.SpawnAbility(f, kJumpAbility);
    } else {
        cell.Loot(f, *bomb);
    }
    // `before` is left untouched and `cell` is the changed copy, so the event can carry both
    // states.
    f.Events().BlockChanged(before, cell);
    f.Events().BlockDestroyed(bomb->Fields.Owner);
}

}  // namespace fizzwick::Simulation
