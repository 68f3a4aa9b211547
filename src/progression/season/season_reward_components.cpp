/*
 * Shows one reward on the season's track and the dialog that claims it. SetButton fills a track
 * button and makes its click open the dialog through Init; CollectReward then sends the claim to
 * the backend and closes the dialog once it is granted. Both draw the reward through ShowReward.
 * The claim does not touch the track button's marks, which change only through UpdateButton.
 */
#include "progression/season/season_reward_components.h"

#include "backend/play_fab_manager.h"
#include "backend/play_fab_string_translator.h"
#include "framework/collections/sprite_collection_database.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "framework/sound/sound_manager.h"
#include "multiplayer/social/notifications/notification_badges.h"
#include "multiplayer/social/notifications/notification_manager.h"
#include "progression/loot/loot_view.h"
#include "progression/shop/item_pictures.h"

namespace fizzwick {
namespace {

Sprite RewardSprite(const std::string& reward) {
    const SpriteCollectionDatabase& sprites = *SpriteCollectionDatabase::Instance();
    if (LootView::IsBodypart(reward)) return LootView::FindSpriteOfBodyPart(reward);
    if (LootView::IsCoin(reward)) return sprites.GetCoinSprite();
    if (LootView::IsCore(reward)) return sprites.GetCoreSprite();
    if (LootView::IsBoost(reward)) return SpriteCollectionHelper::GetBoostByName(reward);
    // Anything unrecognized gets the loot box. Colours have no case here, so ShowReward has to
    // catch them first.
    return sprites.GetLootBoxSprite();
}

void ShowReward(const std::string& reward, Image& icon, Label& name) {
    LootView::IsColor(reward) ? ShowSwatch(icon, reward) : ShowPicture(icon, RewardSprite(reward));
    name.SetText(PlayFabStringTranslator::TranslateReward(reward));
}

}  // namespace

void SeasonRewardLayerComponent::Describe(Fields& fields) {
    fields.Required("collectButton", collectButton_);
    fields.Required("closeButton", closeButton_);
    fields.Required("rewardIcon", rewardIcon_);
    fields.Required("rewardName", rewardName_);
}

void SeasonRewardLayerComponent::OnEnable() {
    Listen(collectButton_->onClick, &SeasonRewardLayerComponent::CollectReward);
    Listen(closeButton_->onClick, &SeasonRewardLayerComponent::BackButton);
}

void SeasonRewardLayerComponent::Init(int id, const std::string& reward, Ref<Button> button) {
    id_ = id;
    reward_ = reward;
    trackButton_ = std::move(button);
    ShowReward(reward, *rewardIcon_, *rewardName_);
    // The content is set first, so the dialog does not appear with the previous reward, and the
    // focus moves only once the dialog is active.
    SetActive(true);
    Focus(collectButton_);
}

void SeasonRewardLayerComponent::CollectReward() {
    // The answer may come after reward_ has changed, so the lambda keeps its own copy and the
    // notification names the reward that was claimed.
    const auto answered = [this, reward = reward_](bool granted) {
        LogInfo("Season Reward Redeem Success");
        // The dialog stays open, and without a word the player would not know that the claim failed.
        if (!granted) {
            return ToastNotificationsManager::Instance()->ShowWarning(
                ScriptLocalization::ToastNotifications::GenericError);
        }
        // Only body parts and colours get an item notification; other rewards just play the sound.
        if (LootView::IsBodypart(reward) || LootView::IsColor(reward)) {
            NotificationManager::Instance()->AddNotificationOfItem(NotificationType::Item, reward);
        }
        SoundManager::Instance()->Play("UI_Reward");
        BackButton();
    };
    LogInfo("Season Reward Redeem");
    PlayFabManager::Instance()->RedeemSeasonReward(id_, {this, answered});
}

void SeasonRewardLayerComponent::BackButton() const {
    SetActive(false);
    Focus(trackButton_);
}

void SeasonRewardButtonComponent::Describe(Fields& fields) {
    fields.Required("claimButton", claimButton);
    fields.Required("rewardIcon", rewardIcon_);
    fields.Required("checkMark", checkMark_);
    fields.Required("claimableCheckMark", claimableCheckMark_);
    fields.Required("neededSeasonPoints", neededSeasonPoints_);
    fields.Required("rewardName", rewardName_);
}

void SeasonRewardButtonComponent::SetButton(SeasonRewardLayerComponent& dialog, const services::SeasonReward& reward,
                                            bool claimable, bool claimed, int neededSeasonPoints) {
    id_ = reward.id;
    claimable_ = claimable;
    if (const Ref<NotificationItem> badge = GetNode().Get<NotificationItem>()) {
        badge->SetNotificationState(std::to_string(id_));
    }
    // Only the first reward of the list is shown and passed to the dialog.
    const std::string item = reward.rewards.empty() ? "" : reward.rewards.front();
    ShowReward(item, *rewardIcon_, *rewardName_);
    neededSeasonPoints_->SetText(std::to_string(neededSeasonPoints));
    // claimable_ must be set by now, because UpdateButton reads it.
    UpdateButton(claimed);
    Listen(claimButton->onClick, [this, item, dialog = Ref<SeasonRewardLayerComponent>(&dialog)] {
        // The flags are read at the click, so a later UpdateButton(true) stops the dialog from
        // opening; item and dialog stay as they were when SetButton ran.
        if (claimable_ && !claimed_) dialog->Init(id_, item, claimButton);
    });
}

void SeasonRewardButtonComponent::UpdateButton(bool claimed) {
    claimed_ = claimed;
    checkMark_->SetActive(claimed);
    // A claimed reward shows checkMark_, a claimable one not yet claimed shows
    // claimableCheckMark_, and one still out of reach shows neither.
    claimableCheckMark_->SetActive(claimable_ && !claimed);
}

}  // namespace fizzwick
