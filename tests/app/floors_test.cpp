/*
 * Checks the places where lower folders ask for something through an interface or a hook that a
 * higher folder has to fill in. It signs in with the assembled game, then asks each question
 * twice, once through the lower folder and once from the manager that knows, and compares the two.
 * Without such a check, a hook that was left empty would show only when something used it.
 */
#include <gmock/gmock.h>

#include "backend/gateway/first_screen.h"
#include "backend/integrations/analytics/analytics_helper.h"
#include "backend/play_fab_manager.h"
#include "backend/records/robot_workshop.h"
#include "drive/driver.h"
#include "engine/render.h"
#include "framework/camera/view_point.h"
#include "framework/core/account.h"
#include "framework/overlays/loading_screen_controller.h"
#include "framework/records/local_players.h"
#include "framework/widgets/player_menu_drag.h"
#include "match/cameras/camera_manager.h"
#include "match/session/local_runtime_player_manager.h"
#include "multiplayer/social/emojis/emoji_manager.h"
#include "progression/robot/character_creator.h"

namespace fizzwick {
namespace {

// What the lower folders ask, the assembled game answers, each from the manager that knows.
TEST(Floors, TheGameAnswersWhatItsLowerFoldersAsk) {
    Driver game;
    game.SignIn();
    App& app = game.GetApp();

    Account* account = Account::Find();
    ASSERT_NE(account, nullptr);
    PlayFabManager& gateway = *PlayFabManager::Instance();
    // Addresses are compared, not contents, so a copy of the titles or of the event would fail.
    EXPECT_EQ(&account->Titles(), &gateway.Data);
    EXPECT_EQ(&account->OnPlayerInitialized(), &gateway.OnPlayerInitialized);
    EXPECT_EQ(account->PlayerInitialized(), gateway.PlayerInitialized());
    EXPECT_TRUE(account->InScenes());

    EXPECT_EQ(LocalPlayers::Find(), LocalRuntimePlayerManager::Instance().Get());
    EXPECT_EQ(ViewPoint::ActiveCamera(), CameraManager::Instance()->GetActiveCamera());
    EXPECT_EQ(RobotWorkshop::Current().BuildDefaultCharacter().ToString(),
              CharacterCreator::Instance()->BuildDefaultCharacter().ToString());

    const StickTaken* stick = app.Find<StickTaken>();
    ASSERT_TRUE(stick && stick->taken);
    // The hook is called before and after the flag changes, so an answer fixed at the start cannot
    // pass.
    EXPECT_FALSE(stick->taken());
    EmojiManager::Instance()->EmojiRadialMenuActive = true;
    EXPECT_TRUE(stick->taken());

    // From here on it is only checked that the hooks are filled in; they are not called.
    const MapLoading* loading = app.Find<MapLoading>();
    EXPECT_TRUE(loading && loading->progress);
    const NewPlayerScreen* first = app.Find<NewPlayerScreen>();
    EXPECT_TRUE(first && first->show);
    const MatchTallies* tallies = app.Find<MatchTallies>();
    EXPECT_TRUE(tallies && tallies->bombsPlaced && tallies->abilitiesUsed);
}

}  // namespace
}  // namespace fizzwick
