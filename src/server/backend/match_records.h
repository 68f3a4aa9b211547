#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "lockstep/net/relay_log.h"
#include "lockstep/session/replay.h"

namespace fizzwick::server {

/// What the relay confirmed of one match, enough to play it again: its configurations, whose each slot was, and every
/// tick's inputs, records and commands.
struct RelayedMatch {
    lockstep::SessionConfig config;
    Bytes runtimeConfig;
    /// Empty for a bot's slot or a spectator's.
    std::vector<std::string> seats;
    lockstep::InputHistory history;

    /// Throws FormatError for a record that cannot be a match from its first frame.
    lockstep::Replay ToReplay() const;

    void Describe(auto& field) {
        field("config", config);
        field("runtimeConfig", runtimeConfig);
        field("seats", seats);
        field("history", history);
    }
};

Bytes EncodeRelayedMatch(const RelayedMatch& record);
/// Throws FormatError for bytes that are not a record, or a record that cannot be played.
RelayedMatch DecodeRelayedMatch(ByteView bytes);

struct MatchRecordLimits {
    /// Matches kept at once, ended or not. Beyond it, or beyond `bytes`, the room that holds most gives up its oldest,
    /// so that one who begins match after match in a room of her own pushes out nobody else's.
    size_t matches = 512;
    /// Matches kept of one room. Beyond it the room's oldest goes: the game plays one match in a room, and goes on from
    /// a saved game in the same room at most.
    size_t perRoom = 4;
    /// A match that has not ended after this long is dropped.
    Duration longest = std::chrono::hours(2);
    /// How long an ended match waits for its reports.
    Duration keptAfterEnd = std::chrono::minutes(15);
    /// A match with more input changes than this is dropped, and cannot be reported.
    size_t changes = 1'000'000;
    /// All records together. Beyond it the oldest go.
    size_t bytes = size_t{256} << 20;
};

/// The records of the relays' matches, for the reports of their players. Safe on any thread.
class MatchRecords {
public:
    explicit MatchRecords(const Clock& clock, MatchRecordLimits limits = {});

    /// For the relay of one room, whose name its players know, and which the game's matchmaking may or may not enter.
    /// It must not outlive these records.
    std::shared_ptr<lockstep::RelayLog> ForRoom(uint64_t roomSerial, const std::string& roomName = {},
                                                bool matchmade = false);

    struct Found {
        /// A name that no other match of this server ever has.
        std::string match;
        /// Whether its room was made for anybody's matchmaking to enter.
        bool matchmade = false;
        /// The user's first slot in it.
        int player = 0;
        bool ended = false;
        /// False for a match that went on from a snapshot, of which the relay saw nothing before: it cannot be played
        /// again, and has no record.
        bool fromStart = true;
        /// The record in its encoded form.
        Bytes record;
    };

    /// The last match in which the user took a slot to play, while it is kept; with a room's name, the last in that
    /// room.
    std::optional<Found> LastOf(const std::string& userId, std::string_view room = {}) const;

private:
    class RoomLog;
    struct Entry {
        uint64_t roomSerial = 0;
        std::string room;
        bool matchmade = false;
        /// Only seats, for a match that went on from a snapshot.
        bool fromStart = true;
        RelayedMatch record;
        std::optional<lockstep::InputRecorder> recorder;
        Duration began{};
        /// Counts the matches in the order in which they began.
        uint64_t order = 0;
        std::optional<Duration> ended;
        /// The record, encoded once the match has ended.
        Bytes encoded;
        /// About what it takes.
        size_t bytes = 0;
    };

    void Began(const std::string& match, Entry entry);
    void Seated(const std::string& match, int player, std::string_view userId, bool spectator);
    void Confirmed(const std::string& match, const lockstep::TickInputs& inputs);
    void Ended(const std::string& match);
    void Prune(Duration now);
    void Drop(std::map<std::string, Entry>::iterator entry);
    /// The oldest match of the room that holds most, or of the one among those that began it first.
    void DropFromFullest();
    void DropOldestOf(uint64_t roomSerial);

    const Clock& clock_;
    const MatchRecordLimits limits_;
    const std::string run_;
    mutable std::mutex mutex_;
    std::map<std::string, Entry> matches_;
    size_t bytes_ = 0;
    uint64_t begun_ = 0;
    std::map<std::string, std::string, std::less<>> lastByUser_;
};

}  // namespace fizzwick::server
