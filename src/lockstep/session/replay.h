#pragma once

// A recorded session, and its forms as files. Every reader throws a FormatError that says what is wrong.

#include <optional>
#include <string>

#include "lockstep/session/input_history.h"
#include "lockstep/session_config.h"
#include "lockstep/snapshot.h"

namespace fizzwick::lockstep {

struct Replay {
    SessionConfig config;
    Bytes runtimeConfig;
    /// Where the recording begins, when its session joined a running match.
    std::optional<Snapshot> snapshot;
    InputHistory history;

    std::string ToJson() const;
    static Replay FromJson(std::string_view text);

    Bytes ToBson() const;
    static Replay FromBson(ByteView bytes);

    bool operator==(const Replay&) const = default;
};

struct TickChecksum {
    int32_t Tick = 0;
    uint64_t Checksum = 0;

    bool operator==(const TickChecksum&) const = default;

    void Describe(auto& field) {
        field("Tick", Tick);
        field("Checksum", Checksum);
    }

    void Members(auto& member) { Describe(member); }
};

/// In tick order.
using Checksums = std::vector<TickChecksum>;

std::string ChecksumsToJson(const Checksums& checksums);
Checksums ChecksumsFromJson(std::string_view text);

}  // namespace fizzwick::lockstep
