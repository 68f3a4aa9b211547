/*
 * Plays a local clip in place of a fetched ad and reports through the AdService signals. Show
 * opens the screen, and the clip's end, the skip button or a cancel closes it through Finish.
 */
#include "backend/integrations/ads/house_ads.h"

#include "framework/framework.h"

namespace fizzwick {

void HouseAds::Describe(Fields& fields) {
    fields.Required("screen", screen_);
    fields.Required("videoPlayer", videoPlayer_);
    fields.Required("picture", picture_);
    fields.Required("skipButton", skipButton_);
    fields.Action("Click", [this] { OnShowClick.Raise(); });
}

void HouseAds::OnCreate() {
    picture_->SetTexture(videoPlayer_->Picture());
    Listen(videoPlayer_->onEnded, [this] { Finish(AdCompletion::Completed); });
    Listen(skipButton_->onClick, [this] { Finish(AdCompletion::Skipped); });
}

void HouseAds::SetMetadata(std::string_view category, std::string_view key, std::string_view value) {
    metadata[fmt::format("{}.{}", category, key)] = value;
}

void HouseAds::Initialize(std::string_view gameId, bool) {
    // Deferred to keep the promise of a later answer. The id is tested now, as the view may not
    // outlive the call.
    After(0, [this, known = !gameId.empty()] {
        known ? OnInitializationComplete.Raise() : OnInitializationFailed.Raise({"InvalidArgument", "No game id"});
    });
}

void HouseAds::Load(std::string_view placement) {
    After(0, [this, placement = std::string(placement)] {
        videoPlayer_->clip ? OnAdLoaded.Raise(placement) : OnFailedToLoad.Raise({"NoFill", "There is no clip"});
    });
}

void HouseAds::Show(std::string_view) {
    // Remembered before the skip button takes the focus, so that Finish can give it back.
    focusBefore_ = EventSystem::Current().Selected();
    screen_->SetActive(true);
    Focus(skipButton_);
    videoPlayer_->Play();
    OnShowStart.Raise();
}

void HouseAds::Finish(AdCompletion state) {
    screen_->SetActive(false);
    Focus(focusBefore_);
    OnShowComplete.Raise(state);
}

}  // namespace fizzwick
