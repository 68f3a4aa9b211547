/*
 * Lets the player set up a custom match, then creates it or changes the one whose room they are
 * in. Choices are written to currentPreset_ as they are made, except online or offline, which is
 * offlineMatch_. FillMenus() goes the other way, from the preset to the widgets, on each showing
 * and whenever an arena is picked. The create button hands both to the config, then goes on by
 * where the player is: in a party room, in another room or in none.
 */
#include "multiplayer/custom/custom_create_view.h"

#include <numeric>

#include "backend/play_fab_manager.h"
#include "framework/buttons/open_close_button.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "framework/widgets/option_selector.h"
#include "match/session/local_runtime_player_manager.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/chat/photon_chat_manager.h"
#include "multiplayer/social/party/friend_invite_handler.h"

namespace fizzwick {
namespace {

namespace Shared = ScriptLocalization::Shared;

constexpr int kLeastWinsOffered = 10;

// OneTo(4) gives 1, 2, 3, 4; zero or less gives an empty list.
std::vector<int> OneTo(int last) {
    std::vector<int> numbers(std::max(last, 0));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

std::string RoundTimeText(int seconds) {
    namespace Texts = ScriptLocalization::Menu_CustomCreate;
    return seconds == 0 ? Texts::RoundTimeInfiniteText() : Texts::RoundTimeSecondsText("{SECONDS}", seconds);
}

// An option that is no number is logged and leaves the value as it was.
void ReadNumber(const OptionSelector& selector, std::string_view nameInLog, int& value) {
    const std::optional<int> number = ParseNumber<int>(selector.CurrentValue());
    if (!number) LogError("[CUSTOM SELECT] Invalid option for {}: {}", nameInLog, selector.CurrentValue());
    value = number.value_or(value);
}

/// Neither a party nor those at this device can be sent away.
int LeastPlayerCount() {
    return FriendInviteHandler::IsInPartyRoom()
               ? RoomPlayerCount()
               : static_cast<int>(LocalRuntimePlayerManager::Instance()->Players.size());
}

}  // namespace

void CustomCreateView::Describe(Fields& fields) {
    fields.Required("simpleMenu", simpleMenu_);
    fields.Required("advancedMenu", advancedMenu_);
    fields.Required("firstSelectedSimpleMenu", firstSelectedSimpleMenu_);
    fields.Required("firstSelectedAdvancedMenu", firstSelectedAdvancedMenu_);
    fields.Required("playerCountSelector", playerCountSelector_);
    fields.Required("winsRequiredSelector", winsRequiredSelector_);
    fields.Required("onlineSelector", onlineSelector_);
    fields.Required("roundTimeSelector", roundTimeSelector_);
    fields.Required("powerUpSelector", powerUpSelector_);
    fields.Required("AbilityOnButton", abilityOnButton_);
    fields.Required("AbilityOffButton", abilityOffButton_);
    fields.Required("abilityOnMark", abilityOnMark_);
    fields.Required("abilityOffMark", abilityOffMark_);
    // Each rule holds its field name, its toggle and a pointer to its member of the preset.
    // Describing, listening and filling all loop over rules_, so a new rule needs only an entry
    // there.
    for (Rule& rule : rules_) fields.Required(rule.field, rule.toggle);
    fields.Required("backButton", backButton_);
    fields.Required("createArenaButton", createArenaButton_);
    fields.Required("advancedSetupButton", advancedSetupButton_);
    fields.Required("acceptButton", acceptButton_);
}

void CustomCreateView::OnEnable() {
    Listen(backButton_->onClick, &CustomCreateView::Back);
    Listen(createArenaButton_->onClick, &CustomCreateView::OnCreateArenaButtonClicked);
    Listen(advancedSetupButton_->onClick, [this] { OpenMenu(true); });
    Listen(acceptButton_->onClick, [this] { OpenMenu(false); });
    Listen(Events::Instance()->OnArenaTypeSelected, [this](const MapPreset& preset) {
        // The arena's preset replaces the whole current one, so wins, round time, power-ups and
        // rules chosen before give way to the arena's own, and the widgets must be filled anew.
        currentPreset_ = preset;
        FillMenus();
    });
    ListenToOptions();
}

void CustomCreateView::ListenToOptions() {
    Listen(playerCountSelector_->OnOptionChanged, &CustomCreateView::OnPlayerCountChanged);
    Listen(winsRequiredSelector_->OnOptionChanged,
           [this] { ReadNumber(*winsRequiredSelector_, "wins required", currentPreset_.WinsRequired); });
    // The selector's value is the number of seconds, not the name shown for it, so it can be
    // parsed.
    Listen(roundTimeSelector_->OnOptionChanged,
           [this] { ReadNumber(*roundTimeSelector_, "round time", currentPreset_.RoundTime); });
    Listen(onlineSelector_->OnOptionChanged,
           [this] { offlineMatch_ = onlineSelector_->CurrentValue() == Shared::NoText(); });
    Listen(powerUpSelector_->OnPowerUpStateChanged, [this] {
        currentPreset_.EnableBombCapacity = powerUpSelector_->EnableBombCapacity();
        currentPreset_.EnableBombRange = powerUpSelector_->EnableBombRange();
        currentPreset_.EnableSpeed = powerUpSelector_->EnableSpeed();
    });
    Listen(abilityOnButton_->onClick, [this] { SetAbilityButtons(true); });
    Listen(abilityOffButton_->onClick, [this] { SetAbilityButtons(false); });
    for (const Rule& rule : rules_) {
        // The handler keeps a reference to the element of rules_, not a copy, so the elements must
        // stay where they are while it listens.
        Listen(rule.toggle->OnOptionChanged, [this, &rule] { currentPreset_.*rule.value = rule.toggle->IsOn(); });
    }
}

void CustomCreateView::OnStart() {
    // Without a default the preset keeps the values it was made with.
    if (const MapPreset* preset = Config::Instance()->GetDefaultMapPreset()) currentPreset_ = *preset;
}

void CustomCreateView::onShow() {
    // Each showing begins in the simple menu, even if the view was left from the advanced one. The
    // preset is kept, so earlier choices are filled in again.
    OpenMenu(false);
    FillMenus();
}

void CustomCreateView::OnCancel(UiEvent& event) {
    if (!event.used) ClickBack(backButton_);
}

void CustomCreateView::OpenMenu(bool advanced) {
    simpleMenu_->SetActive(!advanced);
    advancedMenu_->SetActive(advanced);
    // After the switch, so that the focus goes to a widget of the menu that is now active.
    Focus(advanced ? firstSelectedAdvancedMenu_ : firstSelectedSimpleMenu_);
}

void CustomCreateView::FillMenus() {
    FillSimpleMenu();
    FillAdvancedMenu();
}

void CustomCreateView::FillSimpleMenu() {
    for (const Ref<CustomArenaButton>& arena : simpleMenu_->FindAllInChildren<CustomArenaButton>(Among::All)) {
        arena->MarkIfChosen(currentPreset_);
    }
    playerCountSelector_->Init(OneTo(currentPreset_.MaxPlayerCount), currentPreset_.PlayerCount);
    // With a map for 4 players, 1 to 10 wins are offered; with one for 12, 1 to 12.
    winsRequiredSelector_->Init(OneTo(std::max(kLeastWinsOffered, currentPreset_.MaxPlayerCount)),
                                currentPreset_.WinsRequired);
    // Decided anew on every fill: in offline mode No is the only answer, otherwise Yes comes first
    // and is selected. An earlier No is therefore lost when another arena is picked.
    offlineMatch_ = PlayFabManager::Instance()->IsOfflineMode;
    const auto answers =
        offlineMatch_ ? std::vector{Shared::NoText()} : std::vector{Shared::YesText(), Shared::NoText()};
    onlineSelector_->Init(answers, answers.front());
}

void CustomCreateView::FillAdvancedMenu() {
    const std::vector<int> times{0, 30, 60, 90, 120};
    std::vector<std::string> names;
    // Names and times match by position, so the names are made from the times: 0 becomes the text
    // for no limit, 30 the text for thirty seconds.
    std::ranges::transform(times, std::back_inserter(names), RoundTimeText);
    roundTimeSelector_->Init(times, currentPreset_.RoundTime, names);
    powerUpSelector_->SetStates(currentPreset_.EnableBombCapacity, currentPreset_.EnableBombRange,
                                currentPreset_.EnableSpeed);
    SetAbilityButtons(currentPreset_.EnableAbilities);
    for (const Rule& rule : rules_) rule.toggle->SetOn(currentPreset_.*rule.value);
}

// The one in force cannot be pressed, and stands out.
void CustomCreateView::SetAbilityButtons(bool enabled) {
    currentPreset_.EnableAbilities = enabled;
    abilityOnButton_->SetInteractable(!enabled);
    abilityOffButton_->SetInteractable(enabled);
    abilityOnMark_->SetActive(enabled);
    abilityOffMark_->SetActive(!enabled);
}

void CustomCreateView::OnPlayerCountChanged() {
    // Starts from the count in force, so an unreadable option changes nothing.
    int count = currentPreset_.PlayerCount;
    ReadNumber(*playerCountSelector_, "player count", count);
    // In a party room of three, choosing 2 brings the warning and puts the selector back; 3 or
    // more is taken. Outside a party only the players at this device count, as others can be sent
    // away.
    if (count >= LeastPlayerCount()) {
        currentPreset_.PlayerCount = count;
    } else {
        ToastNotificationsManager::Instance()->ShowWarning(ScriptLocalization::ToastNotifications::TooLowPlayerCount);
        playerCountSelector_->SetCurrentValue(currentPreset_.PlayerCount);
    }
}

void CustomCreateView::OnCreateArenaButtonClicked() {
    Events::Instance()->SetGameplayStatus(GameplayStatus::Custom);
    // Must come before the branches: UpdateRoom() works out from the config how many players are
    // too many.
    Config::Instance()->SetRuntimeConfig(GameMode::Custom, currentPreset_, offlineMatch_);
    HideLayer(Layer::CustomCreate, 0);
    // Asked before InRoom(), or a party room would be treated as the custom match's room, and its
    // members could be sent away.
    if (FriendInviteHandler::IsInPartyRoom()) {
        RoomManager::Instance()->UpdateRuntimeConfig();
        ShowLayer(Layer::Main, 0);
    } else if (Realtime().InRoom()) {
        UpdateRoom();
    } else {
        ShowLayer(Layer::Lobby, 0);
    }
}

void CustomCreateView::UpdateRoom() const {
    // A match turned offline needs none of the rest: nobody is sent a message and the room's
    // config stays as it is.
    if (offlineMatch_) return Events::Instance()->FireOnCustomMatchSetToOffline();
    const std::vector<std::string> others = OtherUserIds();
    // With 5 in the room and a new count of 3, the surplus is 2 and the first two of the four
    // others are told to go. Zero or less tells nobody. As the count is at least 1, the surplus
    // never exceeds the others, and the index stays in range.
    const int surplus = RoomPlayerCount() - Config::Instance()->CurrentPlayerCount;
    for (int i = 0; i < surplus; ++i) {
        PhotonChatManager::Instance()->SendPrivateMessage(others[i], MessageType::KickedFromCustomRoom, {});
    }
    RoomManager::Instance()->UpdateRuntimeConfig();
}

// In a custom room, the lobby is still there underneath.
void CustomCreateView::Back() {
    HideLayer(Layer::CustomCreate, 0);
    // The main menu is needed only where no lobby lies below: outside any room, or in a party
    // room.
    if (!Realtime().InRoom() || FriendInviteHandler::IsInPartyRoom()) ShowLayer(Layer::Main, 0);
}

}  // namespace fizzwick
