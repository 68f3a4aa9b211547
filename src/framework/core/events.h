/*
 * Carries notifications between areas of the game, and holds the current gameplay status. A
 * subscriber listens to a signal, whoever causes the event calls the raiser declared beside it,
 * and the subscribers run before that call returns. The macros declare both from one argument
 * list, so the two cannot drift apart. Only the status is kept here: SetGameplayStatus stores it
 * and then raises the change. The bus stores nothing of the other notifications, so a late
 * subscriber must read the state elsewhere.
 */
#pragma once

#include <string>
#include <vector>

#include "base/signal.h"
#include "framework/core/event_arguments.h"
#include "framework/core/gameplay_status.h"
#include "framework/core/singleton.h"
#include "framework/layers/layer.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// Raises one notification of the bus when it is called.
template <class... Args>
struct Raiser {
    // Where an argument type is already a reference, the const and the second & fall away: Node&
    // stays Node&, so subscribers get the caller's own node and may change it. A plain int arrives
    // as const int&.
    void operator()(const Args&... args) const { signal.Raise(args...); }

    // Bound to the Signal declared just before it. In a copy of the enclosing object it would
    // still raise the source's signal, so the bus has to stay one object.
    const Signal<Args...>& signal;
};

// One line declares both the Signal `OnX` and its raiser `FireOnX`. No template can make the second name.
#define NOTIFICATION_FIRED_BY(name, raiser, ...) \
    Signal<__VA_ARGS__> name;                    \
    const Raiser<__VA_ARGS__> raiser {           \
        name                                     \
    }
// Puts Fire before the whole name: NOTIFICATION(OnGameOver) declares Signal<> OnGameOver and the
// raiser FireOnGameOver.
#define NOTIFICATION(name, ...) NOTIFICATION_FIRED_BY(name, Fire##name, __VA_ARGS__)

/// The event bus, which carries the notifications between the game's areas. A raise calls the subscribers at once.
///
///     Listen(Events::Instance()->OnRoundStart, &Hud::Reset);
///     Events::Instance()->FireOnRoundStart();
class Events : public Singleton<Events> {
public:
    Events() = default;

    GameplayStatus GetGameplayStatus() const { return gameplayStatus_; }

    /// Raises OnGameplayStatusChange if it is a change.
    void SetGameplayStatus(GameplayStatus status);

    // The framework and the menus.
    NOTIFICATION_FIRED_BY(OnGameplayStatusChange, FireGameplayStatusChange, GameplayStatus /*old*/, GameplayStatus);
    // The raiser is named by hand here, so it is FireLayerChange, without the On that NOTIFICATION
    // would keep.
    NOTIFICATION_FIRED_BY(OnLayerChange, FireLayerChange, Layer, UIAction);
    NOTIFICATION_FIRED_BY(OnEnvironmentChange, FireEnvironmentChange, GameEnvironment);
    NOTIFICATION(OnLoadingComplete);
    NOTIFICATION(OnModeSelected);
    NOTIFICATION(OnSelectedRankedMode);
    // Config raises this after building the new configuration but before storing it. A subscriber
    // should use the argument, since CurrentRuntimeConfig is still the previous one, or empty
    // before the first match.
    NOTIFICATION(OnGameModeSet, Simulation::GameMode);
    NOTIFICATION(OnInputFieldSelectionChanged, bool /*selected*/);
    // The string belongs to the raiser's caller; a subscriber that needs it after the call must
    // copy it.
    NOTIFICATION(OnWillJoinCustomRoom, const std::string& /*roomTag*/);
    NOTIFICATION(OnExpectedUsersSet, const std::vector<std::string>& /*expectedUsers*/);
    NOTIFICATION(OnNintendoSwitchInitialized);

    // The match.
    NOTIFICATION(OnMatchGameStarted, bool /*lateJoin*/);
    NOTIFICATION(OnMatchGameDestroyed);
    NOTIFICATION(OnMatchSceneLoadDone);
    NOTIFICATION(OnAllPlayerScenesLoaded);
    NOTIFICATION(OnAllPlayerReadyStateChanged, bool /*state*/);
    NOTIFICATION(OnRoundStart);
    NOTIFICATION(OnPauseGame);
    NOTIFICATION(OnUnpauseGame);
    NOTIFICATION(OnChangedInputEnabled, bool /*enabled*/);
    NOTIFICATION(OnPlayerActivatedRemoteBomb, const Simulation::EntityRef& /*man*/,
                 const Simulation::EntityRef& /*bomb*/);
    NOTIFICATION(OnPlayerDeactivatedRemoteBomb, const Simulation::EntityRef& /*man*/);
    NOTIFICATION(OnPowerUpDestroyed, Node&);
    // Both arguments are ints, so the compiler does not notice when they are swapped.
    NOTIFICATION(OnPlayerDied, int /*rank*/, int /*killCount*/);
    NOTIFICATION(OnGameOver);
    NOTIFICATION(OnEarlyLeave);
    NOTIFICATION(OnPlayerLeftMatch);
    /// The player took the offer of the filmed tutorial, which TutorialView then begins.
    NOTIFICATION(OnTutorialAccepted);
    NOTIFICATION(OnStartTutorial, TutorialDirector&);
    NOTIFICATION(OnTutorialFinished);

    // Progression and the account.
    NOTIFICATION(OnInventoryUpdate);
    NOTIFICATION(OnAbilityChanged);
    NOTIFICATION(OnBoostStatusChanged);
    NOTIFICATION(OnHadLevelUp);
    NOTIFICATION(OnShowCurrentLevel);
    NOTIFICATION(OnXpBoostIncreased);
    // Quest is only declared in event_arguments.h, which is enough for a reference. A subscriber
    // that reads its members has to include the definition.
    NOTIFICATION(OnQuestCompleted, const services::Quest&);
    NOTIFICATION(OnQuestRerolled);
    NOTIFICATION(OnCollectQuest);
    NOTIFICATION(OnSeasonDataUpdated);
    NOTIFICATION_FIRED_BY(OnPlayerRankingRankChanged, FirePlayerRankingRankChanged, int /*rank*/);
    NOTIFICATION(OnUpdateCharacter, const std::string& /*characterJson*/);
    NOTIFICATION(OnLoginStatusChange);
    NOTIFICATION(OnRequestSent);
    NOTIFICATION(OnResponseReceived);

    // Rooms and the realtime service.
    NOTIFICATION(OnJoinedPhotonLobby);
    NOTIFICATION(OnJoinedPhotonRoom);
    NOTIFICATION(OnPhotonRoomCreated);
    NOTIFICATION(OnPhotonRoomListUpdated);
    NOTIFICATION(OnRoomLeft);
    NOTIFICATION(OnPhotonPlayerConnectionStatusChanged, const services::RoomPlayer&, bool /*connected*/);
    NOTIFICATION(OnPlayerPropertiesChanged, const services::RoomPlayer&, const services::PropertyChanges&);
    NOTIFICATION(OnCustomRoomPropertiesChanged, const services::PropertyChanges&);
    NOTIFICATION(OnSwitchedMasterClient, const services::RoomPlayer& /*newMasterClient*/);
    NOTIFICATION(OnCreateRoomFailed);
    // Can go by value although only declared, because an enum declared with its underlying type is
    // complete.
    NOTIFICATION(OnJoinRoomFailed, services::RoomError);
    NOTIFICATION(OnGameDoesNotExist);
    NOTIFICATION(OnConnectedToPhotonRegion, services::Region);
    NOTIFICATION(OnConnectToPhotonFailed, services::DisconnectReason);
    NOTIFICATION(OnEstablishedPhotonConnectionFailed, services::DisconnectReason);
    NOTIFICATION(OnPhotonDisconnected);
    NOTIFICATION(OnReconnectToPreviousMatchFailed);
    NOTIFICATION(OnCustomMatchSetToOffline);
    NOTIFICATION(OnArenaTypeSelected, const MapPreset&);
    NOTIFICATION(OnWillJoinFriendsRoom, const std::string& /*roomName*/);
    NOTIFICATION(OnJoinedSetupRoom);
    NOTIFICATION(OnLeftSetupRoom);

    // Friends and chat.
    NOTIFICATION(OnPhotonFriendListUpdated);
    NOTIFICATION(OnPlayFabFriendListUpdated);
    NOTIFICATION(OnReceivedFriendRequestsUpdate);
    NOTIFICATION(OnSentFriendRequestsUpdate);
    NOTIFICATION(OnFriendInvitationStatusChanged);
    NOTIFICATION_FIRED_BY(OnUserStatusChanged, FireUserStatusChanged, const std::string& /*user*/, int /*status*/,
                          bool /*gotMessage*/, const std::string& /*message*/);
    NOTIFICATION(OnReceivedPrivateMessage, MessageType, const std::string& /*message*/);
    NOTIFICATION(OnShowEmoji, Emojis, int /*playerRef*/);
    NOTIFICATION(OnReceivedEmojiMessage, const EmojiMessage&);

    // Reached through the member below, as in Events::Instance()->Chat.FireOnKickFriend(someone).
    struct ChatEvents {
        // Callers must spell the raiser as it stands here; it does not follow from the signal's
        // name.
        NOTIFICATION_FIRED_BY(OnReceivedStartMatchmaking, FireOnReceivedReceivedStartNatchmaking,
                              const StartMatchmakingRequest&);
        NOTIFICATION(OnConnectedToChat);
        NOTIFICATION(OnSendPartyInvite, const Friend&);
        NOTIFICATION(OnCancelPartyInvite, const Friend&);
        NOTIFICATION(OnKickFriend, const Friend&);
    } Chat;

    // AR glasses.
    NOTIFICATION(OnTiltFiveStateChanged, bool /*enabled*/);
    NOTIFICATION(OnTiltFive_SetObservedEntityRef, const Simulation::EntityRef&);
    NOTIFICATION(OnTiltFive_SetSpectatorCamera, SpectatorCameraType);
    NOTIFICATION(OnTiltFive_ContentScaleChanged);
    NOTIFICATION(OnTiltFive_SetCanvasTransform, const RectTransformData&);
    NOTIFICATION(OnTiltFive_ResetCanvasTransform);
    NOTIFICATION(OnTiltFive_SetCanvasPivot, Ref<Node> /*pivotObject*/, Vec2 /*pivot*/);

private:
    // Setting None before any other status raises nothing, as it is no change.
    GameplayStatus gameplayStatus_ = GameplayStatus::None;
};

#undef NOTIFICATION
#undef NOTIFICATION_FIRED_BY

}  // namespace fizzwick::inline Brackwen::inline Framework
