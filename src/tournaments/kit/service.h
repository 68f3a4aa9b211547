#pragma once

// The tournament service, as the screens reach it.

#include "engine/math.h"
#include "engine/scene.h"
#include "services/tournaments/spindrel_client.h"

namespace fizzwick {

namespace services {
enum class Region : uint8_t;
}

using services::ITournamentHubController;
using services::PartyInvitePtr;
using services::Tournament;
using services::TournamentHubMatchStatus;
using services::TournamentHubStatus;
using services::TournamentMatch;
using services::TournamentMatchPtr;
using services::TournamentPhase;
using services::TournamentPhaseType;
using services::TournamentPtr;
using services::TournamentStatus;
using services::TournamentUserStatus;

inline services::SpindrelManager& Spindrel() {
    return AppState<services::SpindrelManager>();
}

/// `co_await Done(Spindrel().Client.LoadNotifications())`
template <class T>
Wait Done(services::Operation<T> operation) {
    return Until([operation = std::move(operation)] { return operation.IsDone(); });
}

/// Null for one that the client does not hold.
TournamentPtr FindTournament(int64_t id);

/// Loads its details, unless they are there.
Routine LoadAllData(TournamentPtr tournament);

bool IsSignedUp(const Tournament& tournament);

/// A signed-up user without a party record counts as a party of one.
int PartyUserCount(const Tournament& tournament);

/// Under way or about to be, with the user signed up.
bool IsPlayingIn(const Tournament& tournament);

/// Open for sign-up, to everybody or to this user.
bool IsOpenToUser(const Tournament& tournament);

/// Where its matches are played.
services::Region RegionOf(const Tournament& tournament);

/// Moves the realtime connection there, unless it is there already or any region will do.
Routine GoToRegionOf(TournamentPtr tournament);

// The texts that several widgets share.

/// "01d 02h 03m 04s", without the leading parts that are zero down to the minutes.
std::string FormatRemaining(Duration remaining);

/// The time to the start, or what has become of the tournament since.
std::string StartCountdownText(const Tournament& tournament);

/// "<color=#RRGGBB>text</color>"
std::string Colored(std::string_view text, Color color);

/// "Signed up", "Party not full" and so on; "-" for KickedOutByAdmin.
std::string SignUpStatusText(const Tournament& tournament, Color success = Color::Rgb(0x006D07),
                             Color failure = Color::Rgb(0x8E0707));

}  // namespace fizzwick
