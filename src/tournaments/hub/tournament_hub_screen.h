#pragma once

#include "engine/scene.h"
#include "tournaments/kit/screens.h"

namespace fizzwick {

class CanvasGroup;

/// Connects to a tournament's hub while it is enabled, and hands each of the hub's reports to all its widgets.
class GUITournamentHubScreen : public GUIScreen, public services::ITournamentHubCallbackHandler {
public:
    void Describe(Fields& fields) override;

    /// Chooses the tournament for the next time it is enabled; none, for an id that the client does not hold.
    void Initialize(int64_t tournamentId);
    bool IsInitialized() const { return isInitialized_; }
    void ReinitializeComponents();

    void OnInitialized(ITournamentHubController& controller) override;
    void OnHubStatusChanged(TournamentHubStatus status) override;
    void OnHubMatchStatusChanged(TournamentHubMatchStatus status) override;
    void OnHubMatchUpdate() override;
    void OnTournamentUpdate() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void InitializeComponents();
    void ShowLoading(bool loading) const;
    void LeaveInteractable(const std::function<bool(const CanvasGroup&)>& interactable) const;
    void TellAll(const std::function<void(GUITournamentComponent&)>& tell) const;

    int64_t initializedTournamentId_ = 0;
    bool isInitialized_ = false;
    ITournamentHubController* tournamentHubController_ = nullptr;
    std::vector<Ref<GUITournamentComponent>> hubGuiComponents_;
    Ref<Node> loadingIndicator_;
    std::vector<Ref<Node>> disableWhileLoading_;
    std::vector<Ref<CanvasGroup>> mainCanvasGroups_;

    /// Raised when the hub finds that the tournament has ended.
    Event<> onFinished_;
};

}  // namespace fizzwick
