/*
 * Puts room listings and players' scores into labels, images and nodes that are bound beforehand.
 * The callers push everything in: a listing is read during the call and not kept, so a changed
 * room shows only after another Init or Refresh. A player's card is filled in separate steps that
 * don't depend on one another.
 */
#include "multiplayer/custom/room_list_widgets.h"

#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/assets/asset_wrappers.h"
#include "multiplayer/rooms/room_manager.h"
#include "simulation/runtime_config.h"

namespace fizzwick {
namespace {

constexpr Color kCrownWon{1, 0.85f, 0, 1};

}  // namespace

void LobbySelectView::Describe(Fields& fields) {
    fields.Required("LobbyName", lobbyName_);
    fields.Required("Lock", lock_);
    fields.Required("PlayerCount", playerCount_);
    fields.Required("NumberText", numberText_);
    fields.Required("DestroyPowerupsText", destroyPowerupsText_);
    fields.Required("BombPowerUpStop", bombPowerUpStop_);
    fields.Required("RangePowerUpStop", rangePowerUpStop_);
    fields.Required("SpeedPowerUpStop", speedPowerUpStop_);
    fields.Required("JoinButton", joinButton_);
}

void LobbySelectView::Init(const services::RoomListing& room, Callback<> onJoin) {
    const int slots = RoomManager::GetMaxSlots(room);
    lobbyName_->SetText(room.properties.Get<std::string>(RoomKeys::ROOMNAME_KEY).value_or(""));
    // Only the presence of the passcode key decides about the lock. Its value isn't read here.
    lock_->SetActive(room.properties.Contains(RoomKeys::PASSCODE_KEY));
    // Taken slots are worked out from the free ones: 8 slots with 3 left give "5/8".
    playerCount_->SetText(fmt::format("{}/{}", slots - RoomManager::GetSlotsLeft(room), slots));
    // Connected before the return for a missing config, so the join button works even for a room
    // whose rules can't be shown. The rule labels then stay as they were.
    Listen(joinButton_->onClick, std::move(onJoin));

    const std::optional<Simulation::RuntimeConfig> config = RoomManager::GetRoomRuntimeConfig(room);
    if (!config) return;
    numberText_->SetText(std::to_string(config->WinsRequired));
    destroyPowerupsText_->SetText(config->PowerUpConfig.DestroyPowerups ? "YES" : "NO");
    // These nodes strike a power-up out, so they are active when it is off.
    bombPowerUpStop_->SetActive(!config->PowerUpConfig.EnableBombCapacityPowerUp);
    rangePowerUpStop_->SetActive(!config->PowerUpConfig.EnableBombRangePowerUp);
    speedPowerUpStop_->SetActive(!config->PowerUpConfig.EnableSpeedPowerUp);
}

void RoomButton::Describe(Fields& fields) {
    fields.Required("InfoText", infoText_);
}

void RoomButton::Refresh(const services::RoomListing& room) {
    // Kept apart from the label, whose text has the counts in it: a room "Den" with 2 of 6 players
    // reads "Den (2/6)".
    RoomName = room.name;
    infoText_->SetText(fmt::format("{} ({}/{})", room.name, room.playerCount, room.maxPlayers));
}

void PlayerInfo::Describe(Fields& fields) {
    fields.Required("nameText", nameText);
}

void LobbyPlayer::Describe(Fields& fields) {
    PlayerInfo::Describe(fields);
    fields.Required("LoadoutIcons", loadoutIcons_);
    fields.Required("QuestionMarkSprite", questionMarkSprite_);
    fields.Optional("backgrounds", backgrounds_);
    fields.Optional("crowns", crowns_);
    fields.Required("killCount", killCount_);
}

void LobbyPlayer::SetName(std::string name) {
    nameText->SetText(std::move(name));
}

void LobbyPlayer::SetIcons(std::string_view abilityA, std::string_view abilityB) {
    const auto iconOf = [this](std::string_view guid) {
        // A GUID that finds no asset gives null, so an unknown ability gets the question mark just
        // as an empty slot does.
        const AbilityDataAsset* ability = AbilityDataAssetExts::GetAsset(guid);
        return ability ? ability->Icon : questionMarkSprite_;
    };
    loadoutIcons_[0]->SetSprite(iconOf(abilityA));
    loadoutIcons_[1]->SetSprite(iconOf(abilityB));
}

void LobbyPlayer::SetBackgroundColor(Color color) {
    // The backgrounds are an optional field, so there may be none to colour.
    for (const Ref<Image>& background : backgrounds_) background->color = color;
}

void LobbyPlayer::UpdatePlayer(int winCount, int killCount) {
    // Stops at whichever runs out first: 5 wins on a card with 3 crowns colour 3, and a card
    // without crowns is left alone.
    for (int i = 0; i < winCount && i < std::ssize(crowns_); ++i) crowns_[i]->color = kCrownWon;
    killCount_->SetText(std::to_string(killCount));
}

}  // namespace fizzwick
