/*
 * Fills a tournament's pictures, countdown and texts, and keeps the countdown going while the
 * component is enabled. BindData stores the tournament and shows it at once; the routine started
 * by OnEnable rewrites the countdown each second from that stored pointer. The derived class calls
 * the base versions first and adds labels that are written only on binding. Since OnDisable drops
 * the tournament, it has to be bound again after being switched off.
 */
#include "tournaments/kit/tournament_info.h"

#include "framework/framework.h"
#include "tournaments/kit/widgets.h"

namespace fizzwick {

namespace {

// The labels are optional fields, so a missing one is skipped here instead of at each call.
void Write(const Ref<Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void TournamentInfo::Describe(Fields& fields) {
    fields.Optional("tournamentIcon", tournamentIcon_);
    fields.Optional("tournamentImage", tournamentImage_);
    fields.Optional("timerText", timerText_);
}

void TournamentInfo::BindData(const TournamentPtr& tournament) {
    tournament_ = tournament;
    ShowCountdown();
    // GUIUrlImage ignores requests while it is off. When binding comes before enabling, the
    // pictures are left to Count, which asks again.
    LoadImages();
}

void TournamentInfo::OnEnable() {
    StartRoutine(Count());
}

// The pictures are asked for after a frame, when the images below are enabled too.
Routine TournamentInfo::Count() {
    ShowCountdown();
    co_await NextFrame();
    LoadImages();
    while (true) {
        co_await Seconds(1);
        ShowCountdown();
    }
}

void TournamentInfo::ShowCountdown() const {
    Write(timerText_, tournament_ ? StartCountdownText(*tournament_) : "none");
}

void TournamentInfo::LoadImages() const {
    if (tournament_ && tournamentIcon_) tournamentIcon_->LoadImage(tournament_->IconUrl);
    if (tournament_ && tournamentImage_) tournamentImage_->LoadImage(tournament_->ImageUrl);
}

void GUITournamentInfo::Describe(Fields& fields) {
    TournamentInfo::Describe(fields);
    fields.Optional("tournamentName", tournamentName_);
    fields.Optional("tournamentDate", tournamentDate_);
    fields.Optional("tournamentSignupCount", tournamentSignupCount_);
    fields.Optional("tournamentSignupStatus", tournamentSignupStatus_);
    fields.Optional("tournamentDescripton", tournamentDescripton_);
    fields.Optional("tournamentAdditionalDescripton", tournamentAdditionalDescripton_);
}

void GUITournamentInfo::BindData(const TournamentPtr& tournament) {
    TournamentInfo::BindData(tournament);
    // For a null tournament the base has already written "none" as the countdown; the labels below
    // keep their text.
    if (!tournament) return;
    Write(tournamentName_, tournament->TournamentName);
    Write(tournamentDate_, FormatLocalTime(tournament->Time, "'<b>'dd. MMM'</b>' HH:mm"));
    Write(tournamentSignupCount_, fmt::format("{}/{}", tournament->CurrentInvites, tournament->MaxInvites));
    Write(tournamentSignupStatus_, SignUpStatusText(*tournament));
    // The descriptions are written only from a tournament whose details are loaded, so bind again
    // after LoadAllData to fill them.
    if (!tournament->HasAllDataLoaded) return;
    Write(tournamentDescripton_, tournament->Description);
    Write(tournamentAdditionalDescripton_, tournament->AdditionalDescription);
}

}  // namespace fizzwick
