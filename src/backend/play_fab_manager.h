#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "backend/cloud_script.h"
#include "backend/records/character.h"
#include "base/bytes.h"
#include "framework/core/singleton.h"
#include "framework/localization/script_localization.h"
#include "framework/records/friend.h"
#include "framework/records/player_inventory.h"
#include "framework/records/player_records.h"
#include "framework/records/title_data.h"
#include "services/backend/backend_client.h"
#include "services/protocol/backend/progression_records.h"
#include "services/protocol/backend/social_records.h"

namespace fizzwick {

struct PushMessage;

/// Whether a request holds up the waiting overlay and the start-up sequence, and until when.
enum class Counted { UntilAnswered, UntilHandled, No };

/// What the player sees of a failed request. It is logged in any case.
enum class Notice { None, Box, BoxInPlaceOfLoading };

/// Something that the gateway has to tell the player. The gateway opens nothing itself: it raises OnNotice, and the
/// presenter beside the backend's screens shows it.
struct GatewayNotice {
    enum class Kind {
        /// A box with the headline, the text and one button to close it.
        Box,
        /// A warning toast of the text.
        Warning,
    };
    Kind kind = Kind::Box;
    /// Terms follow the language while they are shown.
    Wording headline;
    Wording text;
    /// The box takes the place of the loading overlay, which goes first.
    bool closesLoading = false;
};

/// The one gateway to the backend. It owns the signed-in player's records, the title data and the catalog; an answer is
/// stored before the caller's callback hears of it, and a failure leaves the records as they were. Each group of
/// operations has its file in gateway/. See docs/backend.md.
class PlayFabManager : public SceneSingleton<PlayFabManager> {
public:
    template <class Result>
    using Handler = std::function<void(const Result&)>;
    using ErrorHandler = Handler<services::BackendError>;
    using RecoveryResponse = std::variant<services::EmptyResult, services::BackendError>;

    void Describe(Fields& fields) override;

    // Requests.

    /// The way that every request takes. It balances the counter itself, whatever the handlers do. They belong to this
    /// manager, so a screen passes a Callback of its own. Either may be empty.
    template <class Request>
    void Send(const Request& request, Handler<typename Request::Result> onResult, ErrorHandler onError,
              Counted counted = Counted::UntilAnswered) {
        if (counted != Counted::No) PlayFabRequestSent();
        Client().Send(request, Answering(std::move(onResult), counted), Answering(std::move(onError), counted));
    }

    /// The same for a cloud function. cloud_script.h helps to read the answer.
    void CallFunction(std::string name, Json parameter, Handler<ScriptAnswer> onResult, ErrorHandler onError,
                      Counted counted = Counted::UntilAnswered);

    /// An error handler that reports under this message.
    static ErrorHandler Reporting(std::string message, Notice notice = Notice::None);
    /// One that only logs the text, followed by the error, as information.
    static ErrorHandler Logging(std::string text);
    static void GenerateErrorMessage(const std::string& message, const services::BackendError& error,
                                     Notice notice = Notice::None);
    static void GenerateErrorMessage(std::string_view message);

    /// For other waits that should count as a request. Offline, they start none.
    void PlayFabRequestSent();
    void PlayFabResponseReceived();
    /// The counted requests under way, which the start-up sequence waits on. Each start and end is also announced on
    /// the bus, for the waiting overlay.
    int RunningRequests() const { return runningRequests_; }

    static services::BackendClient& Client();

    // Signing in, and the account. None of these is counted, but for GetRegistrationInfos.

    /// Clear it before the first frame for a game that starts offline, such as a debug match.
    bool SignInAtStart = true;

    /// Creates an account where there is none.
    void StartSignIn() { SignIn(true); }
    void Reconnect();
    void SilentLoginPlayer(bool forceCreate);
    void PelvaroLogin(bool forceCreate);
    void RegisterQuilloId(const std::string& username, const std::string& email, const std::string& password,
                          const Callback<>& registerCallback);
    void LoginWithQuilloId(const std::string& email, const std::string& password,
                           const Callback<>& loggedInCallback = {});
    void LinkDeviceToAccount(const Callback<bool>& linked);
    void SignInWithAppleId();
    void SignInWithAppleComplete(const std::string& identityToken);
    void LogoutPlayer(Callback<> logoutSuccessfullCallback = {});
    /// Tells whether the account has an e-mail address.
    void GetRegistrationInfos(const Callback<bool>& callback);
    void SendPasswordRecoveryMail(const std::string& emailAddress, const std::string& emailTemplateId,
                                  const Callback<const RecoveryResponse&>& callback);
    void UpdateContactEmail(const std::string& mailAddress);

    /// Stands for this device, or the partner profile, towards other players. The identity itself signs in, so this is
    /// a one-way hash of it.
    static std::string PublicDeviceIdentifier();

    // Starting up.

    /// Loads everything, raises OnPlayerInitialized and shows the first screen. It replaces a run that is under way.
    void Init(bool newUser);
    void InitOffline();
    /// False after an offline start.
    bool PlayerInitialized() const { return initialized_ && Client().IsLoggedIn(); }

    // Title data.

    void GetTitleData();
    void GetModuleActiveStateData();
    /// Tells whether this build may still play, and warns the player if not. A failed request gives no answer.
    void CheckVersion(const Callback<bool>& callback = {});

    // The player's data.

    void SetDefaultValues();
    void CheckIfDev();
    void CheckQuestInventory();
    void SetQuestInventory();
    /// `read` hears whether the player's progress is now the backend's.
    void GetPlayerProgress(const Callback<bool>& read = {});
    void GetPlayerProgress(const std::string& playFabId, const Callback<const services::PlayerProgress&>& callback);
    void CheckPlayerProgressValidity();
    void ReevaluatePlayerProgress();
    void GetProfileData();
    void SetDisplayName(const std::string& newName, const Callback<const std::string&>& errorCallback = {});
    void SetPelvaroName();
    /// Without an id, the player's own. No callback for a player who has no robot.
    void GetPlayerData(const std::string& requestedPlayerPlayFabId = {},
                       const Callback<const fizzwick::Character&>& characterCallback = {});
    void SetPlayerCharacter(const fizzwick::Character& character);
    void SetPlayerSelectedAbilites();
    /// The id is empty when there is no such user.
    void GetAccountInfos(const std::string& userToFind, const Callback<const std::string&>& foundUserPlayfabId);
    void GetPlayerStatistics(const Callback<const std::vector<services::StatisticValue>&>& playerStatistics);

    // Inventory and catalog.

    void GetPlayerInventory(const Callback<bool>& callback = {});
    void InitPurchasing() { RefreshIAPItems(); }
    void RefreshIAPItems();
    /// Null for an unknown id. Good until the catalog is read again.
    const services::CatalogItem* GetItem(std::string_view itemID) const;
    void GetDropTableItems();
    /// -1 when the backend had to be asked, and failed.
    void GetNumberLootBoxesInInventory(const Callback<int>& callback);
    /// `failed` hears of a box that did not open; the inventory is read again then too.
    void OpenLootBox(const Callback<const services::LootboxContent&>& callback, const Callback<>& failed = {},
                     const std::string& nameContains = {});
    void GrantTemporaryXpBoost() { GrantTemporaryBoost("GrantTemporaryXpBoost", "XP"); }
    void GrantTemporarySpBoost() { GrantTemporaryBoost("GrantTemporarySpBoost", "SP"); }
    void UseTemporaryXPBoost() { UseTemporaryBoost("XP"); }
    void UseTemporarySPBoost() { UseTemporaryBoost("SP"); }
    void AddToInventory(const std::string& itemID);
    void RemoveBodyPartsFormInventory();

    // The shop.

    /// With the first currency that it has a price in. While the item is being bought, buying it again does nothing:
    /// a second press of the buy button before the answer is no second order.
    void BuyItem(const services::CatalogItem& item);
    /// The purchase of the item named is over once the answer to it is in.
    void ConfirmPurchase(const std::string& orderId, const std::string& itemId = {});
    /// Empty when the title data has none.
    services::ShopRotation GetCurrentShopRotation() const;
    bool IsItemUnaffectedOrPartOfCurrentShopRotation(const services::CatalogItem& item) const;

    // Tags, push messages and news.

    void GetPlayerTags();
    void SetSuitabilityForPushNotifications();
    void RemoveSuitabilityForPushNotifications();
    void UnregisterFromPushNotifications();
    void RegisterForPushNotifications();
    bool HasOptedOutOfPushNotifications() const;
    void CheckForRankUpTag(const std::string& tag, const Callback<bool>& callback);
    void UpdateNews();

    // Matches, abilities and seasons.

    /// The record is none when the function returned nothing. A match on this device goes with its replay, from which a
    /// shared server takes the figures, and which it credits only after StartLocalMatch, once.
    void SendMatchResults(const services::MatchResult& matchResult, const std::optional<Bytes>& replay = {},
                          const Callback<bool, const std::optional<services::ProcessedMatchResult>&>& success = {});
    void StartLocalMatch();
    void RequestRewardedAdXp(int bonusXp, const Callback<bool>& callback);
    void AddRageQuitPenalty();
    /// The callback also hears of a request that failed, and follows OnAbilityUpgraded.
    void UpgradeAbility(const services::AbilityUpgradeRequest& request, const Callback<bool>& granted = {});
    void ResetAbilities(const Callback<bool>& resultCallback);
    void ResetProgress();
    void GetSeasonData() { ReadSeason("GetSeasonData"); }
    void GetTestSeasonData() { ReadSeason("GetTestSeasonData"); }
    void RedeemSeasonReward(int id, const Callback<bool>& callback);

    // Quests and statistics.

    void GetPlayFabQuestInventory(const Callback<const services::QuestListContainer&>& callback);
    void UpdateQuestInventory();
    void RedeemQuest(const services::Quest& quest, const Callback<bool>& success = {});
    void RerollQuest(const std::string& questName);
    void UnlockQuestSlot(const Callback<bool>& success);
    void SendPlayerStats(const services::StoredStats& playerStats);
    /// Empty for a player who has none stored yet.
    void GetPlayerStats(const Callback<const services::StoredStats&>& callback);

    // Leaderboards.

    /// Position and value; both are -1 when that fails.
    void GetRankingPosition(const Callback<int, int>& positionCallback);
    void GetPlayfabStatisticForCurrPlayer(const std::string& statisticName, const Callback<int, int>& callback);
    /// Not counted. Without an id, the player's own. A failure, or a missing entry, goes to `failed`.
    void GetRankingPointsFromPlayer(const std::string& playerPlayFabId, const Callback<int>& resultCallback,
                                    const Callback<>& failed = {});

    // Friends and friend requests, in multiplayer/social/friends/friend_calls.cpp. A function's answer replaces the
    // list that it carries; an error changes nothing, and calls no `success`.

    void GetFriends();
    void GetFriendRequests();
    /// Badges the first user's request.
    void AddReceivedFriendRequests(const std::vector<services::FriendRequestUser>& users);
    void AddReceivedFriendRequest(const services::FriendRequestUser& user) { AddReceivedFriendRequests({user}); }
    /// Only logs what it finds.
    void GetReceivedFriendRequests();
    void RemoveFromReceivedFriendRequests(const std::vector<services::FriendRequestUser>& users);
    /// `sent` hears only of requests that the backend took; a refusal is shown to the player.
    void AddSentFriendRequests(const std::vector<services::FriendRequestUser>& users, Callback<> sent = {});
    void GetSentFriendRequests();
    void RemoveFromSentFriendRequests(const std::vector<services::FriendRequestUser>& users);
    void AcceptFriendRequest(const services::FriendRequestUser& user, const Callback<>& success = {});
    void RejectFriendRequest(const services::FriendRequestUser& user, const Callback<>& success = {});
    void RemoveFriend(const Friend& unwanted, const Callback<>& success = {});
    /// The other side accepted, or rejected, this player's requests.
    void ProcessReceivedAcceptFriendRequests(const std::vector<services::FriendRequestUser>& users);
    void ProcessReceivedAcceptFriendRequest(const services::FriendRequestUser& user) {
        ProcessReceivedAcceptFriendRequests({user});
    }
    void ProcessReceivedRejectFriendRequests(const std::vector<services::FriendRequestUser>& users);
    void ProcessReceivedRejectFriendRequest(const services::FriendRequestUser& user) {
        ProcessReceivedRejectFriendRequests({user});
    }
    /// Leaves this player's request in the list of a receiver who is offline.
    void DirectlyUpdateFriendsReceivedFriendRequests(const services::FriendRequestUser& receiver,
                                                     const Callback<>& success = {});
    /// Looks the name up and records the request; `success` hears of the player found, at once.
    void SendFriendRequest(const std::string& userName,
                           const Callback<const services::FriendRequestUser&>& success = {});
    void UpdateFriendList(const std::vector<services::FriendInfo>& backendFriends);
    /// None, as of an answer that lacks the list, leaves it empty and tells nobody.
    void UpdateReceivedFriendRequests(const std::optional<std::vector<services::FriendRequestUser>>& users);
    void UpdateSentFriendRequests(const std::optional<std::vector<services::FriendRequestUser>>& users);
    /// What logging out forgets.
    void ClearFriendLists();

    // Badges, in backend/gateway/notifications.cpp.

    void GetNotificationData();
    /// `synced` hears whether the backend has the record now.
    void SyncNotificationData(const Callback<bool>& synced = {});

    /// After each login's start-up sequence, and after the offline start.
    Signal<> OnPlayerInitialized;
    Signal<> OnPlayerProgressUpdated;
    /// After every answer, also a refusal.
    Signal<> OnAbilityUpgraded;
    Signal<> OnDisplayNameUpdated;
    Signal<> OnNewsUpdated;
    Signal<> OnShopItemsRefreshed;

    // What the player is to see of the gateway's work, in the order in which it is to be seen. The gateway shows no
    // screen, box or toast of its own: GatewayPresenter (backend/screens/) hears these.

    Signal<const GatewayNotice&> OnNotice;
    /// Init or InitOffline leaves the start screen; true for the start-up sequence of a login.
    Signal<bool> OnStartUpBegun;
    /// How much of the start-up sequence's last step is answered, from 0 to 1.
    Signal<float> OnStartUpProgress;
    /// Everything is loaded, just before OnPlayerInitialized.
    Signal<> OnStartUpLoaded;
    /// Signing in failed, or the start-up sequence gave up: the way on is the start screen. True when that is because
    /// the server cannot be reached, which the player is told.
    Signal<bool> OnSignInFailed;
    Signal<> OnLoggedOut;
    /// A request that the loading overlay waited on failed with nothing to tell.
    Signal<> OnLoadingOver;
    /// A new account was made without a name, which the player is to choose.
    Signal<> OnNameWanted;
    /// The shop's purchase is granted; true when the player is to be thanked for it.
    Signal<bool> OnPurchaseFinished;
    /// The start-up of a login is done and the player goes on to the first screen; true for a new account.
    Signal<bool> OnFirstScreen;

    // What has not been read is empty. Logging out clears nothing.
    PlayerProfile Profile;
    services::PlayerProgress Progress;
    PlayerInventory Inventory;
    SelectedAbilities Abilities;
    /// Abilities were chosen offline, and the backend has not heard of them.
    bool AbilitiesUnsaved = false;
    PlayerEmojiLoadout EmojiLoadout = PlayerEmojiLoadout::Fixed();
    /// None while the player has saved none.
    std::optional<fizzwick::Character> Character;
    /// Whether Character is what the backend holds: read, or saved from here. Until then nothing may be saved over it
    /// without the player's asking.
    bool CharacterKnown = false;
    std::optional<services::PlayerSeasonData> SeasonData;
    services::AllNotifications AllNotifications;
    /// Whether AllNotifications is the backend's, so that a sync cannot write an empty record over it.
    bool NotificationsLoaded = false;
    std::vector<Friend> friends;
    std::vector<services::FriendRequestUser> receivedFriendRequestUsers;
    std::vector<services::FriendRequestUser> sentFriendRequestUsers;
    /// Since the last login: until then a badge of a request cannot be told stale.
    bool ReceivedFriendRequestsLoaded = false;
    /// The presence of players who were no friends yet when it was reported, by id.
    std::map<std::string, Status> cachedStatusUpdates;
    services::DropTableContainer DropTables;
    std::vector<services::TitleNewsItem> News;
    std::vector<std::string> PlayerTags;
    TitleData Data;
    /// The addresses of the advertising banners, by name.
    OrderedMap<std::string> Banner;
    std::vector<services::CatalogItem> AllItems;
    std::vector<services::CatalogItem> Bundles;
    int UnlockedQuestSlots = 0;

    /// Once set, it stays for as long as the game runs.
    bool IsOfflineMode = false;
    bool Dev = false;
    services::CloudScriptRevisionOption Revision = services::CloudScriptRevisionOption::Live;
    /// The text of the last push message.
    std::string lastMsg;

private:
    void OnCreate() override;
    void OnStart() override;

    template <class Result>
    Callback<const Result&> Answering(Handler<Result> handler, Counted counted) {
        return {this, [this, handler = std::move(handler), counted](const Result& result) {
                    if constexpr (std::is_same_v<Result, services::BackendError>) NoteFailure(result);
                    Answer(counted, [&] { return handler ? handler(result) : void(); });
                }};
    }

    void Answer(Counted counted, const std::function<void()>& handle);
    void NoteFailure(const services::BackendError& error);
    /// Raises OnNotice of a box with one button.
    static void ShowOkayBox(const Wording& headline, const Wording& message, bool closesLoading = false);
    /// Raises OnNotice of a warning toast.
    static void ShowWarning(const Wording& text);

    void SignIn(bool forceCreate);
    void LoginWithDevice(const auto& request, Handler<services::LoginResult> onResult);
    void LoginWithApple(const std::string& identityToken);
    void LoginDoneHandling(const services::LoginResult& result);
    void LoginErrorHandling(const services::BackendError& error);
    void LinkDevice(Callback<bool> linked);
    void LogoutOfApple(const Callback<>& callback);

    Routine InitCor(bool newUser);
    Routine LoadUntilReached(std::function<void()> step);
    Routine FillLoadingBar();
    void FinishStartUp(bool newUser);
    void GiveUpStartUp();

    void StoreTitleData(const TitleTexts& texts);
    void InitOfflineTitleData();
    Routine DownloadBanner(std::string image, std::string url);

    std::string BalancingStamp() const;
    bool SeesEditorItems() const;
    void GrantTemporaryBoost(std::string function, std::string_view kind);
    void UseTemporaryBoost(std::string_view kind);
    void FinishPurchase(const services::GrantedItemsResult& granted);
    void ReadSeason(std::string function);

    void InitFirebase();
    void RegisterForPush();
    void OnPushMessage(const PushMessage& message);
    void ChangeOptOut(std::string function);

    std::string titleId_{services::kDefaultTitleId};
    RoutineHandle initCor_;
    bool initialized_ = false;
    /// The requests that failed because the server could not be reached, or its answer read: worth another try.
    int outages_ = 0;
    /// Whether the last step of the start-up got through.
    bool loaded_ = false;
    /// The requests whose start was counted and announced on the bus, and whose end therefore must be.
    int runningRequests_ = 0;
    /// In the order in which the catalog first named them.
    std::vector<std::string> dropTableIds_;
    /// The items whose purchase was started and has not ended.
    std::set<std::string> purchasesUnderWay_;
    std::string pushToken_;
    /// What the server named the last match begun on this device, for its report.
    std::string localMatch_;
    /// Set by the Android login alone, so only that platform registers for push messages.
    std::string playFabId_;
};

}  // namespace fizzwick
