/*
 * Builds the page of quest slots from the server's quest list, and handles collecting a quest and
 * buying a slot. Both actions end in a new request whose answer goes through Fill, which throws
 * away all rows and makes them afresh, so no row outlives a reload. A row reports a collected
 * quest through the shared events, and the page reloads once the animation had its time. Buying
 * goes from a placeholder to the confirm layer, then to the server, and back through ShowUnlocked.
 */
#include "progression/quests/quests_list_view.h"

#include "backend/play_fab_manager.h"
#include "engine/animation.h"
#include "engine/host.h"
#include "framework/buttons/open_close_button.h"
#include "framework/collections/sprite_collection_database.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "framework/util/node_helpers.h"
#include "progression/quests/quest_view.h"

namespace fizzwick {
namespace {

using services::QuestListContainer;

// Fill pads the column with placeholders up to this number of rows.
constexpr int kMaxQuestSlots = 8;

int SlotPrice() {
    return PlayFabManager::Instance()->Data.PriceData.UnlockQuestSlotPrice;
}

// Input is off for the whole UI during the wait, not just for this page. A caller that awaits this
// goes on after input is back.
Routine WithoutInput(float seconds) {
    EventSystem::Current().SetEnabled(false);
    co_await Seconds(seconds);
    EventSystem::Current().SetEnabled(true);
}

}  // namespace

void QuestListItem::Describe(Fields& fields) {
    fields.Required("titleText", titleText_);
    fields.Required("descriptionText", descriptionText_);
    fields.Required("seasonRewardAmountText", seasonRewardAmountText_);
    fields.Required("progressText", progressText_);
    fields.Required("collectButton", collectButton_);
    fields.Required("progressBarHolder", progressBarHolder_);
    fields.Required("progressBarFillImage", progressBarFillImage_);
    fields.Required("starExplosion", starExplosion_);
    fields.Optional("unlockAnimationName", unlockAnimationName_);
    fields.Optional("collectAnimationName", collectAnimationName_);
}

// Progress 1 is the border: at 3/4 with progress 0.75 the bar shows, at 4/4 with progress 1 the
// collect button takes its place. The click is listened to on the row's own button and just for a
// finished quest, so pressing a running one collects nothing.
void QuestListItem::Init(const services::Quest& quest) {
    quest_ = quest;
    titleText_->SetText(QuestTitle(quest));
    descriptionText_->SetText(QuestDescription(quest));
    seasonRewardAmountText_->SetText(std::to_string(quest.seasonPoints));
    progressText_->SetText(fmt::format("{}/{}", quest.currentValue, quest.targetValue));
    progressBarFillImage_->value = quest.progress;

    const bool finished = quest.progress >= 1;
    collectButton_->SetActive(finished);
    progressBarHolder_->SetActive(!finished);
    if (finished) Listen(Get<Button>()->onClick, &QuestListItem::Collect);
}

// Once: a second click before the answer would ask for the reward again.
void QuestListItem::Collect() {
    if (std::exchange(collecting_, true)) return;
    PlayFabManager::Instance()->RedeemQuest(quest_, {this, &QuestListItem::OnRedeemed});
}

void QuestListItem::OnRedeemed(bool success) {
    // After a success the flag stays set, because the row remains clickable until the list is
    // reloaded. A failure clears it, so the player can try again.
    collecting_ = success;
    if (!success) {
        LogError("Couldn't redeem quest");
        return ToastNotificationsManager::Instance()->ShowWarning(ScriptLocalization::ToastNotifications::GenericError);
    }
    // Starts the clock without waiting for the reloaded list, whose Fill then sets the timer from
    // the real number of quests.
    QuestView::Shared()->StartCountdown();
    PlayCollectAnimation();
    Events::Instance()->FireOnCollectQuest();
}

void QuestListItem::PlayUnlockAnimation() const {
    Get<Animator>()->Play(unlockAnimationName_);
}

void QuestListItem::PlayCollectAnimation() const {
    starExplosion_->SetActive(true);
    Get<Animator>()->Play(collectAnimationName_);
}

void QuestListPlaceholder::Describe(Fields& fields) {
    fields.Required("unlockButton", unlockButton_);
    fields.Required("priceText", priceText_);
}

// The price is set before the callback is checked, so a row without a callback still shows it, but
// its button does nothing.
void QuestListPlaceholder::Init(Callback<> unlockButtonOnClickCallback) {
    priceText_->SetText(std::to_string(SlotPrice()));
    if (unlockButtonOnClickCallback.IsEmpty()) return LogError("[QuestListPlaceholder] Callback is null");
    Listen(unlockButton_->onClick, std::move(unlockButtonOnClickCallback));
}

void QuestsListView::Describe(Fields& fields) {
    fields.Required("backButton", backButton_);
    fields.Required("questListTransform", questListTransform_);
    fields.Required("starsText", starsText_);
    fields.Required("questListItem", questListItem_);
    fields.Required("questListPlaceholder", questListPlaceholder_);
    fields.Required("questListTimer", questListTimer_);
    fields.Required("confirmLayer", confirmLayer_);
    fields.Required("costsText", costsText_);
    fields.Required("currencyIcon", currencyIcon_);
    fields.Required("confirmButton", confirmButton_);
    fields.Required("cancelButton", cancelButton_);
    fields.Optional("unlockAnimationDuration", unlockAnimationDuration_);
    fields.Optional("collectAnimationDuration", collectAnimationDuration_);
}

void QuestsListView::OnEnable() {
    Listen(Events::Instance()->OnCollectQuest, [this] { StartRoutine(AfterCollecting()); });
    Listen(Events::Instance()->OnSeasonDataUpdated, &QuestsListView::ShowStars);
    Listen(confirmButton_->onClick, &QuestsListView::OnConfirmUnlockQuestSlot);
    Listen(cancelButton_->onClick, &QuestsListView::OnCancelUnlockQuestSlot);
}

void QuestsListView::onShow() {
    // The answer to the request comes later, and until then the rows of the last visit would still
    // be seen.
    questListTransform_->DestroyChildren();
    InitQuestList();
    ShowStars();
}

void QuestsListView::onHide() {
    confirmLayer_->SetActive(false);
}

// Cancel closes the confirm layer first and leaves the page on the next press. It clicks the
// matching button, so that both ways run the same handlers.
void QuestsListView::OnCancel(UiEvent&) {
    ClickBack(confirmLayer_->ActiveSelf() ? cancelButton_ : backButton_);
}

void QuestsListView::ShowStars() const {
    const std::optional<services::PlayerSeasonData>& season = PlayFabManager::Instance()->SeasonData;
    starsText_->SetText(std::to_string(season ? season->currentSeasonPoints : 0));
}

void QuestsListView::InitQuestList() {
    PlayFabManager::Instance()->GetPlayFabQuestInventory(
        {this, [this](const QuestListContainer& list) { Fill(list); }});
}

// Lays out quests, then timers, then placeholders. With three quests shown and five slots unlocked
// that makes three quest rows, two timers and three placeholders, eight in all.
Ref<QuestListItem> QuestsListView::Fill(const QuestListContainer& container) {
    Node& column = *questListTransform_;
    const int unlocked = PlayFabManager::Instance()->UnlockedQuestSlots;
    // The loops below count the children of the column, so the old rows must be gone at once. Any
    // left over would take the place of timers and placeholders.
    TransformExtensions::DestroyImmediateChildren(column);
    // The size counts quests with negative progress too, though they get no row below.
    QuestView::Shared()->SetTimerStatus(std::ssize(container.questList) >= unlocked);

    Ref<QuestListItem> newest;
    for (const services::Quest& quest : ByProgress(container.questList)) {
        if (quest.progress < 0) continue;
        const Ref<QuestListItem> row = Instantiate(questListItem_, column);
        row->Init(quest);
        // The newest quest is the last in the server's order, so it is looked up in the container
        // and not in the sorted copy. With an empty list the loop never runs, and back() is not
        // called.
        if (quest.name == container.questList.back().name) newest = row;
    }
    while (column.ChildCount() < unlocked) Instantiate(questListTimer_, column);
    while (column.ChildCount() < kMaxQuestSlots) {
        Instantiate(questListPlaceholder_, column)->Init({this, &QuestsListView::OnUnlockQuestSlotClicked});
    }
    SetNavigation();
    return newest;
}

// Needs a filled column, as it takes the first child without a check; Fill guarantees that by
// padding to eight rows. The answer may arrive when the page is hidden or an info box lies on top,
// and then the focus must stay where it is.
void QuestsListView::SetNavigation() const {
    const Ref<Button> first = questListTransform_->Child(0)->Get<Button>();
    backButton_->navigation = NavigationMode::Explicit;
    backButton_->down = backButton_->right = first;
    if (IsShown(Layer::QuestsList) && !IsShown(Layer::InfoBox)) Focus(first);
}

// Reloading destroys the rows, so it waits until the collect animation had its time.
Routine QuestsListView::AfterCollecting() {
    co_await WithoutInput(collectAnimationDuration_);
    InitQuestList();
}

void QuestsListView::OnUnlockQuestSlotClicked() {
    const SpriteCollectionDatabase& sprites = *SpriteCollectionDatabase::Instance();
    const bool onSwitch = Host::Current().GetPlatform() == Platform::Switch;
    costsText_->Compose(
        [price = SlotPrice()] { return fmt::format("{}: {}", ScriptLocalization::Abilities::Cost(), price); });
    currencyIcon_->SetSprite(onSwitch ? sprites.GetNCoinSprite() : sprites.GetSingleCoinSprite());
    // Must be read before the focus moves to the cancel button, or the way back to the row would
    // be lost.
    clickedRow_ = EventSystem::Current().Selected();
    confirmLayer_->SetActive(true);
    // Starting on cancel means that a second quick press closes the layer and buys nothing.
    Focus(cancelButton_);
}

void QuestsListView::OnCancelUnlockQuestSlot() const {
    confirmLayer_->SetActive(false);
    Focus(clickedRow_);
}

// The layer closes first, whatever follows, so the info box never opens over it. Gold equal to the
// price is enough; with less, no request is sent. After the server's answer the quests and the
// inventory are both loaded again, since a purchase changes the slots and the gold.
void QuestsListView::OnConfirmUnlockQuestSlot() {
    OnCancelUnlockQuestSlot();
    if (PlayFabManager::Instance()->Inventory.CurrencyGold < SlotPrice()) {
        return InfoBoxManager::Instance()->ShowGeneric(ScriptLocalization::Shared::ErrorText,
                                                       ScriptLocalization::InfoBox::InsufficientFundsText);
    }
    const auto refill = [this](const QuestListContainer& list) { StartRoutine(ShowUnlocked(list)); };
    const auto answered = [this, refill](bool unlocked) {
        if (!unlocked) {
            ToastNotificationsManager::Instance()->ShowWarning(ScriptLocalization::ToastNotifications::GenericError);
        }
        PlayFabManager::Instance()->GetPlayFabQuestInventory({this, refill});
        PlayFabManager::Instance()->GetPlayerInventory();
    };
    PlayFabManager::Instance()->UnlockQuestSlot({this, answered});
}

// Takes the container by value, because the routine can outlast the answer that its caller holds
// by reference.
Routine QuestsListView::ShowUnlocked(QuestListContainer container) {
    const Ref<QuestListItem> newest = Fill(container);
    if (!newest) co_return;
    newest->PlayUnlockAnimation();
    co_await WithoutInput(unlockAnimationDuration_);
}

}  // namespace fizzwick
