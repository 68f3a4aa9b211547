/*
 * Finds a player's ability levels by GUID, converts player records to and from bytes, and makes
 * the records of bots on demand. Reading and setting a level share one lookup table, so both
 * accept the same GUIDs. Bot records are kept in a list that is searched by bot index.
 */
#include "simulation/runtime_player.h"

#include "base/error.h"
#include "lockstep/fields.h"
#include "lockstep/rng_session.h"
#include "simulation/assets/settings.h"

namespace fizzwick::Simulation {
namespace {

using LevelField = int32_t RuntimePlayer::*;

// Returns a pointer to a member, not a value, so one search serves both reading and writing. Null
// means an unknown GUID. A new ability needs a row here besides its field, or its level can be
// neither read nor set by GUID.
LevelField FindLevelField(std::string_view guid) {
    constexpr std::pair<std::string_view, LevelField> kFields[] = {
        {kStunAbility.Guid, &RuntimePlayer::StunAbilityLevel},
        {kShieldAbility.Guid, &RuntimePlayer::ShieldAbilityLevel},
        {kKickAbility.Guid, &RuntimePlayer::KickAbilityLevel},
        {kTriggerAbility.Guid, &RuntimePlayer::TriggerAbilityLevel},
        {kRemoteAbility.Guid, &RuntimePlayer::RemoteAbilityLevel},
        {kBuildAbility.Guid, &RuntimePlayer::BuildAbilityLevel},
        {kJumpAbility.Guid, &RuntimePlayer::JumpAbilityLevel},
        {kGhostAbility.Guid, &RuntimePlayer::GhostAbilityLevel},
    };
    for (const auto& [ability, field] : kFields) {
        if (ability == guid) return field;
    }
    return nullptr;
}

}  // namespace

std::optional<int> RuntimePlayer::AbilityLevel(std::string_view guid) const {
    const LevelField field = FindLevelField(guid);
    if (!field) return std::nullopt;
    return this->*field;
}

bool RuntimePlayer::SetAbilityLevel(std::string_view guid, int level) {
    const LevelField field = FindLevelField(guid);
    if (field) this->*field = level;
    return field != nullptr;
}

Bytes RuntimePlayer::ToByteArray() const {
    return lockstep::Encode(*this, kMaxBytes);
}

RuntimePlayer RuntimePlayer::FromByteArray(ByteView bytes) {
    if (bytes.size() > kMaxBytes) throw FormatError("player record: {} bytes are too many", bytes.size());
    return lockstep::Decode<RuntimePlayer>(bytes, "player record");
}

RuntimePlayer& BotRecords::GetAIData(int botIndex) {
    for (auto& [index, record] : records_) {
        if (index == botIndex) return record;
    }

    const std::vector<AbilityDataLink>& abilities = settings_.AllAbilities;
    const int count = static_cast<int>(abilities.size());
    // Seeded with the index alone, so with the same list of abilities a bot gets the same pair
    // again, even after its record was removed.
    lockstep::RNGSession random(botIndex);
    RuntimePlayer record{.Color = botIndex, .BotName = "Bot"};
    // The slots draw from separate halves of the list, so they never share an entry: of eight
    // abilities, A takes one of the first four and B one of the last four.
    record.AbilityA = abilities[random.Next(0, count / 2)];
    record.AbilityB = abilities[random.Next(count / 2, count)];
    // A list does not move its elements when it grows, which is why references handed out earlier
    // stay valid. A vector would break them.
    return records_.emplace_back(botIndex, std::move(record)).second;
}

void BotRecords::RemoveAIData(int botIndex) {
    records_.remove_if([&](const auto& entry) { return entry.first == botIndex; });
}

}  // namespace fizzwick::Simulation
