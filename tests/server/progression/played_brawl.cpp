/*
 * Plays a four-slot brawl in this process with seeded random presses, and gives tests its replay
 * and the report expected for each person. PlayedBrawl drives the session while FiguresShown
 * listens on the same event handlers, noting figures at each death and at the win. The replay can
 * then be fed tick by tick into MatchRecords, with no network between.
 */
#include "server/progression/played_brawl.h"

#include "base/enum_names.h"
#include "base/files.h"
#include "lockstep/input_packing.h"
#include "server/content/content.h"
#include "simulation/commands.h"
#include "simulation_rig/random_player.h"
#include "simulation_rig/test_match.h"

namespace fizzwick::server {

using namespace std::chrono_literals;
using lockstep::PlayerRef;
using Simulation::Frame;

// The handlers write through `this` and read `live` at each death, so the session must outlive
// this object, which must stay where it was built.
FiguresShown::FiguresShown(lockstep::EventHandlers& events, const lockstep::Session& live) {
    events.OnRaised<Simulation::EventVuzoraVadDeceased>().Subscribe(
        &lifetime_, [&](const Simulation::EventVuzoraVadDeceased& event) {
            const Frame& frame = live.CurrentFrame<Frame>();
            const Simulation::VuzoraVad* dead = frame.GetVuzoraVad(event.Man);
            if (!dead) return;
            int place = frame.GetPlayerCount();
            // With two of the three others already down, the place is 4 - 2 = 2. Skipping the dead
            // one itself makes the result independent of whether its own flag is set yet.
            for (const Simulation::VuzoraVad& other : frame.GetAllVeriziVod()) {
                if (&other != dead) place -= other.Fields.Deceased;
            }
            // The kill count is taken at the moment of death, so a knock-out credited afterwards
            // does not alter it.
            shown_[dead->Player().Index()] = {place, frame.Global().ScoreContainer.Data(dead->Player()).KillCount};
        });
    events.OnRaised<Simulation::EventRoundFinished>().Subscribe(
        &lifetime_, [&](const Simulation::EventRoundFinished& event) {
            if (!event.GameOver || !event.Winner.IsValid()) return;
            shown_[event.Winner.Index()] = {1, event.ScoreContainer.Data(event.Winner).KillCount, event.DrawCount};
        });
}

services::MatchResult FiguresShown::Honest(int player, const services::PostGameReward& reward) const {
    // Throws for a player who neither died nor won, as can happen when a match is cut short.
    const Shown& figures = shown_.at(player);
    // The game counts no knock-outs below none.
    const int kills = std::max(figures.kills, 0);
    return {"Brawl",
            services::RewardForPlace(reward.RankXP, figures.place) + kills * reward.KillXP,
            4,
            1,
            figures.drawCount,
            kills,
            figures.place};
}

lockstep::StartParameters Brawl(int seed, int humans, Simulation::GameMode mode) {
    Simulation::RuntimeConfig config = Simulation::ArenaConfig("workshop", Simulation::GameMode::Brawl, seed);
    // The arena is configured as a brawl first, so another mode changes this one field and keeps
    // the brawl's other settings.
    config.GameMode = mode;
    config.WinsRequired = 1;
    return {.config = {.PlayerCount = 4}, .runtimeConfig = config.ToByteArray(), .localPlayerCount = humans};
}

lockstep::InputPoll RandomPresses(int seed) {
    // The generators sit behind a shared pointer so that copies of this poll continue the same
    // sequences. With seed 31, slots 0 and 1 draw from 31 and 32.
    return [players = std::make_shared<std::map<PlayerRef, Simulation::RandomPlayer>>(), seed](PlayerRef player) {
        return lockstep::PlayerInput{
            lockstep::PackInput(players->try_emplace(player, seed + player.Index()).first->second.Next())};
    };
}

void SendRecords(lockstep::Session& live) {
    for (const PlayerRef player : live.LocalPlayers()) {
        live.SendPlayerData(player, Simulation::Loadout(Simulation::kAbilities[player.Index()]).ToByteArray());
    }
}

PlayedBrawl::PlayedBrawl(int seed, int humans, Simulation::GameMode mode) {
    lockstep::Session live(Simulation::CreateGameFactory(Simulation::TestAssets()), Brawl(seed, humans, mode), events);
    live.pollInput = RandomPresses(seed);
    // Subscribed before the first update so that no event is missed, and declared after the
    // session so that it is destroyed first.
    const FiguresShown watching(events, live);
    live.Update(0s);
    SendRecords(live);
    live.SendCommand(Simulation::StartMatchCommand{});
    while (!live.VerifiedFrame<Frame>().IsGameOver() && live.ElapsedTime() < 15min) live.Update(100ms);
    replay = live.RecordedReplay();
    length = live.ElapsedTime();
    const services::PostGameReward rewards = Content::Load(AssetPath()).matchRewards.Brawl;
    for (int player = 0; player < humans; ++player) {
        honest.push_back(watching.Honest(player, rewards));
        honest.back().GameMode = EnumName(mode);
    }
}

void RelayAsItWasPlayed(MatchRecords& records, uint64_t room, const lockstep::Replay& replay,
                        const std::vector<std::string>& seats, std::optional<int> lastTick, const std::string& roomName,
                        bool matchmade) {
    const auto log = records.ForRoom(room, roomName, matchmade);
    const lockstep::InputBatch& inputs = replay.history.inputs;
    log->Began(1, replay.config, replay.runtimeConfig, inputs.afterTick);
    for (int player = 0; player < std::ssize(seats); ++player) log->Seated(1, player, seats[player], false);
    // The replay holds only changes of input, so they are expanded here into the full tick-by-tick
    // stream that a relay confirms.
    lockstep::InputPlayer ticks(inputs.afterTick, replay.config.PlayerCount);
    ticks.Add(inputs.changes);
    for (const lockstep::TimedPayload& payload : replay.history.payloads) ticks.Add(payload);
    while (ticks.Tick() < lastTick.value_or(inputs.lastTick)) log->Confirmed(1, ticks.Next());
    // A match cut at `lastTick` stays open, as one still being played.
    if (!lastTick) log->Ended(1);
}

}  // namespace fizzwick::server
