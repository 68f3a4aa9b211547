#pragma once

#include "framework/core/singleton.h"
#include "multiplayer/connection/network_error_flow.h"

namespace fizzwick {

/// When the realtime connection fails, takes the player to the main menu and offers to reconnect. That also leads back
/// into the match that was running, from a snapshot of its master. Once a reconnect has failed, the box also offers to
/// play offline or to quit; offline, the game tries the server now and then from the menu, and is online again by
/// itself once it answers. The way is NetworkErrorFlow's; this hands it the bus and the frames, and is its world.
class NetworkErrorManager : public SceneSingleton<NetworkErrorManager>, private NetworkErrorWorld {
public:
    /// Off around a disconnect that is meant.
    bool Enable = true;

private:
    void OnEnable() override;
    void Update() override { flow_.Update(); }

    double Now() const override;
    bool Watching() const override { return Enable; }

    bool PlayerInitialized() const override;
    void SignInAgain() override;
    void SetOfflineMode(bool offline) override;
    void StartOffline() override;
    void SaveWhatChangedOffline() override;

    void ConnectRealtime() override;
    bool RealtimeDisconnected() const override;
    void TryTheServer() override;
    void DisconnectRealtime() override;
    void ConnectChat() override;
    void ReconnectToExistingMatch() override;
    bool InRoom() const override;
    bool IsMaster() const override;
    int MasterActor() const override;
    bool IsSpectator() const override;

    void EndMatches() override;
    bool InMatch() const override;
    void SetDefaultGameMode() override;
    void AskForSnapshot() override;
    bool SnapshotLoaded() const override;
    bool ResumeFromSnapshot() override;
    void GiveUpRejoin() override;

    void ShowLoading() override;
    void HideLoading() override;
    bool MainMenuShown() const override;
    void ReturnToMainMenu() override;
    void ShowConnectionBox(bool lost, bool offerOffline) override;
    void ShowBackOnline() override;
    void ShowMatch() override;

    NetworkErrorFlow flow_{*this};
};

}  // namespace fizzwick
