/*
 * Answers what the tournament screens ask about a tournament: whether the user is in it, whether
 * it is open, where it is played and which status text fits. The functions keep no state of their
 * own; they read the tournament handed in and the shared client behind Spindrel(), whose server
 * time drives the countdown. The two routines end only when their work is done, so a caller can
 * await LoadAllData and then GoToRegionOf before opening a tournament.
 */
#include "tournaments/kit/service.h"

#include "base/text.h"
#include "engine/localization.h"
#include "framework/net/realtime.h"
#include "framework/util/epoch.h"
#include "multiplayer/connection/photon_init_manager.h"

namespace fizzwick {

TournamentPtr FindTournament(int64_t id) {
    return Spindrel().Client.Tournaments.GetTournamentById(id);
}

Routine LoadAllData(TournamentPtr tournament) {
    if (!tournament->HasAllDataLoaded) co_await Done(Spindrel().Client.LoadTournament(tournament));
}

// Only Confirmed counts: a missing invite, or one still being processed, is not a sign-up.
bool IsSignedUp(const Tournament& tournament) {
    return tournament.Invite && tournament.Invite->Status == TournamentUserStatus::Confirmed;
}

int PartyUserCount(const Tournament& tournament) {
    return tournament.Party ? static_cast<int>(tournament.Party->PartyUsers.size()) : 1;
}

bool IsPlayingIn(const Tournament& tournament) {
    return IsSignedUp(tournament) &&
           (tournament.Status == TournamentStatus::Running || tournament.Status == TournamentStatus::InvitationClose);
}

// An invitation-only tournament just needs an invite to exist. Its status is not looked at, so a
// declined one still leaves the tournament open to the user.
bool IsOpenToUser(const Tournament& tournament) {
    return tournament.Status == TournamentStatus::InvitationOpen && (!tournament.IsInvitationOnly || tournament.Invite);
}

services::Region RegionOf(const Tournament& tournament) {
    const auto& properties = tournament.CustomProperties.Properties;
    const auto region = properties.find("region");
    if (region == properties.end()) return services::Region::us;
    // The stored name is lowered before parsing, so "US" is read as "us". A name that cannot be
    // parsed ends up in the same region as a missing property.
    return ParseEnum<services::Region>(ToLower(region->second)).value_or(services::Region::us);
}

Routine GoToRegionOf(TournamentPtr tournament) {
    const services::Region region = RegionOf(*tournament);
    if (region == services::Region::none || region == Realtime().CurrentRegion()) co_return;
    co_await PhotonInitManager::Instance()->ChangeRegion(region).Finished();
}

std::string FormatRemaining(Duration remaining) {
    // Part seconds are rounded down: 59.9 s left counts as 59.
    return Epoch::SecondsToRemaining(std::chrono::floor<std::chrono::seconds>(remaining).count());
}

std::string StartCountdownText(const Tournament& tournament) {
    // Counts to Time plus the start delay, on the server's clock. At exactly zero the status text
    // takes over, and any status but Canceled and Finished then reads as in progress.
    const Duration remaining = tournament.Time + services::kTournamentStartDelay - Spindrel().Client.ServerTime();
    if (remaining > Duration(0)) return FormatRemaining(remaining);
    if (tournament.Status == TournamentStatus::Canceled) return Translate("Tournament/Status/Canceled");
    return Translate(tournament.Status == TournamentStatus::Finished ? "Tournament/Status/Finished"
                                                                     : "Tournament/Status/InProgress");
}

std::string Colored(std::string_view text, Color color) {
    // Clamping keeps each channel within 0 to 255 and so within two hex digits. Red 1, green 0.5
    // and blue 0 become 255, 128 and 0, written FF8000.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}

std::string SignUpStatusText(const Tournament& tournament, Color success, Color failure) {
    using enum TournamentUserStatus;
    // No invite is treated like one still unanswered, so both read as not signed up.
    switch (tournament.Invite ? tournament.Invite->Status : Invited) {
        case Invited: return Translate("Tournament/Status/NotSignedUp");
        case Confirmed: return Colored(Translate("Tournament/Status/SignedUp"), success);
        case Declined: return Colored(Translate("Tournament/Status/SignedOut"), failure);
        case PartyNotFull: return Colored(Translate("Tournament/Status/PartyNotFull"), failure);
        case ProcessingSignup:
        case ProcessingSignout: return Translate("Tournament/Status/Processing");
        case ProcessingSignupFail:
        case ProcessingSignoutFail: return Colored(Translate("Tournament/Status/Failed"), failure);
        default: return "-";
    }
}

}  // namespace fizzwick
