/*
 * Fills the panels over a custom lobby with a row for each player and a row for each rule. Both
 * lists are rebuilt from RoomManager on an update, not patched, so no row state outlives a
 * refresh. A click in a player's row travels up as a signal that the view answers. Apart from
 * that, match events open and close a period in which connection events edit DisconnectedPlayers.
 */
#include "multiplayer/custom/custom_match_lobby_view.h"

#include "framework/buttons/open_close_button.h"
#include "framework/config/mode_config.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/widgets/small_components.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/chat/photon_chat_manager.h"

namespace fizzwick {
namespace {

namespace Shared = ScriptLocalization::Shared;
namespace Names = ScriptLocalization::Menu_CustomCreate;

std::string Mark(bool applies, const ScriptTerm& term) {
    return applies ? fmt::format("[{}]", term()) : "";
}

// The order here is the order of the rows on screen. Names stay terms until a row is built, and a
// switch added here needs no other change to be listed.
std::vector<std::pair<ScriptTerm, bool>> SwitchesOf(const RuntimeConfig& config) {
    const RuntimeConfig::PowerUpData& powerUps = config.PowerUpConfig;
    return {
        {Names::DrawsButton, config.EnableDraws},
        {Names::BotsButton, config.EnableBots},
        {Names::AbilitiesButton, config.EnableAbilities},
        {Names::DeathPinataButton, config.EnableDeathPinata},
        {Names::PowerUpsInEveryCrateButton, powerUps.AlwaysSpawnPowerUps},
        {Names::DestructiblePowerUpsButton, powerUps.DestroyPowerups},
        {ScriptTerms::PowerUps::BombCapacityPowerUp, powerUps.EnableBombCapacityPowerUp},
        {ScriptTerms::PowerUps::BombRangePowerUp, powerUps.EnableBombRangePowerUp},
        {ScriptTerms::PowerUps::SpeedPowerUp, powerUps.EnableSpeedPowerUp},
    };
}

}  // namespace

void PlayerInRoom::Describe(Fields& fields) {
    fields.Required("nameText", nameText_);
    fields.Required("removeButton", removeButton_);
}

void PlayerInRoom::OnEnable() {
    // The signal carries the row itself, so the listener can read its UserID without knowing its
    // place in the list.
    Listen(removeButton_->onClick, [this] { OnRemoveButtonClicked.Raise(*this); });
}

void PlayerInRoom::Init(const services::RoomPlayer& player, bool removable) {
    // Kept because the remove click comes after Init has returned and needs to know whom it
    // concerns.
    UserID = player.userId;
    nameText_->SetText(fmt::format("{} {} {}", player.nickname, Mark(player.isLocal, Shared::SelfText),
                                   Mark(player.isMaster, Shared::MasterText)));
    removeButton_->SetActive(removable);
}

void MatchOption::Describe(Fields& fields) {
    fields.Required("nameText", nameText_);
    fields.Required("valueText", valueText_);
}

void MatchOption::Init(const std::string& name, const std::string& value, std::optional<Color> color) {
    nameText_->SetText(name);
    valueText_->SetText(value);
    // Without a colour the label keeps the one it already has, so plain values and switches can
    // share this row type.
    if (color) valueText_->color = *color;
}

void CustomMatchLobbyView::Describe(Fields& fields) {
    fields.Required("playerMenu", playerMenu_);
    fields.Required("playerMenuButton", playerMenuButton_);
    fields.Required("playerMenuGroup", playerMenuGroup_);
    fields.Required("playerButtonParent", playerButtonParent_);
    fields.Required("playerInRoomPrefab", playerInRoomPrefab_);
    fields.Required("inviteButton", inviteButton_);
    fields.Required("matchOptionsConfigButton", matchOptionsConfigButton_);
    fields.Required("matchOptionsButton", matchOptionsButton_);
    fields.Required("matchOptionsGroup", matchOptionsGroup_);
    fields.Required("matchOptionParent", matchOptionParent_);
    fields.Required("matchOptionPrefab", matchOptionPrefab_);
    fields.Required("enabledColor", enabledColor_);
    fields.Required("disabledColor", disabledColor_);
    fields.Required("backButton", backButton_);
}

void CustomMatchLobbyView::OnEnable() {
    Listen(playerMenuButton_->onClick, [this] { CanvasGroupExtension::Toggle(*playerMenuGroup_); });
    Listen(matchOptionsButton_->onClick, [this] { CanvasGroupExtension::Toggle(*matchOptionsGroup_); });
    Listen(matchOptionsConfigButton_->onClick, [] { ShowLayer(Layer::CustomCreate, 0); });

    Events& events = *Events::Instance();
    // Stores the result of the comparison instead of just setting true, so the start of any other
    // kind of match turns the tracking off.
    Listen(events.OnMatchGameStarted,
           [this] { monitorPlayerConnection_ = Events::Instance()->GetGameplayStatus() == GameplayStatus::Custom; });
    // From the end of the last round on, whoever leaves is on the way to the next room.
    Listen(events.OnGameOver, [this] { monitorPlayerConnection_ = false; });
    // Covers a match that is destroyed without a game over before it. After a game over it changes
    // nothing.
    Listen(events.OnMatchGameDestroyed, [this] { monitorPlayerConnection_ = false; });
    Listen(events.OnPhotonPlayerConnectionStatusChanged, &CustomMatchLobbyView::OnPlayerConnectionChanged);
}

void CustomMatchLobbyView::OnPlayerConnectionChanged(const services::RoomPlayer& player, bool connected) {
    if (!monitorPlayerConnection_) return;
    // Erasing first serves both directions: a player who returns is taken off the list, and one
    // who drops out, returns and drops out again is on it once, with the latest data.
    std::erase_if(DisconnectedPlayers, [&](const services::RoomPlayer& gone) { return gone.userId == player.userId; });
    if (!connected) DisconnectedPlayers.push_back(player);
}

void CustomMatchLobbyView::onShow() {
    // The player menu is left out when the match is set up for this device's local players. Both
    // panels are closed on each show, whatever was toggled open before.
    playerMenu_->SetActive(!AppState<CustomMatchMenu>().CreatingCustomMatchWithLocalPlayers());
    CanvasGroupExtension::Hide(*playerMenuGroup_);
    CanvasGroupExtension::Hide(*matchOptionsGroup_);
}

void CustomMatchLobbyView::OnCancel(UiEvent&) {
    // Goes through the back button, so that cancel and a click on it take the same way out.
    ClickBack(backButton_);
}

void CustomMatchLobbyView::SetLobbyButtonStates(bool state) {
    inviteButton_->SetActive(state);
    matchOptionsConfigButton_->SetActive(state);
}

// Shows players against slots, so 3 players in a room of 8 end in "[3/8]". Both list updates call
// this, since players coming and going move the first number and new match options can move the
// second.
void CustomMatchLobbyView::UpdatePlayerMenuButtonTexts() {
    playerMenuButton_->SetText(
        fmt::format("{} [{}/{}]", Shared::PlayersText(), RoomPlayerCount(), RoomManager::Instance()->GetMaxSlots()));
}

void CustomMatchLobbyView::UpdatePlayers() {
    UpdatePlayerMenuButtonTexts();
    // The old rows have to go first, or each update would add the whole list again below them.
    playerButtonParent_->DestroyChildren();
    for (const services::RoomPlayer& player : RoomManager::Instance()->GetAllPhotonPlayers()) {
        const Ref<PlayerInRoom> row = Instantiate(playerInRoomPrefab_, *playerButtonParent_);
        // The master can remove others but not himself: in a room of three, the master sees two
        // remove buttons and the other players see none.
        row->Init(player, Realtime().IsMaster() && !player.isLocal);
        // The click sends that player a message and leaves the row in place. The list changes with
        // the next UpdatePlayers.
        Listen(row->OnRemoveButtonClicked, [this](PlayerInRoom& removed) {
            PhotonChatManager::Instance()->SendPrivateMessage(removed.UserID, MessageType::KickedFromCustomRoom, {});
            // Moves the focus off the row, whose button is destroyed when the list is next
            // rebuilt.
            Focus(playerMenuButton_);
        });
    }
}

void CustomMatchLobbyView::UpdateMatchOptions() {
    UpdatePlayerMenuButtonTexts();
    matchOptionParent_->DestroyChildren();
    const RoomManager& rooms = *RoomManager::Instance();
    const std::optional<RuntimeConfig> config = rooms.GetRoomRuntimeConfig();
    // The old rows are gone by now, so a room without a config shows an empty summary, not the
    // rules shown before.
    if (!config) return;

    const auto add = [this](const ScriptTerm& name, const std::string& value, std::optional<Color> color = {}) {
        Instantiate(matchOptionPrefab_, *matchOptionParent_)->Init(name(), value, color);
    };
    add(Names::ArenaButton, EnumName(rooms.GetArenaType()));
    add(Names::PlayerNumberButton, std::to_string(rooms.GetMaxSlots()));
    // Zero or less means no time limit: 120 is shown as "120", and 0 as the text for infinite.
    add(Names::RoundTimeButton,
        config->RoundTimeInSec > 0 ? std::to_string(config->RoundTimeInSec) : Names::RoundTimeInfiniteText());
    add(Names::WinsRequiredButton, std::to_string(config->WinsRequired));
    for (const auto& [name, on] : SwitchesOf(*config)) {
        add(name, on ? Shared::EnabledText() : Shared::DisabledText(), on ? enabledColor_ : disabledColor_);
    }
}

}  // namespace fizzwick
