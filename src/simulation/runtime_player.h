#pragma once

// The records of those who play: each client sends one into the match for each of its players, and bots get theirs
// from the session.

#include <list>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "simulation/types.h"

namespace fizzwick::Simulation {

/// The GUID of an ability; AssetDatabase::Find<AbilityData> resolves it.
using AbilityDataLink = std::string;

struct RuntimePlayer {
    static constexpr size_t kMaxBytes = 8192;

    /// "dummy-ability" for an empty slot.
    AbilityDataLink AbilityA;
    AbilityDataLink AbilityB;
    int32_t Color = 0;
    /// The robot's look, as JSON.
    std::string CharacterConfig;
    bool Ready = false;
    /// A spectator takes no bomber.
    bool Spectator = false;
    /// The name that is shown, also a human's.
    std::string BotName;
    uint64_t SpindrelUserId = 0;
    uint8_t SpindrelTeamId = 0;
    /// 0 for an ability that the player does not own.
    int32_t StunAbilityLevel = 0;
    int32_t ShieldAbilityLevel = 0;
    int32_t KickAbilityLevel = 0;
    int32_t TriggerAbilityLevel = 0;
    int32_t RemoteAbilityLevel = 0;
    int32_t BuildAbilityLevel = 0;
    int32_t JumpAbilityLevel = 0;
    int32_t GhostAbilityLevel = 0;

    /// None for a GUID that is not one of the eight.
    std::optional<int> AbilityLevel(std::string_view guid) const;
    /// False for such a GUID.
    bool SetAbilityLevel(std::string_view guid, int level);

    /// Throws Error beyond kMaxBytes.
    Bytes ToByteArray() const;
    /// Throws FormatError.
    static RuntimePlayer FromByteArray(ByteView bytes);

    bool operator==(const RuntimePlayer&) const = default;

    void Describe(auto& field) {
        field("AbilityA", AbilityA);
        field("AbilityB", AbilityB);
        field("Color", Color);
        field("CharacterConfig", CharacterConfig);
        field("Ready", Ready);
        field("BotName", BotName);
        field("Spectator", Spectator);
        field("SpindrelUserId", SpindrelUserId);
        field("SpindrelTeamId", SpindrelTeamId);
        field("StunAbilityLevel", StunAbilityLevel);
        field("ShieldAbilityLevel", ShieldAbilityLevel);
        field("KickAbilityLevel", KickAbilityLevel);
        field("TriggerAbilityLevel", TriggerAbilityLevel);
        field("RemoteAbilityLevel", RemoteAbilityLevel);
        field("BuildAbilityLevel", BuildAbilityLevel);
        field("JumpAbilityLevel", JumpAbilityLevel);
        field("GhostAbilityLevel", GhostAbilityLevel);
    }
};

/// A record as a frame keeps it.
struct RuntimePlayerData {
    /// The sender's number in the room.
    int32_t ActorId = 0;
    /// As it arrived.
    Bytes Data;
    RuntimePlayer Player;

    void Describe(auto& field) {
        field("ActorId", ActorId);
        field("Data", Data);
        field("Player", Player);
    }
};

/// The records of a session's bots, in the order in which they were first asked for. No frame depends on them, since
/// a bot owns no ability, so views may change their looks and need not agree between peers.
class BotRecords {
public:
    explicit BotRecords(const VuzoraVadSettings& settings) : settings_(settings) {}

    /// Made on first use. The reference holds until the record is removed.
    RuntimePlayer& GetAIData(int botIndex);
    void RemoveAIData(int botIndex);

    std::list<std::pair<int, RuntimePlayer>>& GetAllAIData() { return records_; }

private:
    const VuzoraVadSettings& settings_;
    std::list<std::pair<int, RuntimePlayer>> records_;
};

}  // namespace fizzwick::Simulation
