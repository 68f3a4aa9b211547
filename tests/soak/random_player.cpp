/*
 * Turns a frame and a seeded generator into a player's input. Poll counts down the ticks of the
 * present input, and when they run out Choose tests its cases in order and gives Hold a new input
 * with a range of ticks. The draws share one generator, so adding or moving one changes what a
 * seed plays.
 */
#include "soak/random_player.h"

#include "lockstep/input_packing.h"

namespace fizzwick::soak {
namespace {

using namespace Simulation;

constexpr std::array kDirections = {Direction::Right, Direction::Left, Direction::Up, Direction::Down};

// One part of the offset is 0, so the sum is the distance: (0, -3) gives 3, which is in danger at
// Power 3. What stands between is ignored.
bool InDanger(const Frame& frame, Point point) {
    return std::ranges::any_of(frame.GetAllBombs(), [&](const Bomb& bomb) {
        const Point offset = frame.PointOf(bomb) - point;
        return (offset.X == 0 || offset.Y == 0) && std::abs(offset.X + offset.Y) <= bomb.Fields.Power;
    });
}

/// Towards a pick-up that is one or two cells away in a straight line.
std::optional<Direction> WayToAbility(const Frame& frame, Point point) {
    // Direction goes before distance: a pick-up two cells to the right wins over one next to the
    // player on the left.
    for (const Direction direction : kDirections) {
        for (const int distance : {1, 2}) {
            if (frame.GetCell(point + Offset(direction) * distance).Content == CellContent::Ability) return direction;
        }
    }
    return std::nullopt;
}

}  // namespace

RuntimePlayer RandomPlayer::DrawRecord() {
    const auto drawAbility = [&] { return std::string(kAbilities[rng_.Next(0, std::size(kAbilities))].Guid); };
    RuntimePlayer record{.AbilityA = drawAbility(), .AbilityB = drawAbility(), .Color = rng_.Next(0, 8), .Ready = true};
    for (const auto& ability : kAbilities) record.SetAbilityLevel(ability.Guid, rng_.Next(1, 4));
    return record;
}

lockstep::PlayerInput RandomPlayer::Poll(const Frame& frame, lockstep::PlayerRef player) {
    const VuzoraVad* man = frame.FindBomberOf(player);
    // Without a bomber the countdown stands still and the last input is sent on.
    if (man && --ticksLeft_ <= 0) Choose(frame, *man);
    return {lockstep::PackInput(held_), lockstep::InputFlags::Repeatable};
}

void RandomPlayer::Choose(const Frame& frame, const VuzoraVad& man) {
    const Point point = frame.PointOf(man);
    const bool first = OneIn(2);
    const std::optional<Direction> toAbility = WayToAbility(frame, point);
    if (OneIn(8)) {
        Hold({.Direction = DrawDirection(), .AbilityA = first, .AbilityB = !first}, 1, 10);
    } else if (InDanger(frame, point)) {
        Hold({.Direction = DrawDirection()}, 8, 24);
    } else if (frame.GetCell(point).Content == CellContent::Ability && OneIn(2)) {
        Hold({.AbilityA = first, .AbilityB = !first}, 25, 70);
    } else if (man.Fields.BombsActive > 0 && !OneIn(10)) {
        // With a bomb of its own out, it mostly stands still, unless an earlier case applied.
        Hold({}, 5, 20);
    } else if (toAbility && OneIn(2)) {
        Hold({.Direction = *toAbility}, 10, 25);
    } else {
        Hold({.Direction = DrawDirection(), .SwitchAbilityA = OneIn(30), .Drop = OneIn(12)}, 3, 25);
    }
}

void RandomPlayer::Hold(const Input& input, int minTicks, int maxTicks) {
    held_ = input;
    // Next leaves out its upper bound, hence the 1.
    ticksLeft_ = rng_.Next(minTicks, maxTicks + 1);
}

Direction RandomPlayer::DrawDirection() {
    const Direction direction = kDirections[rng_.Next(0, kDirections.size())];
    // The second draw may repeat the first, which leaves a single direction, or be its opposite.
    return OneIn(4) ? direction | kDirections[rng_.Next(0, kDirections.size())] : direction;
}

}  // namespace fizzwick::soak
