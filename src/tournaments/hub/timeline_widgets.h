/*
 * Declares three widgets that answer the calls of GUITournamentComponent, and differ in what they
 * remember between them. The start widget holds the tournament itself while it is enabled, the
 * play button's caption holds an id and the last status, and the winner widget takes what it needs
 * from each BindData.
 */
#pragma once

// The hub's widgets that only tell: the start, the winner, and the caption of the play button.

#include "tournaments/kit/screens.h"

namespace fizzwick {

class GUIProgressHandlerComponent;
class GUITimer;
class Label;

class GUITournamentStart : public GUITournamentComponent {
public:
    void Describe(Fields& fields) override;
    void Initialize(const TournamentPtr& tournament) override { tournament_ = tournament; }
    void BindData(const TournamentPtr& tournament) override { tournament_ = tournament; }
    void OnHubStatusChanged(TournamentHubStatus status) override;

private:
    // From here on a status is ignored until Initialize or BindData brings a tournament again.
    void OnDisable() override { tournament_.reset(); }

    TournamentPtr tournament_;
    Ref<GUITimer> timer_;
    Ref<Label> status_;
    Ref<GUIProgressHandlerComponent> progressHandler_;
};

class GUITournamentWinner : public GUITournamentComponent {
public:
    void Describe(Fields& fields) override;
    void BindData(const TournamentPtr& tournament) override;

private:
    Ref<Label> title_;
    Ref<Label> status_;
    Color cancelStatusColor_;
    Ref<GUIProgressHandlerComponent> progressHandler_;
};

class GUITournamentPlayButtonInfo : public GUITournamentComponent {
public:
    void Describe(Fields& fields) override;
    void Initialize(const TournamentPtr& tournament) override { tournamentId_ = tournament->Id; }
    void BindData(const TournamentPtr& tournament) override;
    void OnHubStatusChanged(TournamentHubStatus status) override;

private:
    // Works on the first switching on because the hub screen calls Initialize, which sets the id,
    // before SetActive.
    void OnEnable() override { OnHubStatusChanged(lastStatus_); }

    // What OnEnable and BindData show until the hub has reported a status.
    TournamentHubStatus lastStatus_ = TournamentHubStatus::RegistrationClosed;
    int64_t tournamentId_ = 0;
    Ref<GUITimer> timer_;
    Ref<Label> status_;
};

}  // namespace fizzwick
