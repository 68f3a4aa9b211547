/*
 * Drives a match with timers and by switching the round's systems on and off. IntroSystem creates
 * the bombers and waits for the start command, which starts the intro timer; its end prepares the
 * bombers and starts a delay, whose end opens the round. MatchSystem then waits for the deciding
 * death, lets a short time pass and finishes the round. Its signal makes IntroSystem switch the
 * systems off and, unless the game is over, run the intro timer again as the pause.
 */
#include "simulation/systems/round_systems.h"

#include <algorithm>
#include <numeric>

#include "simulation/commands.h"
#include "simulation/frame.h"
#include "simulation/systems/movement_system.h"
#include "simulation/systems/system_setup.h"

namespace fizzwick::Simulation {
namespace {

constexpr int kRoundStartDelay = 3;
constexpr FP kLastManWait = FP::FromRaw(16384);

using SpawnOrder = std::array<int, VuzoraVad::MAX_COUNT>;

// Gives each bomber the index of a start place by shuffling the first `count` entries. With four,
// entry 3 is swapped with one of 0 to 3, then entry 2 with one of 0 to 2, then entry 1. The
// tutorial keeps the plain order and draws no random number.
SpawnOrder GetRandomIndicies(Frame& f, int count) {
    SpawnOrder order;
    std::iota(order.begin(), order.end(), 0);
    if (f.IsTutorial()) return order;
    for (int k = count - 1; k > 0; --k) std::swap(order[f.NewRNG().Next(0, k + 1)], order[k]);
    return order;
}

/// The command is sent more than once, and must not restart a match that has begun.
bool IsWaitingForStart(const Frame& f) {
    // The round count stays 0 until the first round is over, so it is not enough by itself: the
    // timers cover intro and delay, the movement system covers the round.
    const Globals& globals = f.Global();
    return globals.RoundCount == 0 && !globals.IntroTimer.StartTimer && !globals.RoundStartDelayTimer.StartTimer &&
           !f.SystemIsEnabled<MovementSystem>();
}

void ObeyStartCommand(Frame& f) {
    if (!IsWaitingForStart(f)) return;
    for (int player = 0; player < f.GetPlayerCount(); ++player) {
        if (!f.GetPlayerCommand<StartMatchCommand>(player)) continue;
        f.Global().IntroTimer.Start(f.Settings().IntroTime);
        f.LogInfo("RECEIVED START COMMAND - Frame: {}", f.Number());
    }
}

void ObeyTutorialCommand(Frame& f) {
    if (!f.IsTutorial()) return;
    for (int player = 0; player < f.GetPlayerCount(); ++player) {
        const auto command = f.GetPlayerCommand<SetTutorialPhaseCommand>(player);
        if (!command) continue;
        // Stored before the signal, because the tutorial system reads the phase from the globals.
        f.Global().TutorialPhase = command->Phase;
        f.Signal(&System::TutorialPhaseSet);
    }
}

void EndIntro(Frame& f) {
    Globals& globals = f.Global();
    globals.DrawCount = 0;
    globals.RoundStartDelayTimer.Start(kRoundStartDelay);

    const bool firstRound = globals.RoundCount == 0;
    if (firstRound) {
        f.SetBotColors();
    } else {
        // The map is rebuilt before the bombers are put back on it.
        f.ResetMap();
    }

    // Drawn before the first round too, although its bombers keep the places that they were created in.
    const SpawnOrder order = GetRandomIndicies(f, f.GetPlayerCount());
    int visited = 0;
    for (VuzoraVad& man : f.GetAllVeriziVod()) {
        if (firstRound) {
            f.Events().VuzoraVadReset(man.EntityRef());
        } else {
            man.Reset(f, man.Player(), order[visited++]);
        }
        man.ChargeAbilities(f);
    }
    // A loop of its own, so that a bot is set up when the other bombers have been reset too.
    for (VuzoraVad& man : f.GetAllVeriziVod()) {
        if (man.Fields.isAI) man.InitBot(f);
    }
}

void StartRound(Frame& f) {
    // Must come before the signal, which would not reach systems that are still off.
    Utility::EnableAllSystems(f);
    f.Events().RoundStarted();
    f.Signal(&System::OnRoundStarted);
}

/// A player beyond the bombers' own indices takes any bot, but only one: a record sent again would otherwise hand it a
/// second bomber to steer with the same input.
VuzoraVad* FindBotToTakeOver(Frame& f, PlayerRef player) {
    VuzoraVad* own = f.FindBomberOf(player);
    // With four bombers, player 2 may take over bomber 2 if a bot holds it, while player 5 gets
    // the first bot found.
    if (player.Index() < f.GetPlayerCount()) return own && own->Fields.isAI ? own : nullptr;
    if (own) return nullptr;
    for (VuzoraVad& man : f.GetAllVeriziVod()) {
        if (man.Fields.isAI) return &man;
    }
    return nullptr;
}

/// The one created first among the living, or among all.
VuzoraVad* LastBomber(Frame& f, bool onlyAlive) {
    // The loop runs to the end, so the one visited last is returned, or null if nobody fits.
    VuzoraVad* last = nullptr;
    for (VuzoraVad& man : f.GetAllVeriziVod()) {
        if (!onlyAlive || !man.Fields.Deceased) last = &man;
    }
    return last;
}

void FinishRound(Frame& f) {
    Globals& globals = f.Global();
    ++globals.RoundCount;

    // A survivor wins. If the last man dies during the wait as well, the round is a draw where
    // draws are enabled; otherwise he wins after all, through the reference stored at the death
    // before his.
    VuzoraVad* winner = LastBomber(f, true);
    const bool draw = !winner && f.RuntimeConfig().EnableDraws;
    if (draw) {
        ++globals.DrawCount;
    } else if (!winner) {
        winner = f.GetVuzoraVad(globals.LastManStanding);
    }
    if (winner) {
        // Counted before the event below, which carries the scores.
        ++winner->Score(f).WinCount;
        winner->Fields.isWinner = true;
    }
    globals.LastManStanding = {};

    const PlayerRef winningPlayer = winner ? winner->Player() : PlayerRef();
    f.Events().RoundFinished(f.IsGameOver(), draw, globals.ScoreContainer, winningPlayer, globals.DrawCount);
    f.Signal(&System::OnRoundFinished);
}

}  // namespace

void IntroSystem::OnInit(Frame& f) {
    const int count = f.GetPlayerCount();
    f.LogInfo("Number of players: {}", count);

    const SpawnOrder order = GetRandomIndicies(f, count);
    for (int player = 0; player < count; ++player) {
        VuzoraVad& man = *f.CreateVuzoraVad();
        man.Fields.botNameIndex = player;
        man.Reset(f, player, order[player]);
    }
    // The systems stay off until StartRound, so nobody moves before the match begins.
    Utility::DisableAllSystems(f);
}

void IntroSystem::Update(Frame& f) {
    ObeyStartCommand(f);
    ObeyTutorialCommand(f);
    // The intro timer is checked first, so the delay that EndIntro starts already counts down in
    // this tick.
    if (f.Global().IntroTimer.CountDown(f.DeltaTime())) EndIntro(f);
    if (f.Global().RoundStartDelayTimer.CountDown(f.DeltaTime())) StartRound(f);
}

void IntroSystem::OnRoundFinished(Frame& f) {
    Utility::DisableAllSystems(f);
    if (!f.IsGameOver()) f.Global().IntroTimer.Start(f.Settings().WaitBetweenRoundsTime);
}

void IntroSystem::OnPlayerDataSet(Frame& f, PlayerRef player) {
    const RuntimePlayer* record = f.GetPlayerData(player);
    if (record && record->Spectator) return f.LogInfo("[IntroSystem] Player \"{}\" is spectator", player.Index());

    VuzoraVad* man = FindBotToTakeOver(f, player);
    if (!man) return;
    // The player goes on from where the bot stood. Snapping to the grid and clearing the movement
    // then remove what was left of the bot's last step.
    man->Reset(f, player, VuzoraVad::kKeepPosition);
    SnapToGrid(man->Position(), Axis::Both);
    man->Movement = {Direction::Up, Movement::kNoTurn};
}

// Each round switches this system on again, so the check is repeated here. In the tutorial no
// round is decided by deaths.
void MatchSystem::OnEnabled(Frame& f) {
    if (f.IsTutorial()) f.SystemDisable<MatchSystem>();
}

void MatchSystem::Update(Frame& f) {
    Timer& wait = f.Global().DrawTimer;
    if (!wait.StartTimer) return;
    wait.Time += f.DeltaTime();
    if (wait.Time < kLastManWait) return;
    // Cleared so that the round is finished once, and the next deciding death starts from zero.
    wait = {};
    FinishRound(f);
}

void MatchSystem::OnPlayerDeceased(Frame& f) {
    const bool alone = f.GetPlayerCount() == 1;
    // With several bombers the wait starts when exactly one is left. If he dies too, the count is
    // 0 and the stored last man stays. A match with one bomber ends with his death.
    if (!alone && f.GetAlivePlayerCount() != 1) return;
    f.Global().DrawTimer.StartTimer = true;
    f.Global().LastManStanding = LastBomber(f, !alone)->EntityRef();
}

}  // namespace fizzwick::Simulation
