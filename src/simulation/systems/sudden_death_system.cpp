/*
 * Closes the arena by wiping it cell by cell, from a random corner and in a random sense of
 * rotation. It starts when the round time is up or when enough bombers have died, and may pause
 * once on the way in. The state shared by the steps lies in the globals: InitSuddenDeath sets it
 * up or resumes it, Update waits and wipes, and MoveOn picks the next cell or begins the pause.
 */
#include <cstdlib>

#include "simulation/frame.h"
#include "simulation/systems/closing_systems.h"

namespace fizzwick::Simulation {
namespace {

// A corner and the two ways out of it along the edge. From the bottom left, clockwise goes up and
// counterclockwise goes right.
struct Corner {
    bool right;
    bool top;
    Direction clockwise;
    Direction counterClockwise;
};

constexpr std::array<Corner, 4> kCorners = {{
    {false, false, Direction::Up, Direction::Right},
    {false, true, Direction::Right, Direction::Down},
    {true, false, Direction::Left, Direction::Up},
    {true, true, Direction::Down, Direction::Left},
}};

void InitSuddenDeath(Frame& f) {
    SuddenDeath& state = f.Global().SuddenDeath;
    state.Started = true;
    // After the pause the wipe goes on with the cell, direction and sense it had, so nothing is
    // drawn anew.
    if (state.WasPaused) return;

    state.Clockwise = f.NewRNG().Next(0, 2) == 1;
    state.TimeUntilNextWipeout = f.Settings().SDTimeBeforeKickOff;
    const Corner& corner = kCorners[f.NewRNG().Next(0, 4)];
    state.CurrentTilePos = {corner.right ? f.Bounds().Width() - 1 : 0, corner.top ? f.Bounds().Height() - 1 : 0};
    state.Direction = state.Clockwise ? corner.clockwise : corner.counterClockwise;
}

// The cases name the clockwise turn, and `turn` reverses it for the other sense. Moving right
// leads down when clockwise and up when not.
Direction GetNextDirection(const Frame& f, Direction direction, bool clockwise) {
    const auto turn = [&](Direction right) { return clockwise ? right : Reverse(right); };
    switch (direction) {
        case Direction::Right: return turn(Direction::Down);
        case Direction::Left: return turn(Direction::Up);
        case Direction::Up: return turn(Direction::Right);
        case Direction::Down: return turn(Direction::Left);
        default:
            f.LogError("Sudden Death - Unsupported Current Direction: {}", EnumName(direction));
            return Direction::None;
    }
}

bool ReachedPauseDistance(const Frame& f, Point point) {
    const Point offset = point - f.Bounds().Centre();
    const int radius = f.RuntimeConfig().SuddenDeathPauseRadius;
    // True at the four corners of a square ring alone. With the centre at (6, 6) and a radius of
    // 3, (3, 9) matches but (3, 6) does not.
    return std::abs(offset.X) == radius && std::abs(offset.Y) == radius;
}

void MoveOn(Frame& f, const CellData& wiped) {
    SuddenDeath& state = f.Global().SuddenDeath;
    CellData next = f.GetNeighbor(wiped, state.Direction);
    // The path bends where there is no valid cell ahead. If there is none after the turn either,
    // the position stays as it is.
    if (!next.IsValid()) {
        state.Direction = GetNextDirection(f, state.Direction, state.Clockwise);
        next = f.GetNeighbor(wiped, state.Direction);
        if (!next.IsValid()) return;
    }
    state.CurrentTilePos = next.Point;

    if (state.WasPaused || !ReachedPauseDistance(f, next.Point)) return;
    state.Started = false;
    state.WasPaused = true;
    // The round timer measures the pause. When it runs out, Update calls InitSuddenDeath again.
    f.Global().RoundTimer.Time = f.RuntimeConfig().SuddenDeathPauseDuration;
}

}  // namespace

void SuddenDeathSystem::OnInit(Frame& f) {
    if (!f.IsBattleRoyale()) f.Global().RoundTimer.Time = f.RuntimeConfig().RoundTimeInSec;
}

void SuddenDeathSystem::OnEnabled(Frame& f) {
    // Also off when the round has no time limit.
    if (f.IsBattleRoyale() || f.RuntimeConfig().RoundTimeInSec <= 0) f.SystemDisable<SuddenDeathSystem>();
}

void SuddenDeathSystem::Update(Frame& f) {
    SuddenDeath& state = f.Global().SuddenDeath;
    FP& timeLeft = f.Global().RoundTimer.Time;
    if (timeLeft > 0) {
        timeLeft -= f.DeltaTime();
    } else if (!state.Started) {
        InitSuddenDeath(f);
    }
    // A start caused by deaths still waits for the minimum round time. With 120 seconds per round
    // and a minimum of 30, wiping waits until fewer than 90 are left.
    if (!state.Started || timeLeft >= FP(f.RuntimeConfig().RoundTimeInSec) - f.Settings().SDMinRoundTime) return;

    if (!state.FiredEvent) {
        // Drops the time that remains after an early start. The flag outlasts the pause, so the
        // event is sent once per round.
        timeLeft = 0;
        state.FiredEvent = true;
        f.Events().SuddenDeathStarted(f.GetCell(state.CurrentTilePos), state.Direction);
    }
    if (state.TimeUntilNextWipeout > 0) {
        state.TimeUntilNextWipeout -= f.DeltaTime();
        return;
    }

    const CellData wiped = f.WipeCell(f.GetCell(state.CurrentTilePos));
    f.Events().CellDestroyed(wiped);
    // Used as the wait between two cells, so a larger value closes the arena more slowly.
    state.TimeUntilNextWipeout = f.Settings().SDTileDestructionSpeed;
    MoveOn(f, wiped);
}

/// Half of the session's slots, the spectators' included.
void SuddenDeathSystem::OnPlayerDeceased(Frame& f) {
    const SuddenDeath& state = f.Global().SuddenDeath;
    // A death during the pause must not cut it short.
    if (f.IsBattleRoyale() || state.Started || state.WasPaused) return;
    // With four slots it starts when two bombers are left, with five also at two, as the half is
    // rounded down.
    if (f.GetAlivePlayerCount() <= f.PlayerCount() / 2) InitSuddenDeath(f);
}

void SuddenDeathSystem::OnRoundFinished(Frame& f) {
    if (f.IsBattleRoyale()) return;
    SuddenDeath& state = f.Global().SuddenDeath;
    // Cell, direction and wait need no reset: with WasPaused cleared, the next start sets them
    // again.
    state.Started = state.WasPaused = state.FiredEvent = false;
    f.Global().RoundTimer.Time = f.RuntimeConfig().RoundTimeInSec;
}

}  // namespace fizzwick::Simulation
