#pragma once

#include "engine/render.h"
#include "tournaments/kit/screens.h"

namespace fizzwick {

class Image;
class Label;

namespace services {
struct CatalogItem;
}

/// The tab of one range of places.
class RewardRankButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const std::string& buttonText, services::TournamentPrize prize,
              Callback<const RewardRankButton&> callback);
    const std::string& ButtonText() const { return buttonText_; }
    /// Turns it on, which shows its prizes.
    void Choose() const;

    services::TournamentPrize Prize;

private:
    std::string buttonText_;
};

/// The row of one reward.
class RewardItemDetail : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without a sprite the icon is left clear, for a swatch to be put on.
    void Init(std::string name, int count, const Sprite& icon = {});
    Node& IconTransform() const;

private:
    Ref<Label> nameText_;
    Ref<Label> countText_;
    Ref<Image> iconImage_;
};

/// What can be won: a button for each range of places, and the chosen range's rewards with boxes and bundles opened up.
class RewardsContainer : public GUITournamentComponent {
public:
    void Describe(Fields& fields) override;
    void BindData(const TournamentPtr& tournament) override;
    void OnRewardRankButtonClicked(const RewardRankButton& button);

private:
    using Amounts = std::vector<std::pair<std::string, int>>;

    void OpenUp(const services::CatalogItem& box, int amount);
    void ListChances(const services::CatalogItem& box, int amount);
    void CreateCurrency(const Amounts& contents, int multiplier, Node& parent) const;
    void CreateItemDetail(const std::string& itemId, int amount, Node& parent, std::optional<float> chance = {},
                          int depth = 0) const;
    void SetSpecialImageLoadingState(bool loading) const;
    void ShowSpecialImage(const Tournament& tournament);
    Routine DownloadImage(std::string url);

    Ref<RewardRankButton> rewardRankButtonTemplate_;
    Ref<Node> rewardRankButtonParent_;
    Ref<RewardItemDetail> rewardItemDetailTemplate_;
    Ref<Label> headlineText_;
    Ref<Node> guaranteedParent_;
    Ref<Node> randomParent_;
    Ref<Node> randomHeadline_;
    Ref<Node> loadingImage_;
    Ref<Image> specialRewardImage_;
    Sprite defaultSprite_;
    RoutineHandle download_;
    Ref<RewardRankButton> firstCreatedRewardRankButton_;
};

}  // namespace fizzwick
