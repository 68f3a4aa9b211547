#pragma once

#include <vector>

#include "engine/ui.h"
#include "framework/layers/view.h"

namespace fizzwick {

class Button;
class Image;
class Label;
class ScrollRectEnsureVisibility;
class SeasonRewardButtonComponent;
class SeasonRewardLayerComponent;
class SeasonTimer;
class Widget;

namespace services {
struct PlayerSeasonData;
}

/// The season pass: the track of rewards, how far the player has come on it, and the season bot that this has earned.
class SeasonView : public View, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void OnCancel(UiEvent& event) override;

    /// Switches to the developers' season.
    static void GetTestSeasonData();

private:
    using Season = services::PlayerSeasonData;

    void OnEnable() override;
    void UpdateUi();
    void SetSeasonPromoImage(const Season& season) const;
    void SetBoostedStatus() const;
    void SetProgressBar(const Season& season) const;
    void SetSeasonRewards(const Season& season);
    void SetNavigation() const;
    void UpdateUiAfterCollectingRewards() const;

    Ref<Button> backButton_;
    Ref<SeasonRewardButtonComponent> seasonRewardPrefab_;
    Ref<Node> seasonRewardsTransform_;
    Ref<SeasonRewardLayerComponent> seasonRewardLayer_;
    Ref<ScrollRectEnsureVisibility> scrollRectEnsureVisibility_;
    Ref<SeasonTimer> seasonTimer_;
    Ref<Label> seasonText_;
    Ref<Label> seasonPointsText_;
    Ref<Label> seasonBotName_;
    Ref<Label> seasonBotDescription_;
    Ref<Image> seasonPromoImage_;
    Ref<Image> seasonStar_;
    Ref<Widget> progressBar_;
    /// The marker that rides on the bar.
    Ref<Widget> progressLabel_;
    Ref<Image> fillImage_;
    std::vector<Ref<Node>> boostParticleSystems_;
    float widthBetweenRewards_ = 0;
    float paddingRight_ = 0;
    std::vector<Ref<SeasonRewardButtonComponent>> allRewards_;
};

/// Puts a badge on the reward that the player has newly reached.
class SeasonComponent : public Component {
    void OnEnable() override;
    void UpdateSeasonLayer();

    /// -1 until the first season data.
    int availableSeasonRewards_ = -1;
};

}  // namespace fizzwick
