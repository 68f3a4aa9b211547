/*
 * Keeps the table of which pad sits in which slot, and brings podiums, player records and pad
 * widgets in line with it. Pads enter and leave through Update, which polls their buttons, and
 * through OnDevicesChanged, which compares the table with what is attached. Both end up in Seat
 * and Unseat, which change the table first and then call SetPlayMode to pass the result on. Slot 0
 * is the main player's and has no podium here, so podium and drag arrays are indexed by slot - 1.
 */
#include "frontend/menu/local_multi_player_component.h"

#include "framework/framework.h"
#include "framework/input/player_action_manager.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "framework/widgets/player_menu_drag.h"
#include "match/input/local_multiplayer/controller.h"
#include "match/input/local_multiplayer/local_player_components.h"
#include "match/session/local_runtime_player_manager.h"
#include "match/session/session_runner.h"
#include "multiplayer/social/party/friend_invite_handler.h"
#include "multiplayer/social/party/friend_invite_view.h"

namespace fizzwick {
namespace {

using enum PadControl;

/// Of several that go down in one frame, the first counts.
constexpr std::array kButtons = {Action1, Action2, Action4, LeftBumper, LeftTrigger, RightBumper, RightTrigger};

// Compares pointers only and never reads the device, so it can be asked about a pad that has been
// detached.
bool IsAttached(const InputDevice* device) {
    return std::ranges::count(InputDevices::Current().Attached(), device) > 0;
}

}  // namespace

void LocalMultiPlayerComponent::Describe(Fields& fields) {
    fields.Required("friendInviteView", friendInviteView_);
    fields.Required("playerMenuDrags", playerMenuDrags_);
    fields.Required("controllerTemplate", controllerTemplate_);
    fields.Required("controllerParent", controllerParent_);
}

bool LocalMultiPlayerComponent::AllPlayersReady() const {
    // Starts at 1 because slot 0 has no ready mark to give.
    for (int slot = 1; slot < kSlots; ++slot) {
        if (current_[slot] && !ready_[slot]) return false;
    }
    return true;
}

bool LocalMultiPlayerComponent::LocalMultiPlayerActive() const {
    // True from two seated pads on. With one seated, three of the four entries are null and 3 < 3
    // fails; with two, 2 < 3 holds.
    return std::ranges::count(current_, nullptr) < kSlots - 1;
}

void LocalMultiPlayerComponent::RemovePlayer(int slot) {
    // Slot 0 is refused too: the main player leaves only when the pad is detached.
    if (slot < 1 || slot >= kSlots || !current_[slot]) return;
    // Forgotten before the seat is cleared, or the next change of devices would seat the pad
    // again. It can still join anew with Action1.
    saved_[slot] = nullptr;
    Unseat(slot);
}

void LocalMultiPlayerComponent::OnCreate() {
    Listen(friendInviteView_->OnLocalPlayerCancelled, &LocalMultiPlayerComponent::RemovePlayer);
    Listen(InputDevices::Current().OnDeviceAttached, &LocalMultiPlayerComponent::OnDevicesChanged);
    Listen(InputDevices::Current().OnDeviceDetached, &LocalMultiPlayerComponent::OnDevicesChanged);
}

void LocalMultiPlayerComponent::OnEnable() {
    // Ready marks do not outlast a visit to the menu: whoever is still seated has to confirm
    // again.
    for (int slot = 1; slot < kSlots; ++slot) {
        if (current_[slot]) SetReady(slot, false);
    }
    // Catches up on pads that came or went during a match, when the handler returned early because
    // this was disabled.
    OnDevicesChanged();
}

void LocalMultiPlayerComponent::OnDisable() {
    if (const auto actions = PlayerActionManager::Existing()) actions->MainDevice = nullptr;
}

void LocalMultiPlayerComponent::Update() {
    // Another pad's press is a wish to join, and must not also press Play.
    PlayerActionManager::Instance()->MainDevice = current_[0];
    // In ranked play no further pad can join or act, but the main device above is still set.
    if (Events::Instance()->GetGameplayStatus() == GameplayStatus::Ranked) return;
    for (InputDevice* device : InputDevices::Current().Attached()) {
        const auto pressed = std::ranges::find_if(kButtons, std::bind_front(&InputDevice::WasPressed, device));
        if (device != current_[0] && pressed != kButtons.end()) OnButton(*device, *pressed);
    }
}

void LocalMultiPlayerComponent::OnDevicesChanged() {
    // In a match everybody keeps their robot: a pad that is pulled out stands still until it is back.
    if (SessionRunner::Default() && !IsActiveAndEnabled()) return;

    const bool lostMainPlayer = current_[0] && !IsAttached(current_[0]);
    // Without the main player the whole party breaks up. As nobody is remembered, the first
    // attached pad then takes slot 0 and the others have to press Action1 again.
    if (lostMainPlayer) saved_ = {};
    // Downwards, so that slot 0 goes last: until then, the list that SetPlayMode passes on still
    // begins with the main pad.
    for (int slot = kSlots - 1; slot >= 0; --slot) {
        if (current_[slot] && (lostMainPlayer || !IsAttached(current_[slot]))) Unseat(slot);
    }
    for (InputDevice* device : InputDevices::Current().Attached()) {
        // Only outside a room with others, where no pad may join.
        const bool returns = std::ranges::count(saved_, device) > 0 && FriendInviteHandler::PlayerIsAlone();
        // An empty slot 0 takes any pad without a press. Once it is filled, only a remembered pad
        // comes back by itself.
        if (SlotOf(device) < 0 && (!current_[0] || returns)) Seat(*device);
    }
    ShowControllers();
}

void LocalMultiPlayerComponent::OnButton(InputDevice& device, PadControl button) {
    if (!FriendInviteHandler::PlayerIsAlone()) {
        return ToastNotificationsManager::Instance()->ShowWarning(
            ScriptLocalization::ToastNotifications::LeaveLobbyForLocalGame);
    }
    // Slot 0 cannot turn up here, since Update skips its pad. From here on a slot is either -1 or
    // has a podium.
    const int slot = SlotOf(&device);
    if (slot < 0) {
        if (button == Action1) Seat(device);
    } else if (button == Action1 || (button == Action2 && ready_[slot])) {
        SetReady(slot, !ready_[slot]);
    } else if (button == Action2) {
        RemovePlayer(slot);
    } else if (button == Action4) {
        // By the seat's own index, under which its record is kept: counted among the seats taken, a pad behind an
        // empty seat would change another player's record, or one that does not exist.
        friendInviteView_->ReGenerateBotAtSlot(slot - 1, slot);
        LocalRuntimePlayerManager::Instance()->UpdatePhotonPlayerCustomProperties();
    } else if (!ready_[slot]) {
        const bool left = button == LeftBumper || button == LeftTrigger;
        PodiumOf(slot).AbilityLayer->Get<LocalPlayerAbilityComponent>()->ChangeAbility(left ? 1 : 2, slot);
    }
}

InviteSlot& LocalMultiPlayerComponent::PodiumOf(int slot) const {
    return friendInviteView_->inviteSlots.at(slot - 1);
}

// Gives -1 for a pad without a seat. The device must not be null, which would match the first
// empty slot.
int LocalMultiPlayerComponent::SlotOf(const InputDevice* device) const {
    const auto found = std::ranges::find(current_, device);
    return found == current_.end() ? -1 : static_cast<int>(found - current_.begin());
}

// Prefers the pad's former seat, otherwise the lowest free one, or -1. With slots 1 and 3 free, a
// pad remembered in 3 gets 3 at once; an unknown pad passes 3, then 1, and gets 1. While slot 0 is
// empty it wins over any remembered seat. A slot whose podium is taken, even without a pad, is
// passed over.
int LocalMultiPlayerComponent::CheckForFreeSpot(const InputDevice* device) const {
    int firstFree = -1;
    for (int slot = kSlots - 1; slot >= 0; --slot) {
        if (current_[slot] || (slot > 0 && !PodiumOf(slot).IsFree())) continue;
        if (saved_[slot] == device && current_[0]) return slot;
        firstFree = slot;
    }
    return firstFree;
}

void LocalMultiPlayerComponent::Seat(InputDevice& device) {
    const int slot = CheckForFreeSpot(&device);
    if (slot < 0) return;
    LogInfo("SetPlayMode: New Player Index: {}", slot);
    // A pad is remembered in one slot at most. Taking this seat also ends the claim of whichever
    // pad was remembered here before.
    std::ranges::replace(saved_, &device, nullptr);
    current_[slot] = saved_[slot] = &device;
    if (slot > 0) {
        playerMenuDrags_[slot - 1]->inputDevice = &device;
        LocalRuntimePlayerManager::Instance()->AddPlayer(slot);
        friendInviteView_->GenerateBotAtSlot(slot - 1);
    }
    SetPlayMode();
}

// Leaves saved_ alone, so an unplugged pad can return to its seat. A caller that wants it gone for
// good clears saved_ first.
void LocalMultiPlayerComponent::Unseat(int slot) {
    current_[slot] = nullptr;
    ready_[slot] = false;
    if (slot > 0) {
        playerMenuDrags_[slot - 1]->inputDevice = nullptr;
        LocalRuntimePlayerManager::Instance()->Players.erase(slot);
        friendInviteView_->RemoveBotFromSlot(slot - 1);
    }
    SetPlayMode();
}

// For slots from 1 up, because it reaches for the podium.
void LocalMultiPlayerComponent::SetReady(int slot, bool ready) {
    ready_[slot] = ready;
    PodiumOf(slot).ReadyLayer->Get<LocalPlayerReadyComponent>()->SetReadyStatus(ready);
    PodiumOf(slot).SetCheckmarkState(ready);
    ShowControllers();
}

void LocalMultiPlayerComponent::SetPlayMode() {
    if (LocalMultiPlayerActive()) {
        // The gaps are closed, so a position in this list is not a slot: with slots 0 and 2 taken,
        // the pad of slot 2 comes second.
        std::vector<InputDevice*> seated(current_.begin(), current_.end());
        std::erase(seated, nullptr);
        PlayerActionManager::Instance()->Initialize(seated);
    } else {
        PlayerActionManager::Instance()->DeInitialize();
    }
    LocalRuntimePlayerManager::Instance()->UpdatePhotonPlayerCustomProperties();
    friendInviteView_->layer->SetActive(IsAlone());
    friendInviteView_->SetPlayerVisibilities();
    ShowControllers();
}

// Builds the row of pads anew from the table, so it has to run after current_ and ready_ have
// changed. Attached pads without a seat get a widget as well, with slot -1.
void LocalMultiPlayerComponent::ShowControllers() {
    for (const Ref<Node>& widget : controllerParent_->Children()) widget->DestroyNow();
    for (InputDevice* device : InputDevices::Current().Attached()) {
        Controller& widget = *Instantiate(controllerTemplate_, *controllerParent_);
        const int slot = SlotOf(device);
        widget.InputDevice = device;
        widget.GoToSlot(slot);
        // The test for slot > 0 also keeps -1 from being used as an index.
        widget.SetSlotStatus(slot > 0 && ready_[slot]);
    }
}

}  // namespace fizzwick
