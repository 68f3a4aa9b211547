/*
 * Pairs compile-time names for translation keys with a type that puts off the lookup until the
 * text is needed. A ScriptTerm holds just a key, and calling it translates that key at once. A
 * Wording holds a function that composes the text, so whoever keeps one can call it again after a
 * change of language and get the new text. Terms turn into Wordings implicitly, or through With
 * when a placeholder has to be filled. ScriptLocalization and ScriptTerms are one namespace under
 * two names, so both spellings reach the same constants.
 */
#pragma once

// The terms that code reads, so that a misspelt one does not compile. The texts are under assets/texts/.
//
//     ScriptLocalization::Shared::OkayText()                     // In the current language.
//     ScriptLocalization::Menu_Lobby::RoomTagText("{TAG}", tag)  // With a placeholder filled.
//     ScriptTerms::Shared::OkayText.key                          // "Shared/OkayText"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "base/text.h"
#include "engine/localization.h"

namespace fizzwick {

// Declared early because With returns a Wording, while Wording in turn has a constructor that
// takes a ScriptTerm by value. This is also why With is defined only below both types.
class Wording;

// An aggregate without constructors, which is what lets the constants below be written as
// `constexpr ScriptTerm X{"..."}`. Copying one copies a view, not the characters of the key.
struct ScriptTerm {
    // The result is a plain string in the language of the moment. Handing that string to a Wording
    // freezes it: `GenericError` follows the language, `GenericError()` stays as it was when
    // called.
    std::string operator()() const;

    // Translates first and fills in afterwards, so the placeholder must be spelt as it is in the
    // translated text, braces included. The value needs a type that fmt can format: 5 goes in as
    // "5". A Wording is not such a type and has to go through With.
    std::string operator()(std::string_view placeholder, const auto& value) const {
        return ReplaceAll((*this)(), placeholder, fmt::to_string(value));
    }

    /// With its placeholder filled, and following the language: `value` may be a Wording too.
    Wording With(std::string_view placeholder, auto value) const;

    // A view that owns nothing. The constants below point at string literals, which live as long
    // as the program; a term made from a temporary string would dangle, and so would a Wording
    // made from that term. It has to stay the first member, as the constants fill it by position.
    std::string_view key;
};

/// What a box or a toast says: a term, which follows the language while it is shown, or a finished text that no
/// language changes, such as a server's message or a player's name.
///
///     toasts.ShowWarning(ScriptLocalization::ToastNotifications::GenericError);
///     box.ShowGeneric(Shared::WarningText, InfoBox::UnfriendUserWarning.With("{FRIEND}", name));
///     toasts.ShowWarning(Wording::Of("ToastNotifications/MatchFailed"));
///     toasts.ShowInfo(messageFromTheServer);
class Wording {
public:
    // Goes through the constructor for finished texts, so that even a default Wording can be
    // called and gives an empty string.
    Wording() : Wording(std::string()) {}
    // The string is moved into the function, which returns a copy at each call, so the Wording can
    // be read any number of times. It never reaches Translate: a key passed here as a string would
    // be shown as the key itself. Use Of for a key that is only known as text.
    Wording(std::string finished) : compose_([finished = std::move(finished)] { return finished; }) {}
    // Lets a literal be passed where a Wording is expected. Without it that would take two
    // conversions of class type, to std::string and then to Wording, and C++ applies only one
    // implicitly. The pointer must not be null, as it goes straight into a std::string.
    Wording(const char* finished) : Wording(std::string(finished)) {}
    // The term is itself the function, so every call translates again. It is stored by value, but
    // its key is still a view, and the characters behind it must outlive the Wording.
    Wording(ScriptTerm term) : compose_(term) {}
    // Explicit, unlike the constructors above, so a function becomes a Wording only where the code
    // says so. Of and With both build their results through it.
    explicit Wording(Composer composer) : compose_(std::move(composer)) {}

    /// A term with {0}, {1}, ... filled from the arguments, as `Translate` fills them.
    template <class... Args>
    static Wording Of(std::string_view term, Args... args) {
        // The function may run long after this call, so the key is copied into a string and the
        // arguments are held by value. For an argument that is a `const char*` or a string_view,
        // only the pointer is copied, and its characters must outlive the Wording. With no
        // arguments this is the same lookup that a ScriptTerm makes.
        return Wording(Composer([term = std::string(term), args...] { return Translate(term, args...); }));
    }

    /// In the current language.
    std::string operator()() const { return compose_(); }
    // Gives the function itself, not its text, for code that wants to compose again later. The
    // reference is valid only as long as this Wording; copy it to keep it longer.
    const Composer& AsComposer() const { return compose_; }

private:
    // The only state. The constructors differ just in the function they put here, so a reader of a
    // Wording need not know whether it holds a term or a finished text.
    Composer compose_;
};

// The term, the placeholder and the value are all copied into the function, as the caller's may be
// gone when it runs. A string literal as the value is held as a pointer, though, which is fine for
// a literal but not for a buffer. Only one placeholder can be filled this way, since the result is
// a Wording and has no With of its own; Of takes several arguments, for texts with {0}, {1} and so
// on.
Wording ScriptTerm::With(std::string_view placeholder, auto value) const {
    return Wording(Composer([term = *this, placeholder = std::string(placeholder), value = std::move(value)] {
        // Decided while compiling, because only one of the two calls compiles for a given type. An
        // inner Wording is called each time the outer one is, so both parts change language
        // together. Called just once in advance, it would leave an old word inside a new sentence.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, Wording>) {
            return term(placeholder, value());
        } else {
            // Any other value is kept as it is and formatted at each call: a name stays the same
            // while the sentence around it is translated anew.
            return term(placeholder, value);
        }
    }));
}

namespace ScriptLocalization {

// Stands outside the groups, so its key has no slash.
constexpr ScriptTerm Font{"Font"};

namespace Abilities {
// The compiler checks the name at the place of use, not the string here. A misspelt key still
// compiles, so name and string have to be changed together. Being constexpr, the constants are
// ready before any initialiser that runs at startup reads them.
constexpr ScriptTerm Anticipation{"Abilities/Anticipation"};
constexpr ScriptTerm BombSpeed{"Abilities/BombSpeed"};
constexpr ScriptTerm Cooldown{"Abilities/Cooldown"};
constexpr ScriptTerm Cost{"Abilities/Cost"};
constexpr ScriptTerm DashSpeed{"Abilities/DashSpeed"};
constexpr ScriptTerm Duration{"Abilities/Duration"};
constexpr ScriptTerm MinPlayerLevel{"Abilities/MinPlayerLevel"};
constexpr ScriptTerm StunDuration{"Abilities/StunDuration"};
}  // namespace Abilities

namespace GameModes {
// GameModeTerm in game_mode_terms.h spells out the same seven keys as literals of its own.
// Renaming one here does not change it there.
constexpr ScriptTerm Brawl{"GameModes/Brawl"};
constexpr ScriptTerm Custom{"GameModes/Custom"};
constexpr ScriptTerm Quickplay{"GameModes/Quickplay"};
constexpr ScriptTerm Ranked{"GameModes/Ranked"};
// GameModeTerm returns this key for the mode BattleRoyale, so the names of mode and term differ
// here.
constexpr ScriptTerm Royale{"GameModes/Royale"};
constexpr ScriptTerm Rumble{"GameModes/Rumble"};
constexpr ScriptTerm Tournament{"GameModes/Tournament"};
}  // namespace GameModes

namespace InfoBox {
constexpr ScriptTerm AbilityUnlocked{"InfoBox/AbilityUnlocked"};
constexpr ScriptTerm BodypartsListEmpty{"InfoBox/BodypartsListEmpty"};
constexpr ScriptTerm ConnectedFromAnotherDevice{"InfoBox/ConnectedFromAnotherDevice"};
constexpr ScriptTerm CouldNotConnectToServer{"InfoBox/CouldNotConnectToServer"};
constexpr ScriptTerm DownloadingSessionReplay{"InfoBox/DownloadingSessionReplay"};
constexpr ScriptTerm GameNotFound{"InfoBox/GameNotFound"};
constexpr ScriptTerm GettingMatchSessions{"InfoBox/GettingMatchSessions"};
constexpr ScriptTerm GoToAbilityScreen{"InfoBox/GoToAbilityScreen"};
constexpr ScriptTerm InsufficientFundsText{"InfoBox/InsufficientFundsText"};
constexpr ScriptTerm LogoutWarning{"InfoBox/LogoutWarning"};
constexpr ScriptTerm LostConnectionToServer{"InfoBox/LostConnectionToServer"};
// The underscore in this name is part of the key as well. Only in the names of the namespaces does
// it stand for a slash.
constexpr ScriptTerm MatchJoinFailed_GameStarted{"InfoBox/MatchJoinFailed_GameStarted"};
constexpr ScriptTerm MatchJoinFailed_InvalidInvite{"InfoBox/MatchJoinFailed_InvalidInvite"};
constexpr ScriptTerm NotEnoughTournamentTickets{"InfoBox/NotEnoughTournamentTickets"};
constexpr ScriptTerm RegisterToParticipateInTournament{"InfoBox/RegisterToParticipateInTournament"};
constexpr ScriptTerm RegisterToUseFriendList{"InfoBox/RegisterToUseFriendList"};
constexpr ScriptTerm RegisterToUseFriendListHeadline{"InfoBox/RegisterToUseFriendListHeadline"};
constexpr ScriptTerm ReplayNotFound{"InfoBox/ReplayNotFound"};
constexpr ScriptTerm ResetAbilitiesHeadline{"InfoBox/ResetAbilitiesHeadline"};
constexpr ScriptTerm ResetAbilitiesText{"InfoBox/ResetAbilitiesText"};
constexpr ScriptTerm TournamentAdminSignupError{"InfoBox/TournamentAdminSignupError"};
// Has a placeholder, {FRIEND}. Passed without With, the box would show the braces.
constexpr ScriptTerm UnfriendUserWarning{"InfoBox/UnfriendUserWarning"};
constexpr ScriptTerm UnlockQuestSlotHeadline{"InfoBox/UnlockQuestSlotHeadline"};
constexpr ScriptTerm UnlockQuestSlotText{"InfoBox/UnlockQuestSlotText"};
// ToastNotifications has a UserNotFound too. They are two keys with separate texts, so a change to
// one leaves the other alone.
constexpr ScriptTerm UserNotFound{"InfoBox/UserNotFound"};
constexpr ScriptTerm VersionNotMatching{"InfoBox/VersionNotMatching"};
constexpr ScriptTerm WatchTutorial{"InfoBox/WatchTutorial"};
constexpr ScriptTerm YouHaveBeenKicked{"InfoBox/YouHaveBeenKicked"};
}  // namespace InfoBox

namespace Menu_CustomCreate {
// A namespace name cannot contain a slash, so Menu_CustomCreate stands for the path
// "Menu/CustomCreate/". A new group under Menu follows the same pattern.
constexpr ScriptTerm AbilitiesButton{"Menu/CustomCreate/AbilitiesButton"};
constexpr ScriptTerm ArenaButton{"Menu/CustomCreate/ArenaButton"};
constexpr ScriptTerm BotsButton{"Menu/CustomCreate/BotsButton"};
constexpr ScriptTerm DeathPinataButton{"Menu/CustomCreate/DeathPinataButton"};
constexpr ScriptTerm DestructiblePowerUpsButton{"Menu/CustomCreate/DestructiblePowerUpsButton"};
constexpr ScriptTerm DrawsButton{"Menu/CustomCreate/DrawsButton"};
constexpr ScriptTerm PlayerNumberButton{"Menu/CustomCreate/PlayerNumberButton"};
constexpr ScriptTerm PowerUpsInEveryCrateButton{"Menu/CustomCreate/PowerUpsInEveryCrateButton"};
constexpr ScriptTerm RoundTimeButton{"Menu/CustomCreate/RoundTimeButton"};
constexpr ScriptTerm RoundTimeInfiniteText{"Menu/CustomCreate/RoundTimeInfiniteText"};
constexpr ScriptTerm RoundTimeSecondsText{"Menu/CustomCreate/RoundTimeSecondsText"};
constexpr ScriptTerm WinsRequiredButton{"Menu/CustomCreate/WinsRequiredButton"};
}  // namespace Menu_CustomCreate

namespace Menu_LevelProgress {
constexpr ScriptTerm KillBonusText{"Menu/LevelProgress/KillBonusText"};
constexpr ScriptTerm RankBonusText{"Menu/LevelProgress/RankBonusText"};
constexpr ScriptTerm RankingPointsText{"Menu/LevelProgress/RankingPointsText"};
constexpr ScriptTerm SPBonusText{"Menu/LevelProgress/SPBonusText"};
}  // namespace Menu_LevelProgress

namespace Menu_Lobby {
constexpr ScriptTerm PasscodeText{"Menu/Lobby/PasscodeText"};
// With "{TAG}" and the value 42, the call first translates "Menu/Lobby/RoomTagText" and then puts
// "42" wherever {TAG} stands in the result.
constexpr ScriptTerm RoomTagText{"Menu/Lobby/RoomTagText"};
}  // namespace Menu_Lobby

namespace Menu_LootView {
constexpr ScriptTerm CollectText{"Menu/LootView/CollectText"};
constexpr ScriptTerm OpenText{"Menu/LootView/OpenText"};
}  // namespace Menu_LootView

namespace Menu_Main {
constexpr ScriptTerm FriendInviteLayerHeadline{"Menu/Main/FriendInviteLayerHeadline"};
constexpr ScriptTerm ReceivedInviteFrom{"Menu/Main/ReceivedInviteFrom"};
constexpr ScriptTerm ShopButton{"Menu/Main/ShopButton"};
}  // namespace Menu_Main

namespace Menu_Ranking {
constexpr ScriptTerm KillsLeaderboard{"Menu/Ranking/KillsLeaderboard"};
constexpr ScriptTerm NameText{"Menu/Ranking/NameText"};
constexpr ScriptTerm PointsText{"Menu/Ranking/PointsText"};
constexpr ScriptTerm RankText{"Menu/Ranking/RankText"};
constexpr ScriptTerm WinsLeaderboard{"Menu/Ranking/WinsLeaderboard"};
constexpr ScriptTerm WinsSeasonLeaderboard{"Menu/Ranking/WinsSeasonLeaderboard"};
}  // namespace Menu_Ranking

namespace Menu_Ranking_Ranks {
// Two underscores, two slashes: the path is "Menu/Ranking/Ranks/". The constants are independent
// of each other, so their order carries no rank that code could read from here.
constexpr ScriptTerm Unranked{"Menu/Ranking/Ranks/Unranked"};
constexpr ScriptTerm Bronze{"Menu/Ranking/Ranks/Bronze"};
constexpr ScriptTerm Silver{"Menu/Ranking/Ranks/Silver"};
constexpr ScriptTerm Gold{"Menu/Ranking/Ranks/Gold"};
}  // namespace Menu_Ranking_Ranks

namespace Menu_ResultScreen {
constexpr ScriptTerm Headline{"Menu/ResultScreen/Headline"};
constexpr ScriptTerm NextMatchCounterText{"Menu/ResultScreen/NextMatchCounterText"};
}  // namespace Menu_ResultScreen

namespace Menu_SettingsAccount {
constexpr ScriptTerm NotRegisteredForPushNotifications{"Menu/SettingsAccount/NotRegisteredForPushNotifications"};
constexpr ScriptTerm RegisteredForPushNotifications{"Menu/SettingsAccount/RegisteredForPushNotifications"};
}  // namespace Menu_SettingsAccount

namespace Menu_SettingsControls {
constexpr ScriptTerm EmojiShortcutText{"Menu/SettingsControls/EmojiShortcutText"};
constexpr ScriptTerm KeyboardText{"Menu/SettingsControls/KeyboardText"};
}  // namespace Menu_SettingsControls

namespace Menu_SettingsGraphics {
constexpr ScriptTerm FpsInfoText{"Menu/SettingsGraphics/FpsInfoText"};
constexpr ScriptTerm QualityHighText{"Menu/SettingsGraphics/QualityHighText"};
constexpr ScriptTerm QualityLowText{"Menu/SettingsGraphics/QualityLowText"};
constexpr ScriptTerm QualityMediumText{"Menu/SettingsGraphics/QualityMediumText"};
constexpr ScriptTerm QualityUltraText{"Menu/SettingsGraphics/QualityUltraText"};
}  // namespace Menu_SettingsGraphics

namespace Menu_TermsOfUseLayer {
constexpr ScriptTerm DescriptionText{"Menu/TermsOfUseLayer/DescriptionText"};
constexpr ScriptTerm UpdatedDescriptionText{"Menu/TermsOfUseLayer/UpdatedDescriptionText"};
}  // namespace Menu_TermsOfUseLayer

namespace PowerUps {
constexpr ScriptTerm BombCapacityPowerUp{"PowerUps/BombCapacityPowerUp"};
constexpr ScriptTerm BombRangePowerUp{"PowerUps/BombRangePowerUp"};
constexpr ScriptTerm SpeedPowerUp{"PowerUps/SpeedPowerUp"};
}  // namespace PowerUps

namespace Saves {
constexpr ScriptTerm DamagedDevice{"Saves/DamagedDevice"};
constexpr ScriptTerm DamagedProgress{"Saves/DamagedProgress"};
constexpr ScriptTerm DamagedSettings{"Saves/DamagedSettings"};
constexpr ScriptTerm DamagedSignIn{"Saves/DamagedSignIn"};
constexpr ScriptTerm DiskFull{"Saves/DiskFull"};
// Menu_ResultScreen has a Headline as well. Code that opens both namespaces with `using namespace`
// has to qualify the name, or it is ambiguous.
constexpr ScriptTerm Headline{"Saves/Headline"};
constexpr ScriptTerm KeptAs{"Saves/KeptAs"};
constexpr ScriptTerm LeftAsItIs{"Saves/LeftAsItIs"};
constexpr ScriptTerm NotSaved{"Saves/NotSaved"};
constexpr ScriptTerm ProgressNotSaved{"Saves/ProgressNotSaved"};
constexpr ScriptTerm ReadOnly{"Saves/ReadOnly"};
}  // namespace Saves

namespace Seasons {
constexpr ScriptTerm DynamicSeasonName{"Seasons/DynamicSeasonName"};
constexpr ScriptTerm SeasonName{"Seasons/SeasonName"};
}  // namespace Seasons

namespace Shared {
// Many of these names are short and general, so opening this namespace beside another group can
// make a later addition to either one clash.
constexpr ScriptTerm AcceptText{"Shared/AcceptText"};
constexpr ScriptTerm BattleText{"Shared/BattleText"};
constexpr ScriptTerm DeclineText{"Shared/DeclineText"};
constexpr ScriptTerm DisabledText{"Shared/DisabledText"};
constexpr ScriptTerm EnabledText{"Shared/EnabledText"};
constexpr ScriptTerm ErrorText{"Shared/ErrorText"};
constexpr ScriptTerm FullyUpgraded{"Shared/FullyUpgraded"};
constexpr ScriptTerm GameStartsInText{"Shared/GameStartsInText"};
constexpr ScriptTerm LevelText{"Shared/LevelText"};
constexpr ScriptTerm MasterText{"Shared/MasterText"};
constexpr ScriptTerm MaxLevelText{"Shared/MaxLevelText"};
constexpr ScriptTerm MaybeLaterText{"Shared/MaybeLaterText"};
constexpr ScriptTerm NextText{"Shared/NextText"};
constexpr ScriptTerm NoText{"Shared/NoText"};
constexpr ScriptTerm NotEnoughCoresText{"Shared/NotEnoughCoresText"};
constexpr ScriptTerm OffText{"Shared/OffText"};
constexpr ScriptTerm OkayText{"Shared/OkayText"};
constexpr ScriptTerm OnText{"Shared/OnText"};
constexpr ScriptTerm PlayOfflineText{"Shared/PlayOfflineText"};
constexpr ScriptTerm PlayText{"Shared/PlayText"};
constexpr ScriptTerm PlayYourFavoriteArena{"Shared/PlayYourFavoriteArena"};
constexpr ScriptTerm PlayersText{"Shared/PlayersText"};
constexpr ScriptTerm QuitText{"Shared/QuitText"};
constexpr ScriptTerm ReadyText{"Shared/ReadyText"};
constexpr ScriptTerm ReconnectText{"Shared/ReconnectText"};
constexpr ScriptTerm RegisterNowText{"Shared/RegisterNowText"};
constexpr ScriptTerm ReplayText{"Shared/ReplayText"};
constexpr ScriptTerm SearchingForMatchText{"Shared/SearchingForMatchText"};
constexpr ScriptTerm SelfText{"Shared/SelfText"};
constexpr ScriptTerm SetReadyText{"Shared/SetReadyText"};
constexpr ScriptTerm TutorialText{"Shared/TutorialText"};
constexpr ScriptTerm UnlockText{"Shared/UnlockText"};
constexpr ScriptTerm Updating{"Shared/Updating"};
constexpr ScriptTerm UpgradeText{"Shared/UpgradeText"};
constexpr ScriptTerm WaitingForOtherPlayersText{"Shared/WaitingForOtherPlayersText"};
constexpr ScriptTerm WaitingText{"Shared/WaitingText"};
constexpr ScriptTerm WarningText{"Shared/WarningText"};
constexpr ScriptTerm XPText{"Shared/XPText"};
constexpr ScriptTerm YesText{"Shared/YesText"};
}  // namespace Shared

namespace Shop {
constexpr ScriptTerm AlreadyOwnedText{"Shop/AlreadyOwnedText"};
constexpr ScriptTerm BoughtText{"Shop/BoughtText"};
constexpr ScriptTerm ClaimedText{"Shop/ClaimedText"};
constexpr ScriptTerm ComeBackInText{"Shop/ComeBackInText"};
constexpr ScriptTerm FreeText{"Shop/FreeText"};
constexpr ScriptTerm NotOnOfferText{"Shop/NotOnOfferText"};
constexpr ScriptTerm PurchaseSuccessfull{"Shop/PurchaseSuccessfull"};
constexpr ScriptTerm ReallyWantToPurchase{"Shop/ReallyWantToPurchase"};
constexpr ScriptTerm ThanksForBuying{"Shop/ThanksForBuying"};
}  // namespace Shop

namespace ToastNotifications {
// Not every toast needs a constant: Of accepts any key, such as "ToastNotifications/MatchFailed",
// which is not listed here. Such a key goes without the compiler's check of the name.
constexpr ScriptTerm AdNotReady{"ToastNotifications/AdNotReady"};
constexpr ScriptTerm AlreadyReceivedRequest{"ToastNotifications/AlreadyReceivedRequest"};
constexpr ScriptTerm AlreadySentRequest{"ToastNotifications/AlreadySentRequest"};
constexpr ScriptTerm BackOnline{"ToastNotifications/BackOnline"};
constexpr ScriptTerm CannotBefriendYourself{"ToastNotifications/CannotBefriendYourself"};
constexpr ScriptTerm CannotResetAbilities{"ToastNotifications/CannotResetAbilities"};
constexpr ScriptTerm CantInviteNotMaster{"ToastNotifications/CantInviteNotMaster"};
constexpr ScriptTerm FriendAdded{"ToastNotifications/FriendAdded"};
constexpr ScriptTerm FriendInviteSent{"ToastNotifications/FriendInviteSent"};
constexpr ScriptTerm FriendIsOffline{"ToastNotifications/FriendIsOffline"};
constexpr ScriptTerm FriendRemoved{"ToastNotifications/FriendRemoved"};
constexpr ScriptTerm FriendRequestNotSent{"ToastNotifications/FriendRequestNotSent"};
// Passing the constant itself, without parentheses, picks the Wording constructor for terms, and
// the toast can follow the language.
constexpr ScriptTerm GenericError{"ToastNotifications/GenericError"};
constexpr ScriptTerm InGroupWarning{"ToastNotifications/InGroupWarning"};
constexpr ScriptTerm JoinRoomFailed{"ToastNotifications/JoinRoomFailed"};
constexpr ScriptTerm LeaveGroupForTournament{"ToastNotifications/LeaveGroupForTournament"};
constexpr ScriptTerm LeaveLobbyForLocalGame{"ToastNotifications/LeaveLobbyForLocalGame"};
constexpr ScriptTerm LeaveLobbyForOnlineGame{"ToastNotifications/LeaveLobbyForOnlineGame"};
constexpr ScriptTerm LeaveRankedForServerChange{"ToastNotifications/LeaveRankedForServerChange"};
constexpr ScriptTerm LeaveRoomForServerChange{"ToastNotifications/LeaveRoomForServerChange"};
constexpr ScriptTerm LocalPlayersNotReady{"ToastNotifications/LocalPlayersNotReady"};
constexpr ScriptTerm ModeOnlySolo{"ToastNotifications/ModeOnlySolo"};
constexpr ScriptTerm NoRequestReceived{"ToastNotifications/NoRequestReceived"};
constexpr ScriptTerm NotAllPlayersReady{"ToastNotifications/NotAllPlayersReady"};
constexpr ScriptTerm NotAvailableInLocalMultiplayer{"ToastNotifications/NotAvailableInLocalMultiplayer"};
constexpr ScriptTerm NotMasterClient{"ToastNotifications/NotMasterClient"};
constexpr ScriptTerm RankedDisabled{"ToastNotifications/RankedDisabled"};
constexpr ScriptTerm TooLowPlayerCount{"ToastNotifications/TooLowPlayerCount"};
constexpr ScriptTerm UserAlreadyInFriendList{"ToastNotifications/UserAlreadyInFriendList"};
constexpr ScriptTerm UserNotFound{"ToastNotifications/UserNotFound"};
constexpr ScriptTerm UserNotInFriendList{"ToastNotifications/UserNotInFriendList"};
}  // namespace ToastNotifications

}  // namespace ScriptLocalization

namespace ScriptTerms = ScriptLocalization;

}  // namespace fizzwick
