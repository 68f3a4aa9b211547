/*
 * Shows the player's quests as rows and handles collecting and rerolling them. DisplayQuestList
 * asks the backend, and Build replaces the rows with the answer, up to kSlots of them, with a
 * timer row if a slot is free. RedeemQuest removes its row without waiting for the backend and
 * reloads the list if the backend refuses. QuestComponent draws a single row and keeps its quest,
 * so the texts can be redrawn when the language changes.
 */
#include "progression/quests/quest_card.h"

#include "backend/play_fab_manager.h"
#include "engine/localization.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "framework/util/node_helpers.h"
#include "progression/quests/quest_view.h"
#include "progression/results/xp_bonus.h"

namespace fizzwick {
namespace {

constexpr size_t kSlots = 3;

}  // namespace

void QuestComponent::Describe(Fields& fields) {
    fields.Required("titleText", titleText_);
    fields.Optional("descriptionText", descriptionText_);
    fields.Required("rewardAmountText", rewardAmountText_);
    fields.Required("fillImageProgressBar", fillImageProgressBar_);
    fields.Required("fillImageIcon", fillImageIcon_);
    fields.Required("imageGlow", imageGlow_);
    fields.Required("redeemButton", redeemButton);
    fields.Optional("rerollButton", rerollButton);
}

void QuestComponent::OnStart() {
    Listen(Localization::Current().OnLocalizeEvent, &QuestComponent::ShowTexts);
}

void QuestComponent::SetQuest(services::Quest quest) {
    quest_ = std::move(quest);
    ShowTexts();
    rewardAmountText_->SetText(std::to_string(quest_.seasonPoints));
    // One clamped value drives the bar, the icon and the glow's opacity: a progress of 1.4 shows
    // as 1. Whether the quest can be collected depends on completed alone.
    fillImageProgressBar_->value = fillImageIcon_->fill = imageGlow_->color.a = Clamp01(quest_.progress);
    fillImageProgressBar_->GetNode().Parent()->SetActive(!quest_.completed);
    redeemButton->SetActive(quest_.completed);
}

void QuestComponent::ShowTexts() {
    // A language change can reach a row that has not been given its quest yet.
    if (quest_.name.empty()) return;
    titleText_->SetText(QuestTitle(quest_));
    if (descriptionText_) descriptionText_->SetText(QuestDescription(quest_));
}

void QuestHandlerComponent::Describe(Fields& fields) {
    fields.Required("buttonPrefab", buttonPrefab_);
    fields.Required("timerPrefab", timerPrefab_);
    fields.Action("DisplayQuestList", &QuestHandlerComponent::DisplayQuestList);
    fields.Action("UpdateQuestInventory", &QuestHandlerComponent::UpdateQuestInventory);
}

void QuestHandlerComponent::OnCreate() {
    // The base class has its own work to do on creation, so an override has to call it.
    SceneSingleton::OnCreate();
    Listen(Events::Instance()->OnQuestRerolled, &QuestHandlerComponent::DisplayQuestList);
}

// The old rows stay until the answer is here, so that the card does not fold up each time the menu opens.
void QuestHandlerComponent::DisplayQuestList() {
    PlayFabManager::Instance()->GetPlayFabQuestInventory({this, &QuestHandlerComponent::Build});
}

void QuestHandlerComponent::Build(const services::QuestListContainer& container) {
    std::vector<services::Quest> quests = ByProgress(container.questList);
    // Counts the quests before the list is cut. Five quests report full slots; two report a free
    // one.
    QuestView::Shared()->SetTimerStatus(quests.size() >= kSlots);
    rerollsLeft_ = container.rerollsLeft;
    // The panel has three slots; the quests that come further down wait for one to come free.
    quests.resize(std::min(quests.size(), kSlots));

    TransformExtensions::DestroyImmediateChildren(GetNode());
    for (const services::Quest& quest : quests) {
        const Ref<QuestComponent> button = Instantiate(buttonPrefab_, GetNode());
        button->SetQuest(quest);
        // The row is captured by its Ref, not by the loop variable, which is gone by the time of a
        // click.
        Listen(button->redeemButton->onClick, [this, button] { RedeemQuest(*button); });
        if (button->rerollButton) Listen(button->rerollButton->onClick, [this, button] { RerollQuest(*button); });
    }
    if (quests.size() < kSlots) Instantiate(timerPrefab_, GetNode());
}

void QuestHandlerComponent::RedeemQuest(QuestComponent& button) {
    const auto answered = [this](bool redeemed) {
        // Success needs nothing more, as the row was removed at the click.
        if (redeemed) return;
        // The quest is still there to collect, which without a word would look like a button that does nothing.
        ToastNotificationsManager::Instance()->ShowWarning(ScriptLocalization::ToastNotifications::GenericError);
        DisplayQuestList();
    };
    PlayFabManager::Instance()->RedeemQuest(button.GetQuest(), {this, answered});
    IconCollectionManager& icons = *IconCollectionManager::Instance();
    icons.CollectIcons(button.redeemButton->GetWidget(), *icons.mainMenuSPTarget, Boosted(IconKind::SP),
                       button.GetQuest().seasonPoints / 2);
    // Must run while the row still exists, since the neighbours are looked up from its button.
    SelectAnotherQuestButton(button);
    // The row is gone at once, and the parameter must not be used below this line.
    button.GetNode().DestroyNow();
    // One timer row serves all free slots. Collecting the first of three quests adds it and starts
    // the countdown; collecting the second finds it here and stops.
    if (GetNode().FindInChildren<QuestTimerComponent>(Among::All)) return;
    QuestView::Shared()->StartCountdown();
    Instantiate(timerPrefab_, GetNode());
}

void QuestHandlerComponent::SelectAnotherQuestButton(const QuestComponent& button) const {
    const Ref<Selectable> below = button.redeemButton->FindNeighbour(MoveDirection::Down);
    // The neighbour below may belong to something other than a quest row, in which case the
    // selection moves up instead.
    const bool belowIsQuest = below && below->GetNode().FindInParents<QuestComponent>();
    EventSystem::Current().Select(belowIsQuest ? below : button.redeemButton->FindNeighbour(MoveDirection::Up));
}

void QuestHandlerComponent::RerollQuest(QuestComponent& button) const {
    // The count comes from the last list Build received and is not lowered here. The
    // OnQuestRerolled event reloads the list, and the count with it.
    if (rerollsLeft_ <= 0) return;
    PlayFabManager::Instance()->RerollQuest(button.GetQuest().name);
    button.GetNode().Destroy();
}

void QuestHandlerComponent::UpdateQuestInventory() {
    PlayFabManager::Instance()->UpdateQuestInventory();
}

}  // namespace fizzwick
