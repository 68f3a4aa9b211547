/*
 * Plays one seeded match between virtual peers and then judges it. The constructor draws the arena
 * and the config; Play lets the peers in and steps the room until all of them are past the end, a
 * desync shows or the time limit is reached. Meanwhile the handlers that Enter subscribes send
 * records, count events, note the final tick and do the damage that was asked for. The verdict
 * looks for a desync first, then at a replay, then at the log and the missing end. Draws here
 * share rng_, so their order is part of what a seed means.
 */
#include "soak/soak_match.h"

#include <sstream>

#include <fmt/ranges.h>

#include "simulation/commands.h"
#include "simulation/setup/match_setup.h"

namespace fizzwick::soak {
namespace {

using namespace Simulation;
using namespace std::chrono_literals;
using lockstep::Session;

constexpr Duration kLongestMatch = 2h;
constexpr int kMostFieldsShown = 20;

/// The rules log these as errors in ordinary play: a kick at nothing, and more loot in the air than there are slots.
constexpr std::array<std::string_view, 2> kOrdinaryErrors = {"bomb is none", "All item slots in use"};

std::optional<std::string> FirstUnexpectedError(const LogCapture& log) {
    for (const std::string& error : log.Errors()) {
        // Only the start is compared, so the rest of an ordinary message may vary.
        const auto matches = [&](std::string_view ordinary) { return error.starts_with(ordinary); };
        if (std::ranges::none_of(kOrdinaryErrors, matches)) return error;
    }
    return std::nullopt;
}

const MapPreset& DrawArena(const Content& content, const Options& options, lockstep::RNGSession& rng) {
    std::vector<const MapPreset*> arenas = content.assets->All<MapPreset>();
    std::erase_if(arenas, [&](const MapPreset* arena) {
        const bool large = arena->ArenaType == CustomArenaType::Large;
        // Leaves out tutorials, arenas of the wrong size for the mode, and those with fewer places
        // than peers.
        return arena->Guid.starts_with("tutorial") || large != options.royale || arena->PlayerCount < options.peers;
    });
    if (arenas.empty()) throw Error("No arena holds {} players", options.peers);
    return *arenas[rng.Next(0, static_cast<int>(arenas.size()))];
}

/// Dumps list the same fields in the same order, unless the peers even differ in who has a record.
void PrintDifferences(const std::string& first, const std::string& second) {
    std::istringstream left(first);
    std::istringstream right(second);
    std::string a;
    std::string b;
    // Equal lines do not count towards the limit. The walk stops at the end of the shorter dump.
    for (int shown = 0; shown < kMostFieldsShown && std::getline(left, a) && std::getline(right, b);) {
        if (a == b) continue;
        fmt::print("< {}\n> {}\n", a, b);
        ++shown;
    }
}

/// As the game does, so that culling is at work too.
void PredictAroundOwnRobot(Session& session) {
    const VuzoraVad* man = session.CurrentFrame<Frame>().FindBomberOf(session.LocalPlayers().front());
    if (man) session.SetPredictionArea(man->Position(), 10);
}

}  // namespace

// DrawMatch uses rng_ and writes arena_, so match_ must stay declared after both in the class.
SoakMatch::SoakMatch(const Content& content, const Options& options, int seed, Totals& totals)
    : content_(content),
      options_(options),
      seed_(seed),
      totals_(totals),
      rng_(seed),
      room_(seed),
      match_(DrawMatch()) {}

lockstep::StartParameters SoakMatch::DrawMatch() {
    const MapPreset& arena = DrawArena(content_, options_, rng_);
    arena_ = arena.Guid;
    const GameMode mode = options_.royale                             ? GameMode::BattleRoyale
                          : arena.ArenaType == CustomArenaType::Small ? GameMode::Brawl
                                                                      : GameMode::Rumble;
    RuntimeConfig config = BuildRuntimeConfig(mode, arena, content_.balance, false);
    SetSeed(config, seed_, arena.PlayerCount);
    config.CanSpawnAbilities = true;
    config.AbilityDropChance = FP(1) / 4;
    return {.config = {.PlayerCount = arena.PlayerCount + config.SpectatorCount},
            .runtimeConfig = config.ToByteArray()};
}

Duration SoakMatch::DrawTime(int minMs, int maxMs) {
    // The 1 makes maxMs itself possible.
    return std::chrono::milliseconds(rng_.Next(minMs, maxMs + 1));
}

SoakMatch::Peer& SoakMatch::Enter(const std::string& userId, std::optional<lockstep::Snapshot> snapshot) {
    const Duration roundTrip = std::chrono::milliseconds(options_.roundTripMs);
    Peer& peer = room_.Enter(userId, {roundTrip, roundTrip / 10, options_.lossPercent, options_.lossPercent / 2});
    // Gives rates from 0.990 to 1.010, so two peers' clocks can drift apart by about 2 percent.
    peer.clockRate = 1 + rng_.Next(-10, 11) / 1000.0;
    // 60 stands twice, so half of the draws give it.
    peer.frameTime = Duration(1s) / std::array{30, 60, 60, 144}[rng_.Next(0, 4)];

    lockstep::StartParameters parameters = match_;
    // A returning peer starts from the same parameters as the others, plus its snapshot; on a
    // first entry this is empty.
    parameters.snapshot = std::move(snapshot);
    Session& session = peer.Start(content_.game, std::move(parameters));
    // The lambdas below keep a reference to this player. A list never moves its elements, whereas
    // a growing vector would leave the references dangling.
    RandomPlayer& player = players_.emplace_back(rng_.Next(0, INT32_MAX));
    session.pollInput = [&session, &player](PlayerRef index) {
        PredictAroundOwnRobot(session);
        return player.Poll(session.CurrentFrame<Frame>(), index);
    };
    const auto sendRecord = [&session, &player] {
        session.SendPlayerData(session.LocalPlayers().front(), player.DrawRecord().ToByteArray());
    };
    session.OnGameStart.Subscribe(this, sendRecord);
    // About half of the peers that return send a newly drawn record, and the others come back
    // without one.
    if (rng_.Next(0, 2) == 0) session.OnGameStartFromSnapshot.Subscribe(this, sendRecord);
    // CorruptAtItsTick reads the option without a check, so it is subscribed only when a tick is
    // given.
    if (options_.corruptTick) session.OnSimulateFinished.Subscribe(this, &SoakMatch::CorruptAtItsTick);
    CountEventsOf(peer);
    return peer;
}

/// Any peer may drop, so each tick's events are counted for whichever hears them first.
void SoakMatch::CountEventsOf(Peer& peer) {
    peer.events.OnAnyRaised.Subscribe(this, [this, &peer](int id, const lockstep::Event& event) {
        // The first peer to raise an event of a newer tick becomes that tick's counter. If A and
        // then B raise tick 100, all of A's events in it count and none of B's do.
        if (event.Tick > countedTick_) std::tie(countedTick_, counter_) = std::tuple(event.Tick, &peer);
        if (event.Tick != countedTick_ || &peer != counter_) return;
        totals_.rounds += id == EventRoundFinished::kId;
        totals_.abilities += id == EventAbilityActivated::kId;
        totals_.swaps += id == EventPlayerSwitchedAbility::kId;
    });
    peer.events.OnRaised<EventRoundFinished>().Subscribe(this, [this, &peer](const EventRoundFinished& event) {
        if (!event.GameOver) return;
        endTick_ = event.Tick;
        // A peer that already knows of a desync is not misled by the result, so it is not listed.
        if (!peer.desync) heardUnaware_.push_back(peer.identity.userId);
    });
}

/// The master comes first: the one that has been in the room longest.
std::vector<SoakMatch::Peer*> SoakMatch::RunningPeers() {
    std::vector<Peer*> running;
    for (Peer& peer : room_.Peers()) {
        if (peer.Running()) running.push_back(&peer);
    }
    return running;
}

void SoakMatch::Play() {
    // Stands before the first Enter, so that errors logged while peers join are caught too.
    const LogCapture log;
    for (int i = 0; i < options_.peers; ++i) {
        Enter(fmt::format("peer{}", i), std::nullopt);
        room_.Run(DrawTime(0, 200));
    }
    PlayToTheEnd();

    ++totals_.matches;
    for (const Peer& peer : room_.Peers()) {
        totals_.upBytes += peer.up->BytesSent();
        totals_.downBytes += peer.down->BytesSent();
    }
    const std::vector<Peer*> running = RunningPeers();
    // The first tick is RollbackWindow + 1, so the window is not part of the ticks played: with a
    // window of 60, frame 660 means 600 ticks.
    if (!running.empty()) totals_.ticks += running[0]->session->VerifiedFrame().Number() - match_.config.RollbackWindow;

    // Damage that was never done would prove nothing, so this throws rather than let the match
    // pass.
    if (options_.corruptTick && !corrupted_) {
        const std::string span = endTick_ ? fmt::format("ends at tick {}", *endTick_) : "did not end";
        throw Error("--corrupt {}: the match with seed {} {}, and its first tick is {}", *options_.corruptTick, seed_,
                    span, match_.config.RollbackWindow + 1);
    }
    // The replay runs only when no desync was found, and for one running peer drawn at random.
    if (ReportDesync() || (!running.empty() && !ReplayAgrees(*running[rng_.Next(0, std::ssize(running))]))) {
        // Caught, unless the match's result was out before.
        ++(ReportResultsHeardUnaware() ? totals_.failures : totals_.desyncs);
    } else if (const auto error = FirstUnexpectedError(log); error || !AllPastTheEnd()) {
        Report(error.value_or("it did not end"));
        ++totals_.failures;
    }
}

void SoakMatch::PlayToTheEnd() {
    constexpr Duration kStride = 50ms;
    bool started = false;
    nextDrop_ = room_.Now() + DrawTime(5000, 25000);
    // AllPastTheEnd needs every peer back, so an absent one keeps the loop going after the match
    // is decided.
    while (room_.Now() < kLongestMatch && !AllPastTheEnd() && !AnyDesync()) {
        room_.Run(kStride);
        const std::vector<Peer*> running = RunningPeers();
        // Four running peers add 200 ms for each stride of 50 ms.
        totals_.connectedTime += kStride * running.size();
        // Waits for all peers, and sends the command once, from the one that has been in the room
        // longest.
        if (!started && std::ssize(running) == options_.peers) {
            running.front()->session->SendCommand(StartMatchCommand());
            started = true;
        }
        if (started && options_.rejoin) DropAndRejoin();
    }
    // For the last checksums to be compared, and for both sides of a desync to hear of it.
    const Duration tail = 1s + 8 * std::chrono::milliseconds(options_.roundTripMs);
    room_.Run(tail);
    totals_.connectedTime += tail * RunningPeers().size();
}

// Takes at most one step per call: drop a peer, later take a snapshot for it, later still let it
// in with that snapshot. As absence_ holds a single player, no two are away at once.
void SoakMatch::DropAndRejoin() {
    const std::vector<Peer*> running = RunningPeers();
    if (!absence_) {
        // A lone peer never drops, as nobody would be left to take the snapshot from.
        const bool allHere = std::ssize(running) == options_.peers && options_.peers > 1;
        // After the damage nobody drops, so the damaged peer stays to be compared with the others.
        if (room_.Now() < nextDrop_ || !allHere || endTick_ || corrupted_) return;
        Peer& peer = *running[rng_.Next(0, options_.peers)];
        room_.Drop(peer, rng_.Next(0, 2) == 0);
        absence_ = {peer.identity.userId, room_.Now() + DrawTime(200, 6000)};
    } else if (room_.Now() < absence_->until || running.empty()) {
        return;
    } else if (!absence_->snapshot) {
        // Encoding and decoding it, as if it had travelled, brings the encoding itself under test.
        absence_->snapshot = DecodeSnapshot(EncodeSnapshot(running.front()->session->TakeSnapshot()));
        // The match goes on meanwhile, so the peer returns with an old snapshot and has to catch
        // up. At a round trip of 100 ms this takes 100 to 2100 ms.
        absence_->until = room_.Now() + DrawTime(options_.roundTripMs, 2000 + options_.roundTripMs);
    } else {
        Enter(absence_->userId, std::move(absence_->snapshot));
        absence_.reset();
        nextDrop_ = room_.Now() + DrawTime(3000, 20000);
        ++totals_.rejoins;
    }
}

/// On whichever peer verifies the tick first. A tick after the match's result is no longer the match's.
void SoakMatch::CorruptAtItsTick(const lockstep::FrameBase& frame) {
    // Predicted frames are passed over, and corrupted_ limits the damage to one peer: the same
    // damage on all of them would leave them equal.
    if (corrupted_ || !frame.IsVerified() || frame.Number() != *options_.corruptTick) return;
    if (endTick_ && frame.Number() > *endTick_) return;
    Globals& globals = const_cast<Frame&>(static_cast<const Frame&>(frame)).Global();
    if (options_.corruptEnd) {
        for (int player = 0; player < match_.config.PlayerCount; ++player)
            --globals.ScoreContainer.Data(player).WinCount;
    } else {
        globals.ScoreContainer.Data(0).KillCount += 1000;
    }
    corrupted_ = true;
}

bool SoakMatch::AnyDesync() {
    return std::ranges::any_of(room_.Peers(), [](const Peer& peer) { return peer.desync.has_value(); });
}

bool SoakMatch::AllPastTheEnd() {
    if (!endTick_) return false;
    const auto past = [&](const Peer* peer) { return peer->session->VerifiedFrame().Number() > *endTick_; };
    // Compared with the number of peers asked for, not of those running, so a match with someone
    // missing is not over.
    return std::ranges::count_if(RunningPeers(), past) == options_.peers;
}

bool SoakMatch::ReportDesync() {
    std::multimap<int, const Peer*> byTick;
    for (const Peer& peer : room_.Peers()) {
        if (peer.desync) byTick.emplace(peer.desync->tick, &peer);
    }
    if (byTick.empty()) return false;

    // The map is sorted by tick, so this is the earliest desync.
    const auto& [tick, first] = *byTick.begin();
    Report(fmt::format("desync at tick {}", tick));
    for (const auto& [otherTick, other] : byTick) {
        // An equal dump means a peer on the same side as the first. One from another tick would
        // differ anyway, so only dumps of the same tick are compared.
        if (otherTick != tick || other->desync->dump == first->desync->dump) continue;
        fmt::print("< {}\n> {}\n", first->identity.userId, other->identity.userId);
        PrintDifferences(first->desync->dump, other->desync->dump);
        break;
    }
    return true;
}

// When true, Play counts a failure instead of a caught desync.
bool SoakMatch::ReportResultsHeardUnaware() const {
    if (heardUnaware_.empty()) return false;
    Report(fmt::format("{} heard the result of tick {} before the desync", fmt::join(heardUnaware_, " and "),
                       endTick_.value_or(0)));
    return true;
}

/// A replay never predicts, so this also finds a leak from predicted ticks that every peer shares.
bool SoakMatch::ReplayAgrees(const Peer& peer) {
    using lockstep::Replay;
    const Replay recorded = peer.session->RecordedReplay();
    // Either text or binary form, so that over many seeds both encodings are tried.
    Replay replay = rng_.Next(0, 2) == 0 ? Replay::FromJson(recorded.ToJson()) : Replay::FromBson(recorded.ToBson());
    lockstep::EventHandlers events;
    // These handlers have no subscribers, so the replayed events do not add to the totals.
    Session session(content_.game, lockstep::StartParameters::ForReplay(std::move(replay)), events);
    while (session.GetState() != Session::State::Failed && !session.ReplayFinished()) session.Update(5s);

    const lockstep::FrameBase& played = peer.session->VerifiedFrame();
    // A replay that failed before it started has no frame to compare, and is reported as different
    // without a dump.
    if (session.HasStarted() && session.VerifiedFrame().CalculateChecksum() == played.CalculateChecksum()) return true;
    Report(fmt::format("the replay of {} ends differently", peer.identity.userId));
    if (session.HasStarted()) PrintDifferences(played.DumpFrame(), session.VerifiedFrame().DumpFrame());
    return false;
}

void SoakMatch::Report(std::string_view problem) const {
    fmt::print("The match with seed {} on {}: {}\n", seed_, arena_, problem);
}

}  // namespace fizzwick::soak
