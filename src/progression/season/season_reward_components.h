#pragma once

// One reward on the season's track, and the dialog in which it is claimed.

#include <string>

#include "engine/scene.h"

namespace fizzwick {

class Button;
class Image;
class Label;

namespace services {
struct SeasonReward;
}

class SeasonRewardLayerComponent : public Component {
public:
    void Describe(Fields& fields) override;

    /// Opens the dialog. When it closes, the focus returns to `button`.
    void Init(int id, const std::string& reward, Ref<Button> button);
    void BackButton() const;

private:
    void OnEnable() override;
    void CollectReward();

    Ref<Button> collectButton_;
    Ref<Button> closeButton_;
    Ref<Image> rewardIcon_;
    Ref<Label> rewardName_;
    int id_ = 0;
    std::string reward_;
    Ref<Button> trackButton_;
};

class SeasonRewardButtonComponent : public Component {
public:
    void Describe(Fields& fields) override;

    /// `neededSeasonPoints` counts from the season's start.
    void SetButton(SeasonRewardLayerComponent& dialog, const services::SeasonReward& reward, bool claimable,
                   bool claimed, int neededSeasonPoints);
    void UpdateButton(bool claimed);

    int Id() const { return id_; }

    Ref<Button> claimButton;

private:
    Ref<Image> rewardIcon_;
    Ref<Node> checkMark_;
    Ref<Node> claimableCheckMark_;
    Ref<Label> neededSeasonPoints_;
    Ref<Label> rewardName_;
    int id_ = 0;
    bool claimable_ = false;
    bool claimed_ = false;
};

}  // namespace fizzwick
