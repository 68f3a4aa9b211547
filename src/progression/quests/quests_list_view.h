#pragma once

// The page with all quest slots, and its rows.

#include <string>

#include "engine/ui.h"
#include "framework/layers/view.h"
#include "services/protocol/backend/progression_records.h"

namespace fizzwick {

class Animator;
class Button;
class Image;
class Label;
class ProgressBar;
class QuestListTimer;

/// A running quest. A click on a finished one collects it.
class QuestListItem : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const services::Quest& quest);
    void PlayUnlockAnimation() const;
    void PlayCollectAnimation() const;

private:
    void Collect();
    void OnRedeemed(bool success);

    Ref<Label> titleText_;
    Ref<Label> descriptionText_;
    Ref<Label> seasonRewardAmountText_;
    Ref<Label> progressText_;
    Ref<Node> collectButton_;
    Ref<Node> progressBarHolder_;
    Ref<ProgressBar> progressBarFillImage_;
    Ref<Node> starExplosion_;
    std::string unlockAnimationName_ = "Unlock";
    std::string collectAnimationName_ = "Collect";

    services::Quest quest_;
    bool collecting_ = false;
};

/// A slot that can be bought.
class QuestListPlaceholder : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Callback<> unlockButtonOnClickCallback);

private:
    Ref<Button> unlockButton_;
    Ref<Label> priceText_;
};

/// A row for each slot: its quest, the countdown to its next one, or its price.
class QuestsListView : public View, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override;
    void OnCancel(UiEvent& event) override;

private:
    void OnEnable() override;
    void InitQuestList();
    /// Gives the row of the newest quest, if that is shown.
    Ref<QuestListItem> Fill(const services::QuestListContainer& container);
    void SetNavigation() const;
    void ShowStars() const;
    Routine AfterCollecting();
    void OnUnlockQuestSlotClicked();
    void OnCancelUnlockQuestSlot() const;
    void OnConfirmUnlockQuestSlot();
    Routine ShowUnlocked(services::QuestListContainer container);

    Ref<Button> backButton_;
    Ref<Node> questListTransform_;
    Ref<Label> starsText_;
    Ref<QuestListItem> questListItem_;
    Ref<QuestListPlaceholder> questListPlaceholder_;
    Ref<QuestListTimer> questListTimer_;
    Ref<Node> confirmLayer_;
    Ref<Label> costsText_;
    Ref<Image> currencyIcon_;
    Ref<Button> confirmButton_;
    Ref<Button> cancelButton_;
    float unlockAnimationDuration_ = 0;
    float collectAnimationDuration_ = 0;

    /// Where the focus returns to from the confirmation.
    Ref<Node> clickedRow_;
};

}  // namespace fizzwick
