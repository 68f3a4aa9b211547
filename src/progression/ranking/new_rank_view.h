#pragma once

#include "framework/layers/view.h"

namespace fizzwick {

class Button;
class RankDisplay;

/// Celebrates the tier that a match has just won the player.
class NewRankView : public View {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    /// Announces the tier, so that the player's robot gets its podium.
    void onHide() override;

private:
    void OnEnable() override;
    static void OnTapToCloseButtonClicked();

    Ref<Button> tapToCloseButton_;
    Ref<RankDisplay> rankDisplay_;
};

}  // namespace fizzwick
