#pragma once

#include <functional>

#include "simulation/frame.h"
#include "simulation/setup/match_setup.h"

namespace fizzwick::Simulation {

const SharedAssets& TestAssets();
const MatchBalance& TestBalance();

/// A local match on one of the game's arenas.
RuntimeConfig ArenaConfig(std::string_view arena, GameMode mode, int seed);

/// A local match on a picture, in which every crate stands and drops nothing, and the arena never closes.
RuntimeConfig PictureConfig(const std::vector<std::string>& picture);

/// Owns every ability at this level.
RuntimePlayer Loadout(KnownAsset<AbilityData> a = kDummyAbility, KnownAsset<AbilityData> b = kDummyAbility,
                      int level = 1);

/// One frame, driven tick by tick without a session.
class TestMatch {
public:
    TestMatch(RuntimeConfig config, const lockstep::SessionConfig& session, SharedAssets assets = TestAssets());
    TestMatch(RuntimeConfig config, int playerSlots) : TestMatch(std::move(config), {.PlayerCount = playerSlots}) {}

    // Both go out with the next tick.
    void Send(PlayerRef player, const RuntimePlayer& record);
    void Send(PlayerRef player, const lockstep::Command auto& command) {
        inputs_.payloads.push_back({player.Index(), lockstep::PayloadKind::Command, lockstep::EncodeCommand(command)});
    }

    /// Gives the first bombers to players with these records, and runs up to the start of the first round.
    void Begin(const std::vector<RuntimePlayer>& players = {});
    /// The same, and then puts player i on spawn place i.
    void BeginInOrder(const std::vector<RuntimePlayer>& players);

    /// What the player holds from now on.
    void Hold(PlayerRef player, const Input& input, lockstep::InputFlags flags = {});
    /// Holds it for that many ticks, and lets go for one.
    void Press(PlayerRef player, const Input& input, int ticks = 1);
    /// Cell by cell, a letter each: "RRU". Throws Error when the way is barred.
    void Walk(PlayerRef player, std::string_view steps);

    void Run(int ticks = 1);
    /// Gives the number of ticks that it took. Throws Error after ten minutes of play.
    int RunUntil(const std::function<bool()>& done);

    template <class Event>
    int RunUntil() {
        const std::vector<Event>& heard = Listen<Event>();
        return RunUntil([&] { return !heard.empty(); });
    }

    /// Fills with the events of this type from now on.
    template <class Event>
    const std::vector<Event>& Listen() {
        const auto heard = std::make_shared<std::vector<Event>>();
        handlers.OnRaised<Event>().Subscribe(life_.Watch(), [heard](const Event& event) { heard->push_back(event); });
        return *heard;
    }

    VuzoraVad& Man(PlayerRef player) { return *f.FindBomberOf(player); }
    Point Where(PlayerRef player) { return f.PointOf(Man(player)); }
    void Put(PlayerRef player, Point point, Direction facing = Direction::Up);
    CellContent ContentAt(Point point) const { return f.GetCell(point).Content; }
    Bomb& PlaceBomb(PlayerRef owner, Point point);

    lockstep::TickInputs& Inputs() { return inputs_; }

    MatchContext context;
    Frame f{context};
    lockstep::EventHandlers handlers;

private:
    Lifetime life_;
    lockstep::TickInputs inputs_;
};

}  // namespace fizzwick::Simulation
