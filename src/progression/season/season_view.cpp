/*
 * Builds the season screen from the data held by PlayFabManager and posts a notification when the
 * player reaches another reward. onShow redraws the screen through UpdateUi, whereas
 * OnSeasonDataUpdated only refreshes the claimed state of the buttons already in allRewards_.
 * Places on the track come from season_track. SeasonComponent listens to the same event on its own
 * and keeps only a count of reached rewards.
 */
#include "progression/season/season_view.h"

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/notifications/notification_manager.h"
#include "backend/play_fab_manager.h"
#include "framework/buttons/open_close_button.h"
#include "framework/collections/sprite_collection_database.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/util/node_helpers.h"
#include "framework/widgets/scroll_helpers.h"
#include "progression/season/season_reward_components.h"
#include "progression/season/season_texts.h"
#include "progression/season/season_track.h"

namespace fizzwick {
namespace {

bool IsCollected(const services::PlayerSeasonData& season, int rewardId) {
    return std::ranges::count(season.collectedRewardIds, rewardId) > 0;
}

/// The server may know bots that this version has no text for.
std::string BotText(std::string_view family, int botId) {
    const std::string term = fmt::format("{}{}", family, botId);
    return Localization::Current().HasTerm(term) ? Translate(term) : "";
}

}  // namespace

void SeasonView::Describe(Fields& fields) {
    fields.Required("backButton", backButton_);
    fields.Required("seasonRewardPrefab", seasonRewardPrefab_);
    fields.Required("seasonRewardsTransform", seasonRewardsTransform_);
    fields.Required("seasonRewardLayer", seasonRewardLayer_);
    fields.Required("scrollRectEnsureVisibility", scrollRectEnsureVisibility_);
    fields.Required("seasonTimer", seasonTimer_);
    fields.Required("seasonText", seasonText_);
    fields.Required("seasonPointsText", seasonPointsText_);
    fields.Required("seasonBotName", seasonBotName_);
    fields.Required("seasonBotDescription", seasonBotDescription_);
    fields.Required("seasonPromoImage", seasonPromoImage_);
    fields.Required("seasonStar", seasonStar_);
    fields.Required("progressBar", progressBar_);
    fields.Required("progressLabel", progressLabel_);
    fields.Required("fillImage", fillImage_);
    fields.Required("boostParticleSystems", boostParticleSystems_);
    fields.Required("widthBetweenRewards", widthBetweenRewards_);
    fields.Required("paddingRight", paddingRight_);
    fields.Action("GetTestSeasonData", &SeasonView::GetTestSeasonData);
}

void SeasonView::OnEnable() {
    Listen(Events::Instance()->OnSeasonDataUpdated, &SeasonView::UpdateUiAfterCollectingRewards);
}

void SeasonView::onShow() {
    AnalyticsEventManager::Instance()->SendEvent(OpenSeasonEvent());
    // Closes a reward layer left open from before; otherwise OnCancel would go to that layer
    // instead of leaving the screen.
    seasonRewardLayer_->SetActive(false);
    UpdateUi();
}

void SeasonView::OnCancel(UiEvent&) {
    if (seasonRewardLayer_->IsActiveAndEnabled()) return seasonRewardLayer_->BackButton();
    ClickBack(backButton_);
}

void SeasonView::GetTestSeasonData() {
    PlayFabManager::Instance()->GetTestSeasonData();
}

void SeasonView::UpdateUi() {
    // The name comes before the check because CurrentSeasonName has its own text for missing
    // season data; the rest of the screen then keeps what it had.
    seasonText_->SetText(CurrentSeasonName());
    const std::optional<Season>& season = PlayFabManager::Instance()->SeasonData;
    if (!season) return;
    SetSeasonPromoImage(*season);
    SetBoostedStatus();
    seasonTimer_->SetEndsInText(season->endingTimestamp);
    seasonPointsText_->SetText(std::to_string(season->currentSeasonPoints));
    // The bar goes before the rewards: SetSeasonRewards ends by centring on progressLabel_, whose
    // anchor is set here.
    SetProgressBar(*season);
    SetSeasonRewards(*season);
}

void SeasonView::SetSeasonPromoImage(const Season& season) const {
    const int botId = ReachedSeasonBot(PlayFabManager::Instance()->Data.SeasonLayerConfig, season.currentSeasonPoints);
    seasonBotName_->SetText(BotText("Seasons/BotName", botId));
    seasonBotDescription_->SetText(BotText("Seasons/BotDescription", botId));
    // Without a matching picture the image keeps the sprite it had, although both texts have
    // already been replaced.
    for (const SerializableIntSpritePair& picture : Config::Instance()->SeasonPromoImages) {
        if (picture.id == botId) return seasonPromoImage_->SetSprite(picture.sprite);
    }
}

void SeasonView::SetBoostedStatus() const {
    const bool boosted = PlayFabManager::Instance()->Inventory.GetSPBoostMultiplier() >= 2;
    const SpriteCollectionDatabase& sprites = *SpriteCollectionDatabase::Instance();
    seasonStar_->SetSprite(boosted ? sprites.GetSeasonStarBoostedSprite() : sprites.GetSeasonStarSprite());
    fillImage_->SetSprite(boosted ? sprites.GetProgressBarBoostedSprite() : sprites.GetProgressBarSprite());
    for (const Ref<Node>& particles : boostParticleSystems_) particles->SetActive(boosted);
}

void SeasonView::SetProgressBar(const Season& season) const {
    const float width = paddingRight_ + widthBetweenRewards_ * static_cast<float>(season.rewards.size());
    // With a padding of 50, a spacing of 200 and 3 rewards the width is 650 and the factor 1 -
    // 50/850, about 0.94, so half the track puts the marker at 0.47.
    const float fill = TrackProgress(season) * (1 - paddingRight_ / (width + widthBetweenRewards_));
    progressBar_->SetWidth(width);
    progressLabel_->SetAnchor(Anchor::At({fill, 0.5f}));
    // The marker keeps the scaled position, but at maxSeasonPoints the bar is filled to its end,
    // which a positive padding would otherwise prevent.
    fillImage_->fill = season.currentSeasonPoints >= season.maxSeasonPoints ? 1 : fill;
}

void SeasonView::SetSeasonRewards(const Season& season) {
    // The refs in allRewards_ belong to the buttons destroyed here, so both are emptied together.
    TransformExtensions::DestroyImmediateChildren(*seasonRewardsTransform_);
    allRewards_.clear();
    Ref<Button> selected;
    int total = 0;
    for (const services::SeasonReward& reward : season.rewards) {
        // A reward's cost is counted on top of the earlier ones: costs of 10, 20 and 30 become
        // thresholds of 10, 30 and 60.
        total += reward.neededSeasonPoints;
        const bool claimable = season.currentSeasonPoints >= total;
        const bool claimed = IsCollected(season, reward.id);
        const auto& button = allRewards_.emplace_back(Instantiate(seasonRewardPrefab_, *seasonRewardsTransform_));
        button->SetButton(*seasonRewardLayer_, reward, claimable, claimed, total);
        // The first button is the fallback; each later one that is claimable or claimed takes
        // over, so focus lands on the furthest such reward.
        if (!selected || claimable || claimed) selected = button->claimButton;
    }
    SetNavigation();
    Focus(selected);
    scrollRectEnsureVisibility_->CenterOnItem(*progressLabel_);
}

void SeasonView::SetNavigation() const {
    // Starting at 1 pairs each button with its predecessor and does nothing for an empty track.
    for (size_t i = 1; i < allRewards_.size(); ++i) {
        allRewards_[i - 1]->claimButton->right = allRewards_[i]->claimButton;
        allRewards_[i]->claimButton->left = allRewards_[i - 1]->claimButton;
    }
}

void SeasonView::UpdateUiAfterCollectingRewards() const {
    const std::optional<Season>& season = PlayFabManager::Instance()->SeasonData;
    if (!season || !IsShown(Layer::SeasonView)) return;
    // Hands the claimed state to the existing buttons instead of rebuilding the row, which would
    // destroy the button that has the focus.
    for (const auto& button : allRewards_) button->UpdateButton(IsCollected(*season, button->Id()));
}

void SeasonComponent::OnEnable() {
    Listen(Events::Instance()->OnSeasonDataUpdated, &SeasonComponent::UpdateSeasonLayer);
}

void SeasonComponent::UpdateSeasonLayer() {
    const auto& season = PlayFabManager::Instance()->SeasonData;
    if (!season) return;
    const int reached = CountReachedRewards(*season);
    // The first data only sets the baseline, so rewards reached before then cause no notification.
    if (availableSeasonRewards_ < 0) availableSeasonRewards_ = reached;
    if (reached == availableSeasonRewards_ || reached == 0 || reached == std::ssize(season->rewards)) return;
    availableSeasonRewards_ = reached;
    // Zero has returned above, so the index is valid. A jump from 1 to 3 of 5 rewards posts one
    // notification, for the third.
    NotificationManager::Instance()->AddNotificationOfItem(NotificationType::SeasonReward,
                                                           std::to_string(season->rewards[reached - 1].id));
}

}  // namespace fizzwick
