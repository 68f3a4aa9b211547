/*
 * Keeps the player records and inputs of a frame. UpdatePlayerData parses newly arrived records
 * through ReadPlayerData and then signals the systems; SetLoadout changes a record afterwards.
 * Neither edits the record map in place: both change a copy and swap the pointer, so another
 * holder of the old map sees no change.
 */
#include "lockstep/input_packing.h"
#include "simulation/frame.h"

namespace fizzwick::Simulation {

// Null for a player without a record. The pointer leads into the current map, so don't keep it
// across SetLoadout or UpdatePlayerData, which may free that map.
const RuntimePlayer* Frame::GetPlayerData(PlayerRef player) const {
    const auto found = state_.players->find(player.Index());
    return found == state_.players->end() ? nullptr : &found->second.Player;
}

std::optional<int> Frame::GetPlayerActor(PlayerRef player) const {
    const auto found = state_.players->find(player.Index());
    return found == state_.players->end() ? std::nullopt : std::optional<int>(found->second.ActorId);
}

void Frame::SetLoadout(PlayerRef player, const AbilityDataLink& abilityA, const AbilityDataLink& abilityB) {
    if (!GetPlayerData(player)) return;
    auto players = std::make_shared<PlayerDataMap>(*state_.players);
    RuntimePlayer& record = players->at(player.Index()).Player;
    record.AbilityA = abilityA;
    record.AbilityB = abilityB;
    state_.players = std::move(players);
}

void Frame::UpdatePlayerData() {
    auto players = std::make_shared<PlayerDataMap>(*state_.players);
    std::vector<PlayerRef> arrived;
    for (int player = 0; player < PlayerCount(); ++player) {
        std::optional<RuntimePlayerData> data = ReadPlayerData(player);
        if (!data) continue;
        (*players)[player] = std::move(*data);
        arrived.push_back(player);
    }
    state_.players = std::move(players);
    // Signals wait until the new map is in place, so each system sees the records of all players
    // that arrived together.
    for (const PlayerRef player : arrived) Signal(&System::OnPlayerDataSet, player);
}

std::optional<RuntimePlayerData> Frame::ReadPlayerData(PlayerRef player) const {
    constexpr size_t kActorSize = lockstep::Payload::kActorSize;
    const ByteView bytes = GetRawPlayerData(player);
    if (bytes.empty() || HasFlag(GetPlayerInputFlags(player), lockstep::InputFlags::Command)) return std::nullopt;
    try {
        if (bytes.size() < kActorSize) throw FormatError("it has no actor number");
        // The actor number is the tail of the payload, and the record is all that precedes it.
        return RuntimePlayerData{ByteReader(bytes.last(kActorSize)).Read<int32_t>(), ToBytes(bytes),
                                 RuntimePlayer::FromByteArray(bytes.first(bytes.size() - kActorSize))};
    } catch (const FormatError& error) {
        // A malformed record costs only itself: UpdatePlayerData skips it, and the player's
        // earlier record, if any, stays.
        LogError("The record of player {} is ignored: {}", player.Index(), error.what());
        return std::nullopt;
    }
}

void Frame::StoreInput(PlayerRef player, lockstep::PackedInput input) {
    SetPlayerInput(player, lockstep::UnpackInput<Input>(input));
}

void Frame::SetPlayerInput(PlayerRef player, const Input& input) {
    Input& slot = GetPlayerInput(player);
    slot.Direction = input.Direction;
    slot.DropBomb = input.DropBomb;
    for (const auto button : {&Input::SwitchAbilityA, &Input::SwitchAbilityB, &Input::Drop, &Input::Pause,
                              &Input::AbilityA, &Input::AbilityB}) {
        (slot.*button).Update(Number(), (input.*button).IsDown());
    }
}

void Frame::SetBotColors() {
    int64_t color = 0;
    for (const VuzoraVad& man : GetAllVeriziVod()) {
        if (const RuntimePlayer* record = GetPlayerData(man.Player())) color = std::max<int64_t>(color, record->Color);
    }
    // If the highest recorded colour is 5, two bots get 6 and 7; without records they start at 1.
    // The 64-bit counter can pass the largest int32_t without signed overflow.
    for (auto& [index, record] : BotRecords().GetAllAIData()) record.Color = static_cast<int32_t>(++color);
    Events().BotColorsInitialzed();
}

}  // namespace fizzwick::Simulation
