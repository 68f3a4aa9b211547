/*
 * Declares the views of a cup that the tournament routes send back, each made for one Entrant,
 * whose id decides what is shown.
 */
#pragma once

// What one user gets to see of a tournament.

#include "server/tournaments/cup_store.h"
#include "services/protocol/tournaments/requests.h"

namespace fizzwick::server {

services::TournamentSummary SummaryOf(const Cup& cup, const Entrant& viewer);
services::MatchRecord ViewOf(const Cup& cup, const Match& match, const Entrant& viewer);
services::TournamentScore ScoreOf(const Cup& cup, const Standing& standing, const Entrant& viewer);
// Holds the viewer's own matches, plus the watched one if it belongs to this cup.
services::TournamentSnapshot SnapshotOf(const Cup& cup, const Entrant& viewer, int64_t watchedMatchId = 0);
std::vector<services::TournamentPartyInviteNotification> InvitesFor(const Cup& cup, const Entrant& viewer);

}  // namespace fizzwick::server
