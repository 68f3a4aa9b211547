/*
 * Simulates a match from its recorded inputs and collects the result from events on the way and
 * from the last frame. A request passes through PlayOrRefuse to MatchReplays::Play, which queues a
 * job and blocks until a worker has run PlayAgain. The result or exception returns through the
 * job's promise, and PlayOrRefuse turns a FormatError into a Refusal. One mutex guards both the
 * queue and the accounts that have a job in it or in play.
 */
#include "server/progression/match_replays.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/error.h"
#include "server/backend/refusal.h"
#include "server/backend/world.h"
#include "simulation/frame.h"

namespace fizzwick::server {

using namespace Simulation;

namespace {

/// Takes the figures as the game's own screens do when they happen.
class Scorer : public Owner {
public:
    // Keeps references to the frame and the outcome and subscribes its own address, so both must
    // outlive it and it must not move while events are delivered.
    Scorer(lockstep::EventHandlers& events, const Frame& frame, MatchOutcome& outcome)
        : frame_(frame), outcome_(outcome) {
        events.OnRaised<EventVuzoraVadDeceased>().Subscribe(this, &Scorer::KnockedOut);
        events.OnRaised<EventRoundFinished>().Subscribe(this, &Scorer::RoundFinished);
    }

private:
    PlayerOutcome* OutcomeOf(PlayerRef player) {
        const int index = player.Index();
        // A player outside the slots gives null, which the handlers skip.
        return index >= 0 && index < std::ssize(outcome_.players) ? &outcome_.players[index] : nullptr;
    }

    void KnockedOut(const EventVuzoraVadDeceased& event) {
        const VuzoraVad* dead = frame_.GetVuzoraVad(event.Man);
        PlayerOutcome* outcome = dead ? OutcomeOf(dead->Player()) : nullptr;
        if (!outcome) return;
        // Starts from the last place and moves up one for each other robot already down: of 4
        // players with one down, the next is 4 - 1 = 3. Two that fall in the same tick count each
        // other and share a place. A later round overwrites the figures.
        int place = frame_.GetPlayerCount();
        for (const VuzoraVad& other : frame_.GetAllVeriziVod()) {
            if (&other != dead) place -= other.Fields.Deceased;
        }
        outcome->place = place;
        outcome->kills = frame_.Global().ScoreContainer.Data(dead->Player()).KillCount;
    }

    void RoundFinished(const EventRoundFinished& event) {
        if (!event.GameOver) return;
        outcome_.over = true;
        outcome_.drawCount = event.DrawCount;
        if (PlayerOutcome* winner = OutcomeOf(event.Winner)) {
            winner->place = 1;
            winner->kills = event.ScoreContainer.Data(event.Winner).KillCount;
        }
    }

    const Frame& frame_;
    MatchOutcome& outcome_;
};

}  // namespace

MatchOutcome PlayAgain(const SharedAssets& assets, const lockstep::Replay& replay, const ReplayLimits& limits) {
    if (replay.snapshot) throw FormatError("match: it does not begin with its first frame");
    const lockstep::InputBatch& inputs = replay.history.inputs;
    // Checked before the game is created, so an overlong replay costs almost nothing.
    if (inputs.lastTick - inputs.afterTick > limits.ticks) throw FormatError("match: it is too long");

    auto context = CreateGameFactory(assets)(replay.config, replay.runtimeConfig);
    auto frame = context->CreateFrame();
    const auto& game = static_cast<const Frame&>(*frame);
    MatchOutcome outcome{.gameMode = std::string(EnumName(game.RuntimeConfig().GameMode)),
                         .playerCount = replay.config.PlayerCount,
                         .winsRequired = game.RuntimeConfig().WinsRequired,
                         .players = std::vector<PlayerOutcome>(replay.config.PlayerCount)};
    lockstep::EventHandlers events;
    // Subscribed before the first Deliver, so that it also hears what Initialize raises.
    const Scorer scorer(events, game, outcome);

    lockstep::InputPlayer player(inputs.afterTick, replay.config.PlayerCount);
    player.Add(inputs.changes);
    for (const lockstep::TimedPayload& payload : replay.history.payloads) player.Add(payload);

    const auto deadline = std::chrono::steady_clock::now() + limits.time;
    frame->Initialize();
    context->events.Deliver(frame->Number(), events, nullptr);
    // Ends with the game even if inputs remain, so what follows the end changes neither the ticks
    // nor the checksum.
    while (!outcome.over && frame->Number() < inputs.lastTick) {
        frame->Simulate(player.Next(), true);
        context->events.Deliver(frame->Number(), events, nullptr);
        // The clock is read once in 600 frames, so play may run past the deadline by that many.
        if (frame->Number() % 600 == 0 && std::chrono::steady_clock::now() > deadline) {
            throw FormatError("match: it takes too long to play");
        }
    }
    outcome.ticks = frame->Number() - inputs.afterTick;
    outcome.checksum = frame->CalculateChecksum();
    outcome.length = replay.config.TimeOf(outcome.ticks);
    const PlayerScoreContainer& scores = game.Global().ScoreContainer;
    for (int index = 0; index < replay.config.PlayerCount; ++index) {
        outcome.players[index].wins = scores.Data(index).WinCount;
        outcome.players[index].totalKills = scores.Data(index).KillCount;
        outcome.players[index].survivedFrames = scores.Data(index).SurvivedFrames;
    }
    std::vector<PlayerRef> standings;
    for (const VuzoraVad& robot : game.GetAllVeriziVod()) {
        const RuntimePlayer* record = game.GetPlayerData(robot.Player());
        // The slot must be below PlayerCount, because it indexes outcome.players when the places
        // are given out.
        if (!(record && record->Spectator) && robot.Player().Index() < replay.config.PlayerCount) {
            standings.push_back(robot.Player());
        }
    }
    // Compares from left to right, highest first: 2 wins and 900 frames stand above 2 wins and 800
    // frames, whatever the kills. The slot comes last, so that a full tie still has one order.
    std::ranges::sort(standings, std::greater(), [&](PlayerRef player) {
        const PlayerScore& score = scores.Data(player);
        return std::tuple(score.WinCount, score.SurvivedFrames, score.KillCount, player.Index());
    });
    for (int place = 1; const PlayerRef player : standings) outcome.players[player.Index()].standing = place++;
    return outcome;
}

MatchOutcome PlayOrRefuse(World& world, const std::string& playerId, std::string_view what,
                          std::function<lockstep::Replay()> replay) {
    try {
        return world.replays->Play(playerId, std::move(replay));
    } catch (const FormatError& error) {
        // Only FormatError is translated; a Refusal from Play, as for a full queue, passes through
        // unchanged.
        throw Refusal(ErrorCode::InvalidParams, "The {} cannot be played: {}", what, error.what());
    }
}

// Counts taken slots against distinct accounts: seats of "a", "a" and an empty one give 2 slots
// but 1 account, so false.
bool RelayedOutcome::AmongDifferentPlayers() const {
    std::set<std::string_view> accounts;
    int taken = 0;
    for (const std::string& seat : seats) {
        if (seat.empty()) continue;
        ++taken;
        accounts.insert(seat);
    }
    return taken >= 2 && std::ssize(accounts) == taken;
}

MatchRecords::Found LastMatchOf(World& world, const std::string& playerId, std::string_view room) {
    std::optional<MatchRecords::Found> found = world.matchRecords.LastOf(playerId, room);
    if (!found) throw Refusal(ErrorCode::NotAllowed, "The server has seen no match of yours to count.");
    return std::move(*found);
}

RelayedOutcome PlayRelayed(World& world, const std::string& playerId, const MatchRecords::Found& found) {
    if (!found.fromStart) {
        throw Refusal(ErrorCode::NotAllowed,
                      "That match went on from a saved game, which the server cannot play again.");
    }
    RelayedOutcome played{.match = found.match, .matchmade = found.matchmade, .player = found.player};
    played.outcome = PlayOrRefuse(world, playerId, "match", [&] {
        // Runs on a worker while this thread waits in Play, so the captured references stay valid
        // and seats is filled before anyone reads it.
        RelayedMatch record = DecodeRelayedMatch(found.record);
        played.seats = record.seats;
        return record.ToReplay();
    });
    if (!played.outcome.over) throw Refusal(ErrorCode::NotAllowed, "That match has not ended.");
    return played;
}

MatchReplays::MatchReplays(SharedAssets assets, int threads, size_t queued, ReplayLimits limits)
    : assets_(std::move(assets)), queued_(queued), limits_(limits) {
    if (!assets_->Find<VuzoraVadSettings>(kSettings.Guid))
        throw Error("the rules' assets are missing, so no match can be played again");
    // threads_ is declared last, so the workers start with every other member built, and are
    // joined before any of them is destroyed.
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

MatchReplays::~MatchReplays() {
    // All are asked before the first is joined, so they finish side by side.
    for (std::jthread& thread : threads_) thread.request_stop();
    wake_.notify_all();
}

MatchOutcome MatchReplays::Play(const std::string& account, std::function<lockstep::Replay()> replay) {
    std::future<MatchOutcome> outcome;
    {
        const std::lock_guard lock(mutex_);
        // Shares one lock with the insert below, or two requests of one account could both get
        // through.
        if (accounts_.contains(account)) {
            throw Refusal(ErrorCode::TooManyRequests, "The server is still checking your last match. Please wait.");
        }
        // Counts the waiting jobs only: with 2 threads and 8 queued, 10 matches can be in hand.
        if (jobs_.size() >= queued_) {
            throw Refusal(ErrorCode::TooManyRequests, "The server is checking many matches. Please try again soon.");
        }
        // The future is taken under the lock, before a worker can move the job out of the queue.
        outcome = jobs_.emplace_back(Job{std::move(replay), {}}).outcome.get_future();
        accounts_.insert(account);
    }
    wake_.notify_one();
    // Each job ends, within the replay's own time limit, whether it is played or refused.
    const auto release = [&] {
        // Needed on both ways out, or the account would be refused from then on.
        const std::lock_guard lock(mutex_);
        accounts_.erase(account);
    };
    try {
        MatchOutcome played = outcome.get();
        release();
        return played;
    } catch (...) {
        release();
        throw;
    }
}

void MatchReplays::Work(const std::stop_token& stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // After a stop this returns false only when the queue is empty, so jobs still waiting
            // are played and their callers get an answer.
            if (!wake_.wait(lock, stop, [&] { return !jobs_.empty(); })) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        try {
            // Runs without the lock, so others can queue meanwhile. The replay is built here too,
            // so its exceptions also reach the caller.
            job.outcome.set_value(PlayAgain(assets_, job.replay(), limits_));
        } catch (...) {
            // An exception that left the thread's function would end the whole process.
            job.outcome.set_exception(std::current_exception());
        }
    }
}

}  // namespace fizzwick::server
