/*
 * Declares a menu layer that can open a tournament's hub by its id; a cancel event takes the same
 * way out as a click on the back button.
 */
#pragma once

#include "engine/ui.h"
#include "framework/layers/view.h"
#include "tournaments/kit/service.h"

namespace fizzwick {

class Animator;
class Button;
class TournamentHubView;

/// The layer behind the main menu's tournament button.
class TournamentListView : public View, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void OnCancel(UiEvent&) override { OnBackButtonClicked(); }
    void OpenTournamentHub(int64_t tournamentId);
    void OnBackButtonClicked();

private:
    void OnEnable() override;

    Ref<TournamentHubView> tournamentHubView_;
    Ref<Animator> uiCameraAnimator_;
    std::string uiCameraState_;
    Ref<Button> backButton_;
};

}  // namespace fizzwick
