/*
 * Encodes and decodes the match configuration, and decides whether a session can be played on it.
 * Decoding applies only a size limit and a general check of the fields, so a decoded configuration
 * may still be unplayable. CheckPlayable repeats the general check, since a configuration can also
 * reach it without having been decoded, and adds the narrower ranges for the grid, the players and
 * the zone.
 */
#include "simulation/runtime_config.h"

#include "simulation/field_check.h"
#include "simulation/state/globals.h"
#include "simulation/state/vuzora_vad.h"

namespace fizzwick::Simulation {
namespace {

constexpr std::string_view kWhat = "match configuration";
constexpr int kLargestNumber = 100'000;
constexpr int kLongestGridSide = 128;
constexpr int kLargestZoneRadius = 2 * kLongestGridSide;
constexpr int kLocalBattleRoyalePlayers = 50;

bool IsWithin(int value, int min, int max) {
    return value >= min && value <= max;
}

void CheckZone(const RuntimeConfig::BattleRoyaleData& zone, const FieldCheck& check) {
    // The test for an empty list must come first, as it keeps the read of the first radius from
    // running past the end.
    check.Expect(!zone.ZoneRadius.empty() && IsWithin(zone.ZoneRadius[0], 0, kLargestZoneRadius), "ZoneRadius");
    // Speeds may outnumber radii but not fall short: three radii with two speeds are refused,
    // since the last radius would have none.
    check.Expect(zone.ZoneSpeed.size() >= zone.ZoneRadius.size(), "the count of ZoneSpeed");
    check.Expect(IsWithin(zone.ZoneEndRadius, -kLargestZoneRadius, kLargestZoneRadius), "ZoneEndRadius");
}

}  // namespace

Bytes RuntimeConfig::ToByteArray() const {
    return lockstep::Encode(*this, kMaxBytes);
}

RuntimeConfig RuntimeConfig::FromByteArray(ByteView bytes) {
    // Tested before decoding, so that no work is spent on oversized input.
    if (bytes.size() > kMaxBytes) throw FormatError("{}: {} bytes are too many", kWhat, bytes.size());
    auto config = lockstep::Decode<RuntimeConfig>(bytes, kWhat);
    FieldCheck(kWhat, kLargestNumber)("RuntimeConfig", config);
    return config;
}

// Online, spectators use up slots without a bomber: 5 slots with 1 spectator give 4. A local game
// ignores SpectatorCount, and local Battle Royale has 50 bombers whatever the number of slots.
int RuntimeConfig::GetPlayerCount(int sessionPlayerCount) const {
    if (!IsLocalGame) return sessionPlayerCount - SpectatorCount;
    return GameMode == GameMode::BattleRoyale ? kLocalBattleRoyalePlayers : sessionPlayerCount;
}

void RuntimeConfig::CheckPlayable(int sessionPlayerCount) const {
    FieldCheck check(kWhat, kLargestNumber);
    check("RuntimeConfig", *this);
    check.Expect(IsWithin(GridWidth, 1, kLongestGridSide), "GridWidth");
    check.Expect(IsWithin(GridHeight, 1, kLongestGridSide), "GridHeight");
    check.Expect(IsWithin(sessionPlayerCount, 1, PlayerScoreContainer::DataSize), "the number of player slots");
    // Tested apart from the slots, because spectators can use them all up: 1 slot with 1 spectator
    // passes the line above but leaves 0 bombers.
    check.Expect(IsWithin(GetPlayerCount(sessionPlayerCount), 1, VuzoraVad::MAX_COUNT), "the number of bombers");
    check.Expect(std::min({PowerUpConfig.ItemChanceBombRange, PowerUpConfig.ItemChanceBombCapacity,
                           PowerUpConfig.ItemChanceIncreaseSpeed}) >= 0,
                 "an item chance");
    // Other modes may leave the zone lists empty.
    if (GameMode == GameMode::BattleRoyale) CheckZone(BattleRoyaleConfig, check);
}

std::string RuntimeConfig::Dump() const {
    const std::string flags = RecordingFlags == RecordingFlags::All ? "All" : EnumName(RecordingFlags);
    return fmt::format("\nSeed: {}\nMap.Guid: {}\nSimulationConfig.Guid: {}\nRecordingFlags: {}\n", Seed, Map,
                       SimulationConfig, flags);
}

}  // namespace fizzwick::Simulation
