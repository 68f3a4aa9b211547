/*
 * Turns the tournament record and the hub's status into the captions of the start, the winner and
 * the play button. The start and play-button widgets rely on the order of the status values: up to
 * a certain status a timer counts down into the label, and after it the timer is stopped and the
 * label gets a standing text. The winner widget goes by the record's own status instead. The
 * status-driven pair show nothing new until they have a tournament to work with.
 */
#include "tournaments/hub/timeline_widgets.h"

#include "engine/localization.h"
#include "framework/framework.h"
#include "tournaments/kit/widgets.h"

namespace fizzwick {

void GUITournamentStart::Describe(Fields& fields) {
    fields.Required("timer", timer_);
    fields.Required("status", status_);
    fields.Required("progressHandler", progressHandler_);
}

void GUITournamentStart::OnHubStatusChanged(TournamentHubStatus status) {
    if (!tournament_) return;
    // The time is copied into the lambda, so the text can still be made after OnDisable has
    // dropped tournament_.
    const auto start = [time = tournament_->Time] { return FormatLocalTime(time, "'| <b>'dd. MMM'</b>' HH:mm"); };
    if (status <= TournamentHubStatus::WaitingForTournamentStart) {
        timer_->StartCountdown([start] { return start() + " | {0}"; },
                               tournament_->Time + services::kTournamentStartDelay, status_);
    } else {
        timer_->StopCountdown();
        // Starting gives the date followed by the translated word; any later status gives the date
        // alone.
        status_->Compose([start, starting = status == TournamentHubStatus::Starting] {
            return starting ? start() + " | " + Translate("Tournament/Status/Starting") : start();
        });
    }

    // The progress step has its own bounds: anything before WaitingForTournamentStart is still to
    // come, that status up to Starting is in progress, and what follows is over. While waiting,
    // the countdown therefore runs beside a step that is already in progress.
    if (status < TournamentHubStatus::WaitingForTournamentStart) return progressHandler_->OnPreProgress();
    status <= TournamentHubStatus::Starting ? progressHandler_->OnInProgress() : progressHandler_->OnPostProgress();
}

void GUITournamentWinner::Describe(Fields& fields) {
    fields.Required("title", title_);
    fields.Required("status", status_);
    fields.Required("cancelStatusColor", cancelStatusColor_);
    fields.Required("progressHandler", progressHandler_);
}

void GUITournamentWinner::BindData(const TournamentPtr& tournament) {
    title_->SetTerm(tournament->PartySize > 1 ? "Tournament/Hub/Winners" : "Tournament/Hub/Winner");
    if (tournament->Status == TournamentStatus::Finished) {
        std::vector<std::string> nicks;
        if (tournament->Winner)
            std::ranges::transform(tournament->Winner->Users, std::back_inserter(nicks),
                                   &services::TournamentParty::User::Nick);
        // A party of Ann and Bo reads "| Ann, Bo"; a finished tournament without a winner reads "|
        // -".
        status_->SetText(tournament->Winner ? fmt::format("| {}", fmt::join(nicks, ", ")) : "| -");
        progressHandler_->OnPostProgress();
    } else if (tournament->Status == TournamentStatus::Canceled) {
        status_->Compose(
            [color = cancelStatusColor_] { return "| " + Colored(Translate("Tournament/Status/Canceled"), color); });
        progressHandler_->OnPostProgress();
    } else {
        status_->Compose([] { return "| " + Translate("Tournament/Hub/NotDecided"); });
        progressHandler_->OnPreProgress();
    }
}

void GUITournamentPlayButtonInfo::Describe(Fields& fields) {
    fields.Required("timer", timer_);
    fields.Required("status", status_);
}

void GUITournamentPlayButtonInfo::BindData(const TournamentPtr& tournament) {
    Initialize(tournament);
    // Shows the last status again, so that a countdown picks up the start time of the record just
    // bound.
    OnHubStatusChanged(lastStatus_);
}

void GUITournamentPlayButtonInfo::OnHubStatusChanged(TournamentHubStatus status) {
    // The record is looked up by id at each call. When none is found, the caption and lastStatus_
    // both stay as they were.
    const TournamentPtr tournament = FindTournament(tournamentId_);
    if (!tournament) return;
    lastStatus_ = status;
    if (status < TournamentHubStatus::Starting) {
        return timer_->StartCountdown([] { return Translate("Tournament/Status/StartsIn"); },
                                      tournament->Time + services::kTournamentStartDelay, status_);
    }
    // The countdown was given this same label, so it is stopped before the label gets its fixed
    // term.
    timer_->StopCountdown();
    status_->SetTerm(status == TournamentHubStatus::Starting ? "Tournament/Status/Starting"
                                                             : "Tournament/Status/JoinYourMatch");
}

}  // namespace fizzwick
