#pragma once

#include <cstdint>

#include "base/clock.h"
#include "lockstep/fp.h"

namespace fizzwick::lockstep {

/// No session runs beyond this tick (three days at 60 a second), which bounds every tick number from outside.
constexpr int kMaxTick = 1 << 24;

/// What a session records for its replay.
enum class RecordingFlags : int32_t { None = 0, Input = 1, Checksums = 2, Default = 3, All = 255 };

constexpr bool HasFlag(RecordingFlags flags, RecordingFlags flag) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) != 0;
}

/// How a session runs, whatever the game. Online, the first peer's holds for all.
struct SessionConfig {
    int32_t PlayerCount = 1;
    /// Ticks a second.
    int32_t UpdateFPS = 60;
    /// How many ticks a peer may predict. It is also the number of a match's first frame, so ticks start above 0.
    int32_t RollbackWindow = 60;
    /// Ticks between checksums.
    int32_t ChecksumInterval = 60;
    /// Asks the game for the checksum that covers all of a frame.
    bool ChecksumCrossPlatformDeterminism = true;

    FP DeltaTime() const { return FP(1) / UpdateFPS; }

    /// The length of this many ticks, and the whole ticks in a length of time.
    Duration TimeOf(int ticks) const { return Duration(std::chrono::seconds(ticks)) / UpdateFPS; }
    int TicksIn(Duration time) const;

    /// How far `time` reaches beyond this many ticks, as a share of one tick, 0 to 1.
    double FractionOfTick(Duration time, int ticks) const;

    /// Throws FormatError for values that no session can run with.
    void Validate() const;

    bool operator==(const SessionConfig&) const = default;

    void Describe(auto& field) {
        field("PlayerCount", PlayerCount);
        field("UpdateFPS", UpdateFPS);
        field("RollbackWindow", RollbackWindow);
        field("ChecksumInterval", ChecksumInterval);
        field("ChecksumCrossPlatformDeterminism", ChecksumCrossPlatformDeterminism);
    }

    /// The same list serves JSON.
    void Members(auto& member) { Describe(member); }
};

}  // namespace fizzwick::lockstep
