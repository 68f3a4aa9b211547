#pragma once

namespace fizzwick::inline Brackwen::inline Framework {

/// The screens. Each names a child of the node "UI".
enum class Layer {
    None,
    Main,
    Shop,
    ShopDetail,
    SeasonView,
    Settings,
    SettingsAccount,
    SettingsControls,
    SettingsGraphics,
    SettingsServer,
    SettingsSound,
    SettingsMobileControls,
    SettingsTiltFive,
    Credits,
    LootView,
    TournamentList,
    TournamentHub,
    Leaderboards,
    Rank,
    NewRank,
    Lobby,
    CustomMatchLobby,
    CustomCreate,
    FriendList,
    WaitingForResponse,
    StartScreen,
    TermOfUseLayer,
    Register,
    ExitLayer,
    Login,
    PasswordReset,
    News,
    UsernamePopUp,
    Tutorial,
    InteractableTutorial,
    Loading,
    InGameHUD,
    InGameHUDLocal,
    Quests,
    Pause,
    ResultScreen,
    TouchControls,
    YouDied,
    MatchOverScreen,
    LevelProgress,
    Mode,
    LockerRoom,
    AbilityTree,
    Customizing,
    QuestsList,
    SeasonReward,
    LoadoutSelection,
    InfoBox,
    EventRank,
    Cheats,
    SpecialOfferLayer,
    DebugStuff,
    DoubleXPowned,
    ToastNotifications,
    FullScreenVideoView,
    Transition,
};

enum class UIAction { None, Show, Hide, Toggle };

/// The 3D backdrops. Each names a child of the node "Environment".
enum class GameEnvironment {
    None,
    Default,
    PlayerMenu,
    Lobby,
    LevelProgess,
    Customizing,
    LootBox,
    Leaderboards,
    VictoryScreen,
    Ranking,
    Shop,
    Credits,
    FinalRank,
    SeasonReward,
    LockerRoom,
};

/// As the delay of a switch: whatever is usual.
constexpr float kDefaultDelay = -1;

}  // namespace fizzwick::inline Brackwen::inline Framework
