/*
 * Keeps recent matches of the relay's rooms, so that a player's last one can be handed out as an
 * encoded record. A RoomLog per room turns the relay's events into calls on MatchRecords, which
 * finds the entry by match name under one mutex. A running match grows in its recorder; Ended
 * encodes it and lets the recorder go. Limits on count, age and size are kept by dropping whole
 * matches, so later events must cope with a match that is gone already.
 */
#include "server/backend/match_records.h"

#include <algorithm>

#include "base/crypto.h"
#include "base/error.h"
#include "lockstep/fields.h"

namespace fizzwick::server {

lockstep::Replay RelayedMatch::ToReplay() const {
    // The replay carries no seats, so its reader could not notice a wrong number of them.
    if (std::ssize(seats) != config.PlayerCount) throw FormatError("match record: the slots do not fit the players");
    // The replay's reader checks the rest: the configuration, the ticks and the payloads.
    return lockstep::Replay::FromBson(lockstep::Replay{config, runtimeConfig, std::nullopt, history}.ToBson());
}

Bytes EncodeRelayedMatch(const RelayedMatch& record) {
    return lockstep::Encode(record);
}

RelayedMatch DecodeRelayedMatch(ByteView bytes) {
    auto record = lockstep::Decode<RelayedMatch>(bytes, "match record");
    // Called for its checks alone; a record that makes no valid replay throws here.
    record.ToReplay();
    return record;
}

// Holds a plain reference, so the MatchRecords must outlive every log that ForRoom hands out.
class MatchRecords::RoomLog final : public lockstep::RelayLog {
public:
    RoomLog(MatchRecords& records, uint64_t serial, std::string prefix, std::string room, bool matchmade)
        : records_(records),
          serial_(serial),
          prefix_(std::move(prefix)),
          room_(std::move(room)),
          matchmade_(matchmade) {}

    void Began(int match, const lockstep::SessionConfig& config, ByteView runtimeConfig, int firstTick) override {
        Entry entry = InRoom(config);
        entry.record.runtimeConfig = Bytes(runtimeConfig.begin(), runtimeConfig.end());
        entry.recorder.emplace(firstTick, config.PlayerCount);
        records_.Began(NameOf(match), std::move(entry));
    }

    // Sets up no recorder, so Confirmed ignores the match and Ended encodes nothing for it, but
    // LastOf still finds it.
    void Resumed(int match, const lockstep::SessionConfig& config) override {
        Entry entry = InRoom(config);
        entry.fromStart = false;
        records_.Began(NameOf(match), std::move(entry));
    }

    void Seated(int match, int player, std::string_view userId, bool spectator) override {
        records_.Seated(NameOf(match), player, userId, spectator);
    }

    void Confirmed(int match, const lockstep::TickInputs& inputs) override {
        records_.Confirmed(NameOf(match), inputs);
    }

    void Ended(int match) override { records_.Ended(NameOf(match)); }

private:
    // With run x, room 7 and match 2 the name is "x-7-2"; the random run part keeps it apart from
    // the names of other server runs.
    std::string NameOf(int match) const { return prefix_ + "-" + std::to_string(match); }

    Entry InRoom(const lockstep::SessionConfig& config) const {
        return {.roomSerial = serial_,
                .room = room_,
                .matchmade = matchmade_,
                .record = {.config = config, .seats = std::vector<std::string>(std::max(config.PlayerCount, 0))}};
    }

    MatchRecords& records_;
    uint64_t serial_;
    std::string prefix_;
    std::string room_;
    bool matchmade_;
};

MatchRecords::MatchRecords(const Clock& clock, MatchRecordLimits limits)
    : clock_(clock), limits_(limits), run_(RandomToken(8)) {}

std::shared_ptr<lockstep::RelayLog> MatchRecords::ForRoom(uint64_t roomSerial, const std::string& roomName,
                                                          bool matchmade) {
    return std::make_shared<RoomLog>(*this, roomSerial, run_ + "-" + std::to_string(roomSerial), roomName, matchmade);
}

std::optional<MatchRecords::Found> MatchRecords::LastOf(const std::string& userId, std::string_view room) const {
    Found found;
    // A running match is copied out under the lock, which the relay takes for every tick it confirms, and encoded
    // outside it.
    std::optional<RelayedMatch> running;
    {
        const std::lock_guard lock(mutex_);
        auto entry = matches_.end();
        if (room.empty()) {
            const auto last = lastByUser_.find(userId);
            if (last != lastByUser_.end()) entry = matches_.find(last->second);
        } else {
            for (auto candidate = matches_.begin(); candidate != matches_.end(); ++candidate) {
                const Entry& match = candidate->second;
                if (match.room != room || std::ranges::count(match.record.seats, userId) == 0) continue;
                if (entry == matches_.end() || match.order > entry->second.order) entry = candidate;
            }
        }
        if (entry == matches_.end()) return std::nullopt;
        const Entry& match = entry->second;
        found = {.match = entry->first,
                 .matchmade = match.matchmade,
                 .player = static_cast<int>(std::ranges::find(match.record.seats, userId) - match.record.seats.begin()),
                 .ended = match.ended.has_value(),
                 .fromStart = match.fromStart};
        if (match.recorder) {
            running = match.record;
            running->history = match.recorder->History();
        } else {
            found.record = match.encoded;
        }
    }
    if (running) found.record = EncodeRelayedMatch(*running);
    return found;
}

void MatchRecords::Began(const std::string& match, Entry entry) {
    const Duration now = clock_.Elapsed();
    const std::lock_guard lock(mutex_);
    Prune(now);
    size_t ofRoom =
        std::ranges::count(matches_, entry.roomSerial, [](const auto& kept) { return kept.second.roomSerial; });
    // Makes room before the insert: with perRoom at 3 and 3 kept, one goes and the new match is
    // the third. The check against zero ends the loop when the limit itself is zero.
    for (; ofRoom >= limits_.perRoom && ofRoom > 0; --ofRoom) DropOldestOf(entry.roomSerial);
    while (matches_.size() >= limits_.matches && !matches_.empty()) DropFromFullest();
    entry.began = now;
    // Matches may share a start time, but not this number, which decides what is oldest.
    entry.order = ++begun_;
    matches_.insert_or_assign(match, std::move(entry));
}

void MatchRecords::Seated(const std::string& match, int player, std::string_view userId, bool spectator) {
    const std::lock_guard lock(mutex_);
    const auto entry = matches_.find(match);
    if (entry == matches_.end() || player < 0 || player >= std::ssize(entry->second.record.seats)) return;
    // A spectator empties the slot, and the match does not become that user's last one.
    entry->second.record.seats[player] = spectator ? std::string() : std::string(userId);
    if (!spectator) lastByUser_.insert_or_assign(std::string(userId), match);
}

void MatchRecords::Confirmed(const std::string& match, const lockstep::TickInputs& inputs) {
    const std::lock_guard lock(mutex_);
    const auto entry = matches_.find(match);
    if (entry == matches_.end() || !entry->second.recorder) return;
    lockstep::InputRecorder& recorder = *entry->second.recorder;
    const size_t changesBefore = recorder.History().inputs.changes.size();
    recorder.Append(inputs);
    // The growth is estimated from the new changes and payloads. It goes to the entry and to the
    // total alike, since Drop and Ended later take the entry's share off the total.
    size_t added = (recorder.History().inputs.changes.size() - changesBefore) * sizeof(lockstep::InputChange);
    for (const lockstep::Payload& payload : inputs.payloads)
        added += sizeof(lockstep::TimedPayload) + payload.data.size();
    entry->second.bytes += added;
    bytes_ += added;
    // Either drop can remove this very match, so entry and recorder must not be used after this.
    if (recorder.History().inputs.changes.size() > limits_.changes) Drop(entry);
    while (bytes_ > limits_.bytes && !matches_.empty()) DropFromFullest();
}

void MatchRecords::Ended(const std::string& match) {
    const Duration now = clock_.Elapsed();
    const std::lock_guard lock(mutex_);
    const auto entry = matches_.find(match);
    // A second end is ignored, so keptAfterEnd runs from the first.
    if (entry == matches_.end() || entry->second.ended) return;
    Entry& ended = entry->second;
    ended.ended = now;
    if (!ended.recorder) return;
    ended.record.history = ended.recorder->History();
    ended.recorder.reset();
    // Encoded, a change takes about three bytes rather than a dozen.
    ended.encoded = EncodeRelayedMatch(ended.record);
    ended.record.history = {};
    // Swaps the estimate for the encoded size, with the old share read before it is overwritten: a
    // total of 10000 with 6000 for this match, encoded in 1500, becomes 5500.
    bytes_ = bytes_ - ended.bytes + ended.encoded.size();
    ended.bytes = ended.encoded.size();
}

void MatchRecords::Prune(Duration now) {
    for (auto entry = matches_.begin(); entry != matches_.end();) {
        // Moves on before Drop erases the element, which would invalidate an iterator that still
        // stood on it.
        const Entry& match = (entry++)->second;
        const bool stale =
            match.ended ? now - *match.ended > limits_.keptAfterEnd : now - match.began > limits_.longest;
        if (stale) Drop(std::prev(entry));
    }
}

void MatchRecords::Drop(std::map<std::string, Entry>::iterator entry) {
    // Comes before the erase, which destroys the name compared here. A player whose last match
    // goes has no last one any more, even if an earlier one is kept.
    std::erase_if(lastByUser_, [&](const auto& last) { return last.second == entry->first; });
    bytes_ -= entry->second.bytes;
    matches_.erase(entry);
}

// Needs at least one match, which the callers check. The room with the most matches pays first, so
// a busy room does not push out the few of a quiet one.
void MatchRecords::DropFromFullest() {
    struct Held {
        size_t matches = 0;
        std::map<std::string, Entry>::iterator oldest;
    };
    std::map<uint64_t, Held> rooms;
    for (auto entry = matches_.begin(); entry != matches_.end(); ++entry) {
        Held& held = rooms[entry->second.roomSerial];
        // The count is tested first, as oldest is not set until the room's first match is seen.
        if (held.matches++ == 0 || entry->second.order < held.oldest->second.order) held.oldest = entry;
    }
    const auto fullest = std::ranges::max_element(rooms, [](const auto& one, const auto& other) {
        if (one.second.matches != other.second.matches) return one.second.matches < other.second.matches;
        // On a tie the room with the older match counts as fuller: with 3 matches each and oldest
        // orders 4 and 2, the match with order 2 goes.
        return one.second.oldest->second.order > other.second.oldest->second.order;
    });
    Drop(fullest->second.oldest);
}

void MatchRecords::DropOldestOf(uint64_t roomSerial) {
    auto oldest = matches_.end();
    for (auto entry = matches_.begin(); entry != matches_.end(); ++entry) {
        if (entry->second.roomSerial != roomSerial) continue;
        if (oldest == matches_.end() || entry->second.order < oldest->second.order) oldest = entry;
    }
    if (oldest != matches_.end()) Drop(oldest);
}

}  // namespace fizzwick::server
