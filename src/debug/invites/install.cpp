/*
 * Adds the invite component and the small panels to the app's registry, so that scenes can name
 * them in any build.
 */
#include "debug/invites/install.h"

#include "debug/invites/debug_friend_invite.h"
#include "debug/invites/debug_panels.h"
#include "engine/scene.h"

namespace fizzwick {

void InstallDebugInvites(App& app) {
    app.Components()
        .Add<DebugFriendInvite, DebugEmojiButton, DebugEmojiManager, DebugNameChange, DebugTutorialLogger,
             DebugMediator, DebugWandModeSwitcher, MainMenuOnly, DebugNetworkTools>();
}

}  // namespace fizzwick
