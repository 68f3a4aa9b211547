#pragma once

#include <string>
#include <vector>

#include "framework/layers/view.h"

namespace fizzwick {

class Animator;
class Button;
class CanvasGroup;
class Label;
class MainViewAbilitySelection;
class LocalMultiPlayerComponent;
class PlaySelectionButton;
class ProgressBar;
class RewardedAdsButton;
class TournamentInfo;

/// The main menu: the hub after start-up and after every match, from which every way into a match begins. It also
/// plays the menu's music.
class MainView : public View {
public:
    /// With the player's id after it, the preference that says that the tutorial was offered.
    static constexpr std::string_view TUTORIAL_KEY = "TUTORIAL";

    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override;

    void ShopButtonBehaviour();
    void FriendListButtonBehaviour();
    void SetUpQuestUI();
    void TrySetDefaultSelection(const Ref<Node>& control);

    /// Opens the custom match's set-up, unless a local player is not ready.
    bool OpenCustomSetup(float delay);

    LocalMultiPlayerComponent& GetLocalMultiPlayerComponent() const;

    /// Whether more than one player is seated at this device.
    static bool HasLocalGroup();

    /// Set when the custom match's set-up is opened.
    bool CreatingCustomMatchWithLocalPlayers = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void ListenToButtons();

    // What it shows, in main_view.cpp.
    void OnMatchGameDestroyed();
    void Refresh();
    void ShowPlayer();
    void SetModeButtonSubline();
    void OnInventoryUpdate();
    void DisplayLootBox(int count);
    void OnLootboxClicked();

    // What it announces, in main_view_news.cpp.
    void OnHadLevelUp();
    void HandleInfos();
    void CheckInfoBoxState();
    void ShowPopUps(bool firstShow);

    // The ways into a match, in main_view_play.cpp.
    void OnModeButtonClicked();
    void OnModeSelectButtonClicked();
    void OnModeSelected();
    void OnBattleButton(bool currentReadyStatus);
    void OnPlayButtonClicked();
    bool LocalPlayersAreReady() const;
    void OnJoinedPhotonLobby();
    void SwitchToLobby();
    void ShowTutorialInfoBox();
    void OnRankedModeSelected();
    bool MayPlayRanked();
    Routine EnterRanked();

    // In main_view_tournaments.cpp.
    void SetUpTournament();
    Routine LoadTournamentModeButton();
    void SetUpcomingTournamentBadge();
    void OnTournamentButtonClicked();
    void OpenTournaments();

    Ref<PlaySelectionButton> playSelectionButton_;
    Ref<Button> modeSelect_;
    Ref<Button> modeButton_;
    Ref<Label> modeButtonSubline_;
    Ref<Node> lootbox_;
    Ref<Label> lootboxCount_;
    Ref<Node> lootboxEnv_;
    Ref<MainViewAbilitySelection> mainViewAbilitySelection_;
    Ref<RewardedAdsButton> rewardedAdsLootbox_;
    Ref<Button> friendListButton_;
    std::vector<Ref<Button>> inviteButtons_;
    Ref<Button> shopButton_;
    Ref<Node> rankingButton_;
    Ref<Node> registerButton_;
    std::vector<Ref<Node>> onlineOnly_;
    Ref<Button> tournamentModeButton_;
    Ref<Node> tournamentLockImage_;
    Ref<TournamentInfo> tournamentNextInfo_;
    Ref<Node> loadingIndicator_;
    Ref<CanvasGroup> currencyGroup_;
    Ref<Label> levelText_;
    Ref<Label> levelNumber_;
    Ref<ProgressBar> levelBar_;
    Ref<Label> playerNameText_;
    Ref<Animator> uiCamAnimator_;
    std::string uiCamAnimatorState_;

    bool firstShow_ = true;
    /// Since the last box that announced an ability.
    int numberLevelUps_ = 0;
    bool joinedSetupRoom_ = false;
    /// Play was pressed in a party's room. The lobby opens once that is left.
    bool leavingRoom_ = false;
    RoutineHandle menuMusic_;
    RoutineHandle tournamentRoutine_;
    RoutineHandle rankedRoutine_;
};

}  // namespace fizzwick
