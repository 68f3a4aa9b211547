/*
 * Runs the opening of a loot box from the first click to the last card. The box's clip drives it:
 * its start event sends the request to the backend, and its end event sets openAnimationDone_. The
 * answer arrives on its own time in DisplayLootboxContent, which starts DealCards; that routine
 * waits for the animation and then shows the cards one by one. isOpen_ keeps late events from
 * acting on a hidden screen, and testContent_ takes the place of the backend's answer when it is
 * set.
 */
#include "progression/loot/loot_view.h"

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/play_fab_manager.h"
#include "engine/animation.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "multiplayer/social/notifications/notification_manager.h"
#include "progression/loot/loot_card.h"
#include "progression/robot/character_creator.h"

namespace fizzwick {
namespace {

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
    return std::ranges::any_of(parts, [text](std::string_view part) { return Contains(text, part); });
}

void BadgeNewItems(const std::vector<DropItem>& items) {
    for (const DropItem& item : items) {
        // Goes by the text of the name, as a DropItem carries no item class. Currencies, boosts
        // and boxes are not meant to get a badge.
        if (!LootView::IsBodypart(item.name) && !LootView::IsColor(item.name)) continue;
        NotificationManager::Instance()->AddNotificationOfItem(NotificationType::Item, item.name);
    }
}

}  // namespace

void LootViewAnimationEvents::Describe(Fields& fields) {
    fields.Needs<Animator>();
    fields.Action("FireOnLootBoxOpenStarted", [this] { OnLootBoxOpenStarted.Raise(); });
    fields.Action("FireLootBoxOpenDone", [this] { OnLootBoxOpenDone.Raise(); });
}

void LootView::Describe(Fields& fields) {
    fields.Required("box", box_);
    fields.Required("openButton", openButton_);
    fields.Required("nextButton", nextButton_);
    fields.Required("collectButton", collectButton_);
    fields.Required("rankCollectButton", rankCollectButton_);
    fields.Required("tapToText", tapToText_);
    fields.Required("cardContainer", cardContainer_);
    fields.Required("cardTemplate", cardTemplate_);
    fields.Required("rankDisplay", rankDisplay_);
    fields.Optional("ranklootboxIDContains", ranklootboxIDContains_);
    fields.Action("Back", &LootView::Back);
    fields.Action("TestLootbox", &LootView::TestLootbox);
    fields.Action("GetSeasonBoosterInLootbox", &LootView::GetSeasonBoosterInLootbox);
}

void LootView::OnEnable() {
    Listen(box_->OnLootBoxOpenStarted, &LootView::OnOpenStarted);
    Listen(box_->OnLootBoxOpenDone, &LootView::OnOpenDone);
    Listen(openButton_->onClick, &LootView::OnOpenButton);
    // Only raises a flag, which ShowCard waits for.
    Listen(nextButton_->onClick, [this] { nextCard_ = true; });
}

void LootView::onShow() {
    isOpen_ = true;
    // A deal still running from an earlier show would go on adding cards, so it is stopped before
    // the container is emptied.
    StopAllRoutines();
    cardContainer_->DestroyChildren();
    // Cleared along with the nodes, since PushPileBack walks this list and would otherwise reach
    // destroyed cards.
    cards_.clear();
    box_->Get<Animator>()->Restart();
    UIManager& ui = *UIManager::Instance();
    if (ui.ActiveEnvironment != GameEnvironment::LootBox) ui.Switch(GameEnvironment::LootBox, 0);

    for (const Ref<Button>& button : {nextButton_, collectButton_, rankCollectButton_}) button->SetActive(false);
    openButton_->SetActive(true);
    rankDisplay_->SetActive(isSeasonReward);
    tapToText_->SetTerm("Menu/LootView/OpenText");
    Focus(openButton_);
}

void LootView::onHide() {
    // openAnimationDone_ must not survive into the next show, or its cards would be dealt before
    // the box has opened.
    isOpen_ = isSeasonReward = openAnimationDone_ = false;
    testContent_.reset();
}

void LootView::Back() {
    ShowLayer(Layer::Main, 0);
    HideLayer(Layer::LootView, 0);
    UIManager::Instance()->Switch(GameEnvironment::PlayerMenu, 0);
}

// Sends no request itself; that waits for the clip's start event in OnOpenStarted.
void LootView::OnOpenButton() {
    AnalyticsEventManager::Instance()->SendEvent(OpenLootBoxEvent());
    openButton_->SetActive(false);
}

void LootView::OnOpenStarted() {
    LogInfo("[Lootbox] OpenLootboxStarted triggered... (LootView)");
    // Made-up content needs no backend, so no box of the player's is used up.
    if (!isOpen_ || testContent_) return;
    // A box that cannot be opened leaves nothing to show here: the menu shows what is left.
    const auto leave = [this] {
        // The failure may arrive after the player has left, and going back then would pull them
        // out of another screen.
        if (isOpen_) Back();
    };
    PlayFabManager::Instance()->OpenLootBox({this, &LootView::DisplayLootboxContent}, {this, leave},
                                            isSeasonReward ? ranklootboxIDContains_ : "");
}

void LootView::OnOpenDone() {
    if (!isOpen_) return;
    tapToText_->SetTerm("Menu/LootView/CollectText");
    // Test content enters here, at the end of the clip, and takes the same path as a real answer.
    if (testContent_) DisplayLootboxContent(*testContent_);
    openAnimationDone_ = true;
}

void LootView::DisplayLootboxContent(const services::LootboxContent& content) {
    LogInfo("[Lootbox] Item: {}, guaranteed: {}", content.Item, fmt::to_string(fmt::join(content.guaranteed, ", ")));
    if (content.Item.empty()) LogError("lootbox item is null");
    // At most one deal runs at a time; a newer answer replaces it.
    StopAllRoutines();
    StartRoutine(DealCards(CompileLootContent(content), content.DidRankUp));
}

// The items are taken by value because the routine outlives the call that started it.
Routine LootView::DealCards(std::vector<DropItem> items, bool didRankUp) {
    // First, as the items are the player's even if the screen is left early.
    BadgeNewItems(items);
    // Covers both orders: an answer that comes early waits here, and one that comes after the
    // clip's end goes straight on.
    co_await Until([this] { return openAnimationDone_; });

    for (const DropItem& item : items) {
        const Ref<LootCard> card = cards_.emplace_back(Instantiate(cardTemplate_, *cardContainer_));
        card->SetLootCard(item);
        co_await ShowCard(card);
        // Leaves out the card just shown, whose fade has only begun. The first card moves none,
        // the third moves the two before it.
        PushPileBack(cards_.size() - 1);
    }
    if (items.empty()) co_return;

    const Ref<Button> collect = didRankUp ? rankCollectButton_ : collectButton_;
    collect->SetActive(true);
    collect->Click();
}

Routine LootView::ShowCard(Ref<LootCard> card) {
    const Ref<Animator> animator = card->Get<Animator>();
    // Cleared for each card, so that the click for the previous one does not skip this one.
    nextCard_ = false;
    nextButton_->SetActive(true);
    Focus(nextButton_);
    // A click made before the card reaches "CardIdle" is remembered and takes effect once it gets
    // there.
    co_await Until([this, animator] { return nextCard_ && animator->IsInState("CardIdle"); });
    nextButton_->SetActive(false);
    animator->Play("CardFadeOut");
}

void LootView::PushPileBack(size_t count) const {
    for (const Ref<LootCard>& card : std::span(cards_).first(count)) {
        Node& node = card->GetNode();
        card->Get<Animator>()->SetEnabled(false);
        // Each push adds 0.1 along the card's own forward axis, so with three cards the first is
        // pushed twice.
        TweenLocalPosition(node, node.LocalPosition() + node.LocalRotation() * kForward * 0.1f, 0.5f);
    }
}

// The content is set before the layer is shown, as OnOpenStarted and OnOpenDone look for it.
// onHide clears it, so it lasts for one showing.
void LootView::ShowTestContent(std::string lastItem) {
    testContent_.emplace();
    testContent_->Item = "Gold_1";
    testContent_->guaranteed = {"Gold_1", "Core_5", std::move(lastItem)};
    HideLayer(Layer::Main);
    ShowLayer(Layer::LootView);
    UIManager::Instance()->Switch(GameEnvironment::LootBox);
}

bool LootView::IsCore(std::string_view id) {
    return ContainsAny(ToLower(id), {"core", "disk", "au"});
}

// Matches anywhere in the lowered id: "Gold_1" becomes "gold_1" and counts as a coin through "go".
bool LootView::IsCoin(std::string_view id) {
    return ContainsAny(ToLower(id), {"coin", "go"});
}

bool LootView::IsBodypart(std::string_view id) {
    return IsArms(id) || IsBody(id) || IsHead(id) || IsLegs(id) || IsHat(id);
}

Sprite LootView::FindSpriteOfBodyPart(std::string_view id) {
    const CharacterCreator& creator = *CharacterCreator::Instance();
    // An empty list of parts is reported to the player, and the lookup below still runs.
    if (creator.HasNoParts()) {
        LogError("bodyParts is 0");
        InfoBoxManager& box = *InfoBoxManager::Instance();
        box.ShowGeneric(ScriptLocalization::Shared::ErrorText, ScriptLocalization::InfoBox::BodypartsListEmpty, {}, {},
                        InfoBoxManager::JustClose());
        box.SetButtonTexts("", "", ScriptLocalization::Shared::OkayText);
    }
    const Ref<BodyPart> part = creator.FindBodyPart(id);
    return part ? part->Icon() : Sprite();
}

}  // namespace fizzwick
