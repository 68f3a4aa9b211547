/*
 * Logs the player into the tournament service once the account is initialized and the required
 * level is reached. Each player-initialized event restarts the login routine, which waits for the
 * unlock and the service, drops a session that belongs to another account, and logs in if nobody
 * is left logged in. It then publishes the user id as a player property and brings the nickname in
 * line with the profile.
 */
#include "tournaments/spindrel_integration.h"

#include "backend/play_fab_manager.h"
#include "engine/scene.h"
#include "framework/records/room_keys.h"
#include "tournaments/kit/service.h"

namespace fizzwick {

namespace {

const std::string& LoginId() {
    return Spindrel().Client.User.GetLoginId(services::LoginProvider::Platform::Playfab);
}

bool IsAnotherAccountLoggedIn() {
    return Spindrel().IsUserLoggedIn() && LoginId() != PlayFabManager::Instance()->Profile.PlayfabID;
}

}  // namespace

void SpindrelIntegration::Describe(Fields& fields) {
    fields.Optional("useAnonymLogin", useAnonymLogin_);
    fields.Optional("debugMode", debugMode_);
}

int SpindrelIntegration::UnlockAtLevel() const {
    return PlayFabManager::Instance()->Data.Config.TournamentMinLevel;
}

bool SpindrelIntegration::IsUnlocked() const {
    const PlayFabManager& backend = *PlayFabManager::Instance();
    // The initialized check comes first, so progress is not read before the player is there.
    return backend.PlayerInitialized() && backend.Progress.CurrentLevel >= UnlockAtLevel();
}

void SpindrelIntegration::OnEnable() {
    Listen(PlayFabManager::Instance()->OnPlayerInitialized, &SpindrelIntegration::OnPlayerInitialized);
}

void SpindrelIntegration::OnPlayerInitialized() {
    // Two login routines would both log in and out on the one shared client, so the earlier one is
    // stopped.
    loginCoroutine_.Stop();
    loginCoroutine_ = StartRoutine(LoginCor());
}

Routine SpindrelIntegration::LoginCor() {
    if (useAnonymLogin_) LogWarning("Anonym login for spindrel tournament backend is enabled.");
    while (!IsUnlocked()) co_await Seconds(1);
    while (!Spindrel().IsInitialized()) co_await Done(Spindrel().Initialize());

    services::SpindrelClient& client = Spindrel().Client;
    const auto& profile = PlayFabManager::Instance()->Profile;
    if (debugMode_ && Spindrel().IsUserLoggedIn()) co_await Done(client.Logout());
    if (IsAnotherAccountLoggedIn()) {
        LogInfo("Different spindrel user ({}) logged in with playfabId: {}. Current playfab user id: {}",
                client.User.UserId, LoginId(), profile.PlayfabID);
        co_await Done(client.Logout());
    }
    // A session that already belongs to this player is kept, and the login is skipped.
    if (!Spindrel().IsUserLoggedIn()) {
        const auto provider =
            services::LoginProvider::Playfab(true, profile.DisplayName(), profile.SessionTicket, profile.PlayfabID);
        co_await Done(client.Login(provider));
    }
    // A user of another account who is still logged in, because the logout failed, is not this player.
    if (!Spindrel().IsUserLoggedIn() || IsAnotherAccountLoggedIn()) co_return;

    LogInfo("Spindrel user logged in: {}", client.User.UserId);
    SetPlayerProperty(RoomKeys::QZUSERID_KEY, client.User.UserId);
    // The rename request is sent only when the names differ.
    if (client.User.UserNick == profile.DisplayName()) co_return;
    LogInfo("Spindrel user changing nickname from {} to {}", client.User.UserNick, profile.DisplayName());
    co_await Done(client.ChangeNickname(profile.DisplayName()));
}

}  // namespace fizzwick
