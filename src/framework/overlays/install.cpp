/*
 * Makes the overlays known to the app: their component types are registered, and the telling of
 * file problems, which is no component, is hooked to the present phase. That hook looks up the
 * screens and the box when it runs, so neither has to exist yet.
 */
#include "framework/overlays/install.h"

#include "engine/scene.h"
#include "framework/overlays/file_problems.h"
#include "framework/overlays/full_screen_video_view.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/overlays/info_box_view.h"
#include "framework/overlays/loading_screen_controller.h"
#include "framework/overlays/small_overlays.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "framework/overlays/toast_notifications_view.h"
#include "framework/overlays/waiting_for_response_view.h"

namespace fizzwick {

void InstallOverlays(App& app) {
    app.Components()
        .Add<InfoBoxManager, InfoBoxView, InputFieldManager, TypingHint, ToastNotificationsManager,
             ToastNotificationsView, LoadingScreenController, LoadingView, StartGameButton, WaitingForResponseView,
             FullScreenVideoView>();
    TellFileProblems(app);
}

}  // namespace fizzwick
