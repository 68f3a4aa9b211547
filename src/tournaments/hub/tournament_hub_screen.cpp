/*
 * Joins a screen to a tournament's hub and passes the hub's reports on to its widgets. Enabling
 * the screen hides the widgets, shows the loading state and asks for the connection; OnInitialized
 * then stores the controller, sets the widgets up and gives them a first status and record.
 * Disabling forgets the controller and disconnects. The tournament has to be chosen through
 * Initialize beforehand, since OnEnable connects only for one that it can find.
 */
#include "tournaments/hub/tournament_hub_screen.h"

#include "framework/framework.h"

namespace fizzwick {

void GUITournamentHubScreen::Describe(Fields& fields) {
    fields.Required("hubGuiComponents", hubGuiComponents_);
    fields.Required("loadingIndicator", loadingIndicator_);
    fields.Optional("disableWhileLoading", disableWhileLoading_);
    fields.Optional("mainCanvasGroups", mainCanvasGroups_);
    fields.Optional("onFinished", onFinished_);
    fields.Action("ReinitializeComponents", &GUITournamentHubScreen::ReinitializeComponents);
    fields.Action("EnableMainCanvasGroups", [this] { LeaveInteractable([](const CanvasGroup&) { return true; }); });
    fields.Action("DeactivateCanvasGroups", [this] { LeaveInteractable([](const CanvasGroup&) { return false; }); });
    // Sets every group, not just the named one, so the groups left interactable by an earlier
    // action are switched off here.
    fields.Action("DeactivateCanvasGroupsExcept", [this](const std::string& name) {
        LeaveInteractable([&](const CanvasGroup& group) { return group.Name() == name; });
    });
}

void GUITournamentHubScreen::Initialize(int64_t tournamentId) {
    // Zero means that none is chosen. The id is looked up again in OnEnable, as the record may
    // have gone in the meantime.
    initializedTournamentId_ = FindTournament(tournamentId) ? tournamentId : 0;
}

void GUITournamentHubScreen::OnEnable() {
    TellAll([](GUITournamentComponent& widget) { widget.SetActive(false); });
    ShowLoading(true);
    if (const TournamentPtr tournament = FindTournament(initializedTournamentId_)) {
        Spindrel().Client.ConnectTournamentHub(this, tournament);
    }
}

void GUITournamentHubScreen::OnDisable() {
    // The controller is not owned here. With the pointer cleared, an OnTournamentUpdate that still
    // arrives returns at its check.
    tournamentHubController_ = nullptr;
    isInitialized_ = false;
    Spindrel().Client.DisconnectTournamentHub();
}

void GUITournamentHubScreen::ShowLoading(bool loading) const {
    loadingIndicator_->SetActive(loading);
    for (const Ref<Node>& node : disableWhileLoading_) {
        if (node) node->SetActive(!loading);
    }
}

void GUITournamentHubScreen::OnInitialized(ITournamentHubController& controller) {
    // The pointer comes first because InitializeComponents dereferences it for each widget. The
    // flag comes last, so ReinitializeComponents does nothing until the first status and record
    // have gone out.
    tournamentHubController_ = &controller;
    InitializeComponents();
    ShowLoading(false);
    OnHubStatusChanged(controller.Status());
    OnTournamentUpdate();
    isInitialized_ = true;
}

void GUITournamentHubScreen::ReinitializeComponents() {
    // Repeats the set-up calls only; no status or record is sent along with them.
    if (isInitialized_) InitializeComponents();
}

void GUITournamentHubScreen::InitializeComponents() {
    TellAll([this](GUITournamentComponent& widget) {
        // Has to come before SetActive, because a widget's OnEnable may already use the
        // tournament, as that of GUITournamentPlayButtonInfo does.
        widget.Initialize(tournamentHubController_->Tournament());
        widget.SetActive(true);
        widget.OnHubInitialized(*tournamentHubController_);
    });
}

void GUITournamentHubScreen::OnHubStatusChanged(TournamentHubStatus status) {
    TellAll([status](GUITournamentComponent& widget) { widget.OnHubStatusChanged(status); });
    // Raised after the widgets have been told, and also when the first status after connecting is
    // already Finished.
    if (status == TournamentHubStatus::Finished) onFinished_.Raise();
}

void GUITournamentHubScreen::OnHubMatchStatusChanged(TournamentHubMatchStatus status) {
    TellAll([status](GUITournamentComponent& widget) { widget.OnHubMatchStatusChanged(status); });
}

void GUITournamentHubScreen::OnHubMatchUpdate() {
    TellAll(&GUITournamentComponent::OnHubMatchUpdate);
}

void GUITournamentHubScreen::OnTournamentUpdate() {
    if (!tournamentHubController_) return;
    TellAll([tournament = tournamentHubController_->Tournament()](GUITournamentComponent& widget) {
        widget.BindData(tournament);
    });
}

void GUITournamentHubScreen::LeaveInteractable(const std::function<bool(const CanvasGroup&)>& interactable) const {
    for (const Ref<CanvasGroup>& group : mainCanvasGroups_) group->interactable = interactable(*group);
}

void GUITournamentHubScreen::TellAll(const std::function<void(GUITournamentComponent&)>& tell) const {
    for (const Ref<GUITournamentComponent>& widget : hubGuiComponents_) {
        // Entries of the list may be empty and are passed over; the others are told in list order.
        if (widget) widget->Guarded([&] { tell(*widget); });
    }
}

}  // namespace fizzwick
