#pragma once

#include "engine/ui.h"
#include "framework/layers/view.h"

namespace fizzwick {

class Button;

/// Offers to go on or to leave, and keeps the players' input out of the match meanwhile. The match itself runs on.
class PauseView : public View, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void OnCancel(UiEvent& event) override;

private:
    void OnEnable() override;
    void Open() const;
    void OnLeaveButtonClicked();
    static void OnContinueButtonClicked();
    static void OnCheatButtonClicked();

    Ref<Button> continueButton_;
    Ref<Button> leaveButton_;
    int64_t shownInFrame_ = 0;
    bool pauseEnabled_ = false;
    bool playerIsDead_ = false;
};

}  // namespace fizzwick
