/*
 * Registers the overlays' managers, views and small helpers as components of the app, then passes
 * the app on for the reporting of file problems.
 */
#include "frontend/overlays/install.h"

#include "engine/scene.h"
#include "frontend/overlays/file_problems.h"
#include "frontend/overlays/full_screen_video_view.h"
#include "frontend/overlays/info_box_manager.h"
#include "frontend/overlays/info_box_view.h"
#include "frontend/overlays/loading_screen_controller.h"
#include "frontend/overlays/small_overlays.h"
#include "frontend/overlays/toast_notifications_manager.h"
#include "frontend/overlays/toast_notifications_view.h"
#include "frontend/overlays/waiting_for_response_view.h"

namespace fizzwick {

// The list names each type once, and managers stand beside the views that go with them.
void InstallOverlays(App& app) {
    app.Components()
        .Add<InfoBoxManager, InfoBoxView, InputFieldManager, TypingHint, ToastNotificationsManager,
             ToastNotificationsView, LoadingScreenController, LoadingView, StartGameButton, WaitingForResponseView,
             FullScreenVideoView>();
    TellFileProblems(app);
}

}  // namespace fizzwick
