/*
 * Runs one match on the relay: peers join and claim seats, their messages are checked and queued,
 * and ConfirmAndSend turns the queues into ticks for the peers heard from lately. clock_ moves
 * only in AdvanceClock and decides both when a tick is due and who has gone quiet. The recorder's
 * last tick is the confirmed tick, and resends, payloads and a joiner's baseline are all read from
 * its history. Checksums are compared as they arrive, while final ones are answered from
 * ConfirmAndSend, because a peer's silence can settle them too.
 */
#include "lockstep/net/relay_match.h"

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "base/log.h"

namespace fizzwick::lockstep {
namespace {

/// A player without input for this long is not present, and a peer that says nothing is sent nothing.
constexpr Duration kSilence = std::chrono::seconds(1);

/// A tick is confirmed up to this much before its time when nobody's input is missing.
constexpr int kMostTicksEarly = 8;

/// With every player's change on one more tick, this still fits in a reliable message.
constexpr size_t kMostChangesPerMessage = 4000;

// Counted in ticks, not messages. Past this, the entry with the lowest tick goes.
constexpr size_t kChecksumsKept = 4096;

// The payloads must be in tick order. The result also serves as the place of the first payload
// after `tick`: for payloads on ticks 3, 5, 5 and 9, tick 5 gives 3.
size_t CountUpTo(const std::vector<TimedPayload>& payloads, int tick) {
    return std::ranges::upper_bound(payloads, tick, {}, &TimedPayload::tick) - payloads.begin();
}

}  // namespace

// Also keeps bad indices out of seats_: a peer's players come from ChooseSeats, so an index
// outside the match belongs to nobody.
bool RelayMatch::Peer::Owns(int player) const {
    return std::ranges::count(players, player, &PlayerRef::Index) > 0;
}

void RelayMatch::Peer::SendReliably(const RelayMessage& message) const {
    link->Send(EncodeMessage(session, message), Delivery::Reliable);
}

// The members are initialised in the order the class declares them, so config_ has to stay ahead
// of startTick_ and seats_, and startTick_ ahead of recorder_. With a RollbackWindow of 60 and no
// snapshot, the first tick to confirm is 61.
RelayMatch::RelayMatch(const JoinMessage& first, int number, RelayLog* log)
    : log_(log),
      number_(number),
      fromFirstFrame_(first.snapshotTick == 0),
      config_(first.config),
      runtimeConfig_(first.runtimeConfig),
      startTick_(first.snapshotTick != 0 ? first.snapshotTick : config_.RollbackWindow),
      seats_(config_.PlayerCount),
      recorder_(startTick_, config_.PlayerCount) {
    LogBeginning();
}

// True for a participant that has dropped as well, since Leave keeps its userId on the seat.
bool RelayMatch::HasSeatFor(const PeerIdentity& identity) const {
    return std::ranges::any_of(seats_, [&](const RelaySeat& seat) { return seat.userId == identity.userId; });
}

void RelayMatch::Join(const PeerIdentity& identity, std::shared_ptr<Link> link, uint8_t session,
                      const JoinMessage& join) {
    const int tick = join.snapshotTick != 0 ? join.snapshotTick : config_.RollbackWindow;
    // A joiner can only go on from a tick the history covers: not before the match's start, nor
    // past what is confirmed.
    if (tick < startTick_ || tick > ConfirmedTick()) throw Error("the match has no tick {} to go on from", tick);
    // Throws when there is no room, so it comes before anything is changed: a client turned down
    // leaves the match as it was.
    std::vector<PlayerRef> players = ChooseSeats(identity, join);

    // Has to come before the seats are claimed and the new peer is stored. Leave frees a
    // spectator's seats, which the next line then claims again, and the search by user would
    // otherwise find the new peer.
    ReplaceEarlierPeer(identity);
    for (const PlayerRef player : players) seats_[player.Index()].userId = identity.userId;
    // Payloads up to the joiner's tick are not sent to it. Its counting starts behind them.
    const size_t payloadsBefore = CountUpTo(recorder_.History().payloads, tick);
    // No stamp is set yet, so SendTicks waits for the peer's first input message. heardTime starts
    // at the present, so that a new peer does not count as silent.
    const Peer& peer = peers_[identity.actorNumber] = {.identity = identity,
                                                       .link = std::move(link),
                                                       .session = session,
                                                       .players = std::move(players),
                                                       .spectator = join.spectator,
                                                       .acknowledgedTick = tick,
                                                       .sentTick = tick,
                                                       .firstPayload = payloadsBefore,
                                                       .nextPayload = payloadsBefore,
                                                       .heardTime = clock_,
                                                       .firstTick = tick};
    LogSeats(peer);
    peer.SendReliably(AcceptMessage{config_, runtimeConfig_, peer.players, startTick_, BaselineAt(tick)});
}

/// The user's own seats first. Then free ones: participants get the low indices and spectators the high.
std::vector<PlayerRef> RelayMatch::ChooseSeats(const PeerIdentity& identity, const JoinMessage& join) const {
    std::vector<PlayerRef> players;
    // Two passes over the seats: those with the user's id, then those with none. A spectator
    // counts down from the top, so in an empty match of 4 it gets player 3.
    for (const std::optional<std::string>& owner : {std::optional(identity.userId), std::optional<std::string>()}) {
        for (int i = 0; i < config_.PlayerCount && std::ssize(players) < join.playerCount; ++i) {
            const int player = join.spectator ? config_.PlayerCount - 1 - i : i;
            if (seats_[player].userId == owner) players.emplace_back(player);
        }
    }
    if (std::ssize(players) < join.playerCount) throw Error("the match is full");
    return players;
}

/// A player is often back before the host has noticed that its old connection is dead.
void RelayMatch::ReplaceEarlierPeer(const PeerIdentity& identity) {
    const auto sameUser = [&](const auto& entry) { return entry.second.identity.userId == identity.userId; };
    const auto earlier = std::ranges::find_if(peers_, sameUser);
    if (earlier == peers_.end()) return;
    // Sent before Leave, which destroys the peer and its hold on the link.
    earlier->second.SendReliably(RefusalMessage{"the player has joined again from elsewhere"});
    Leave(earlier->first);
}

InputBatch RelayMatch::BaselineAt(int tick) const {
    std::map<int, PlayerInput> inputs;
    // Later changes overwrite earlier ones, which leaves each player's input in force at `tick`.
    // With changes on ticks 70, 90 and 120, a baseline at 100 holds the one from 90, marked as
    // tick 100.
    for (const InputChange& change : recorder_.History().inputs.changes) {
        if (change.tick > tick) break;
        inputs[change.player] = change.input;
    }
    InputBatch baseline{tick - 1, tick};
    for (const auto& [player, input] : inputs) baseline.changes.push_back({tick, player, input});
    return baseline;
}

void RelayMatch::Leave(int actorNumber) {
    const auto node = peers_.extract(actorNumber);
    if (!node) return;
    // A participant's seat keeps its userId, so that it can come back to it. A spectator's becomes
    // free for others.
    for (const PlayerRef player : node.mapped().players) {
        RelaySeat& seat = seats_[player.Index()];
        seat.ClearInputs();
        if (node.mapped().spectator) seat.userId.reset();
    }
}

void RelayMatch::Handle(int actorNumber, ClientMessage message) {
    const auto found = peers_.find(actorNumber);
    // Messages from an actor that has left, or was replaced, are dropped without an error.
    if (found == peers_.end()) return;
    if (const auto* inputs = std::get_if<InputMessage>(&message)) {
        HandleInputs(found->second, *inputs);
    } else if (auto* payload = std::get_if<Payload>(&message)) {
        HandlePayload(found->second, std::move(*payload));
    } else if (const auto* checksum = std::get_if<TickChecksum>(&message)) {
        HandleChecksum(found->second, *checksum);
    } else if (const auto* final = std::get_if<FinalChecksumMessage>(&message)) {
        HandleFinalChecksum(found->second, final->checksum);
    } else if (const auto* notFinal = std::get_if<NotFinalMessage>(&message)) {
        HandleNotFinal(found->second, notFinal->tick);
    } else if (std::holds_alternative<LeaveMessage>(message)) {
        Leave(actorNumber);
    }
}

void RelayMatch::HandleInputs(Peer& peer, const InputMessage& message) {
    const InputBatch& inputs = message.inputs;
    // Both checks come before the first change to the peer, so a message that throws has no
    // effect. With tick 200 confirmed and a window of 60, inputs may reach tick 260 at most.
    if (inputs.afterTick > ConfirmedTick() || inputs.lastTick > inputs.afterTick + config_.RollbackWindow) {
        throw FormatError("inputs for tick {} are too far ahead", inputs.lastTick);
    }
    if (!std::ranges::all_of(inputs.changes, [&](const InputChange& change) { return peer.Owns(change.player); })) {
        throw FormatError("an input is for another peer's player");
    }

    peer.heardTime = clock_;
    // Messages can arrive out of order, and an older one must not take an acknowledgement back.
    peer.acknowledgedTick = std::max(peer.acknowledgedTick, inputs.afterTick);
    // A repeated stamp keeps the time of its first arrival.
    if (message.stamp != peer.stamp) {
        peer.stamp = message.stamp;
        peer.stampTime = clock_;
    }
    // Batches may overlap. One that brings no newer tick is ignored, and of the others only the
    // unseen changes reach the seats, which need them in tick order.
    if (inputs.Empty() || inputs.lastTick <= peer.newestInputTick) return;
    for (const InputChange& change : inputs.After(peer.newestInputTick)) seats_[change.player].Add(change);
    peer.newestInputTick = inputs.lastTick;
    peer.inputTime = clock_;
}

void RelayMatch::HandlePayload(const Peer& peer, Payload payload) {
    if (!payload.IsValid(config_.PlayerCount) || !peer.Owns(payload.player)) {
        throw FormatError("a record or command is malformed, or for another peer's player");
    }
    // Checked last, because a payload that passes is charged to the seat at once.
    if (!seats_[payload.player].Afford(payload)) throw FormatError("too many records and commands");
    payload.Sign(peer.identity.actorNumber);
    payloads_.Add(std::move(payload));
}

void RelayMatch::HandleChecksum(Peer& peer, TickChecksum checksum) {
    if (checksum.Tick > ConfirmedTick() || checksum.Tick % config_.ChecksumInterval != 0) {
        throw FormatError("no checksum is due for tick {}", checksum.Tick);
    }
    CompareChecksum(peer, checksum);
}

void RelayMatch::HandleFinalChecksum(Peer& peer, TickChecksum checksum) {
    if (peer.finalChecksum || checksum.Tick <= peer.firstTick || checksum.Tick > ConfirmedTick()) {
        throw FormatError("no final checksum is due for tick {}", checksum.Tick);
    }
    peer.finalChecksum = checksum;
    CompareChecksum(peer, checksum);
    // A peer whose match goes on there, or ended earlier, would otherwise never say so.
    for (auto& [otherNumber, other] : peers_) {
        // The sender is passed over too, as its finalChecksum is already set. A peer is asked once
        // at most, and one that joined at or after this tick has no frame to compare.
        if (other.finalChecksum || other.askedFinalTick || other.firstTick >= checksum.Tick) continue;
        other.askedFinalTick = checksum.Tick;
        other.SendReliably(FinalQuestionMessage{checksum.Tick});
    }
}

void RelayMatch::HandleNotFinal(Peer& peer, int tick) {
    // An unasked peer has no askedFinalTick, which equals no tick, so its denial is refused here
    // too.
    if (peer.deniedFinal || peer.askedFinalTick != tick) throw FormatError("tick {} was not asked about", tick);
    peer.deniedFinal = true;
    for (auto& [otherNumber, other] : peers_) {
        if (other.finalChecksum && other.finalChecksum->Tick == tick) EndDifferently(other, peer);
    }
}

// `ended` must have its finalChecksum, whose tick both sides are told.
void RelayMatch::EndDifferently(Peer& ended, Peer& goesOn) {
    LogWarning("Actor {} goes on after the end of the match for actor {}", goesOn.identity.actorNumber,
               ended.identity.actorNumber);
    TellOfDesync(ended, ended.finalChecksum->Tick);
    TellOfDesync(goesOn, ended.finalChecksum->Tick);
}

void RelayMatch::CompareChecksum(Peer& peer, TickChecksum checksum) {
    // The first checksum for a tick becomes the measure for the later ones. It is copied, because
    // the erase below may remove this very entry when its tick is the lowest.
    const FirstChecksum first =
        checksums_.try_emplace(checksum.Tick, FirstChecksum{checksum.Checksum, peer.identity.actorNumber})
            .first->second;
    if (checksums_.size() > kChecksumsKept) checksums_.erase(checksums_.begin());
    if (first.value == checksum.Checksum || peer.toldOfDesync) return;

    // The relay cannot know who is right. It tells both sides, whose dumps then show the difference.
    LogWarning("Actors {} and {} differ at tick {}", first.actorNumber, peer.identity.actorNumber, checksum.Tick);
    TellOfDesync(peer, checksum.Tick);
    if (const auto other = peers_.find(first.actorNumber); other != peers_.end()) {
        TellOfDesync(other->second, checksum.Tick);
    }
}

void RelayMatch::TellOfDesync(Peer& peer, int tick) {
    // One desync message per peer for the whole match, however many ticks differ.
    if (!std::exchange(peer.toldOfDesync, true)) peer.SendReliably(DesyncMessage{tick});
}

/// A final frame is settled once every other peer that had a frame before it has sent the same, or has gone quiet or
/// left: a peer that is gone holds nobody's result back.
void RelayMatch::AnswerFinalChecksums() {
    for (auto& [actorNumber, peer] : peers_) {
        if (!peer.finalChecksum || peer.toldOfAgreement || peer.toldOfDesync) continue;
        const TickChecksum own = *peer.finalChecksum;
        bool complete = true;
        for (auto& [otherNumber, other] : peers_) {
            if (otherNumber == actorNumber || other.firstTick >= own.Tick || !IsRecent(other.heardTime)) continue;
            if (other.deniedFinal && other.askedFinalTick == own.Tick) {
                EndDifferently(peer, other);
                break;
            }
            if (!other.finalChecksum) {
                // The search goes on, since a later peer may already show a difference.
                complete = false;
            } else if (*other.finalChecksum != own) {
                // Peers that end the match on different ticks differ as much as those that end it differently.
                LogWarning("Actors {} and {} end the match differently", otherNumber, actorNumber);
                TellOfDesync(peer, own.Tick);
                break;
            }
        }
        // The breaks above leave `complete` true, so the desync has to be ruled out here as well.
        if (complete && !peer.toldOfDesync) {
            peer.toldOfAgreement = true;
            peer.SendReliably(AgreementMessage{own.Tick});
        }
    }
}

void RelayMatch::ConfirmAndSend() {
    while (MayConfirm(ConfirmedTick() + 1)) Confirm(ConfirmedTick() + 1);
    AnswerFinalChecksums();
    for (auto& [actorNumber, peer] : peers_) {
        // SendTicks reads the stamp, so there must be one.
        if (peer.stamp && IsRecent(peer.heardTime) && peer.sentTick < ConfirmedTick()) SendTicks(peer);
    }
}

bool RelayMatch::IsRecent(Duration time) const {
    return clock_ - time < kSilence;
}

bool RelayMatch::MayConfirm(int tick) const {
    // Up to the due tick nobody is waited for. With a start at 60 and 100 ticks on the clock, 160
    // is confirmed regardless, and 161 to 168 only if every peer heard from lately has sent inputs
    // that far and at least one peer has.
    const int dueTick = startTick_ + config_.TicksIn(clock_);
    if (tick > std::min(dueTick + kMostTicksEarly, kMaxTick)) return false;
    if (tick <= dueTick) return true;
    bool anyInput = false;
    for (const auto& [actorNumber, peer] : peers_) {
        if (peer.newestInputTick >= tick) {
            anyInput = true;
        } else if (IsRecent(peer.heardTime)) {
            return false;
        }
    }
    return anyInput;
}

void RelayMatch::Confirm(int tick) {
    // Seats stay absent unless their peer has sent new input within kSilence. Other messages do
    // not count.
    inputs_.players.assign(config_.PlayerCount, PlayerInput::Absent());
    for (const auto& [actorNumber, peer] : peers_) {
        if (!peer.inputTime || !IsRecent(*peer.inputTime)) continue;
        for (const PlayerRef player : peer.players) {
            // Take uses up the seat's queue, so it may run only once per tick, in tick order.
            inputs_.players[player.Index()] = seats_[player.Index()].Take(tick, peer.newestInputTick < tick);
        }
    }
    payloads_.FillTick(inputs_);
    recorder_.Append(inputs_);
    if (log_ && fromFirstFrame_) log_->Confirmed(number_, inputs_);
}

void RelayMatch::SendTicks(Peer& peer) {
    const InputHistory& history = recorder_.History();
    std::span<const InputChange> changes = history.inputs.After(peer.acknowledgedTick);
    // The cut falls on a whole tick: if the change at place 4000 is on tick 500, all changes of
    // tick 500 still go, and the rest wait for the next call.
    const int lastTick =
        changes.size() > kMostChangesPerMessage ? changes[kMostChangesPerMessage].tick : ConfirmedTick();
    changes = changes.first(changes.size() - history.inputs.After(lastTick).size());

    // Each payload goes out once, reliably. The ticks may overtake them, so the message carries
    // how many the peer should have by then: from place 10 to place 14 makes 4.
    for (const size_t end = CountUpTo(history.payloads, lastTick); peer.nextPayload < end; ++peer.nextPayload) {
        peer.SendReliably(history.payloads[peer.nextPayload]);
    }
    TicksMessage message{*peer.stamp, static_cast<uint32_t>(peer.stampTime / std::chrono::milliseconds(1)),
                         static_cast<uint32_t>(peer.nextPayload - peer.firstPayload),
                         InputBatch{peer.acknowledgedTick, lastTick, {changes.begin(), changes.end()}}};
    // A backlog too large for a packet goes reliably, and so need never be repeated.
    const Delivery delivery = SendQuickly(*peer.link, EncodeMessage(peer.session, std::move(message)));
    if (delivery == Delivery::Reliable) peer.acknowledgedTick = lastTick;
    // After a cut this is still below the confirmed tick, so the next ConfirmAndSend continues.
    peer.sentTick = lastTick;
}

/// Only a match from its first frame can be played again from its inputs; a saved game too may be renumbered to it.
/// One that goes on from a snapshot is told as such, so that its players' last match is the one they are in.
void RelayMatch::LogBeginning() {
    if (!log_) return;
    if (fromFirstFrame_) {
        log_->Began(number_, config_, runtimeConfig_, startTick_);
    } else {
        log_->Resumed(number_, config_);
    }
}

void RelayMatch::LogSeats(const Peer& peer) const {
    // The constructor has logged the beginning, so seats are told after it.
    if (!log_) return;
    for (const PlayerRef player : peer.players)
        log_->Seated(number_, player.Index(), peer.identity.userId, peer.spectator);
}

}  // namespace fizzwick::lockstep
