#pragma once

#include "tournaments/kit/screens.h"

namespace fizzwick {

class GUIUrlImage;
class Label;

/// A tournament's pictures and the countdown to its start. It forgets the tournament when it is switched off.
class TournamentInfo : public GUITournamentComponent {
public:
    void Describe(Fields& fields) override;
    void Initialize(const TournamentPtr& tournament) override { tournament_ = tournament; }
    void BindData(const TournamentPtr& tournament) override;

protected:
    TournamentPtr tournament_;

private:
    void OnEnable() override;
    void OnDisable() override { tournament_.reset(); }
    Routine Count();
    void ShowCountdown() const;
    void LoadImages() const;

    Ref<GUIUrlImage> tournamentIcon_;
    Ref<GUIUrlImage> tournamentImage_;
    Ref<Label> timerText_;
};

/// The same with its name, date, sign-ups and descriptions. Every field may be left out.
class GUITournamentInfo : public TournamentInfo {
public:
    void Describe(Fields& fields) override;
    void BindData(const TournamentPtr& tournament) override;

private:
    Ref<Label> tournamentName_;
    Ref<Label> tournamentDate_;
    Ref<Label> tournamentSignupCount_;
    Ref<Label> tournamentSignupStatus_;
    Ref<Label> tournamentDescripton_;
    Ref<Label> tournamentAdditionalDescripton_;
};

}  // namespace fizzwick
