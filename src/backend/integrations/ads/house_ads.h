#pragma once

#include <map>
#include <string>

#include "backend/integrations/ads/ad_service.h"
#include "engine/ui.h"
#include "engine/video.h"

namespace fizzwick {

class Button;
class RawImage;

/// The ad service that the game ships with: one short clip of its own, which can be skipped. It contacts nobody.
class HouseAds : public AdService, public CancelHandler {
public:
    void Describe(Fields& fields) override;

    void SetMetadata(std::string_view category, std::string_view key, std::string_view value) override;
    void Initialize(std::string_view gameId, bool testMode) override;
    void Load(std::string_view placement) override;
    void Show(std::string_view placement) override;
    void OnCancel(UiEvent&) override { Finish(AdCompletion::Skipped); }

    /// By "category.key".
    std::map<std::string, std::string> metadata;

private:
    void OnCreate() override;
    void Finish(AdCompletion state);

    Ref<Node> screen_;
    Ref<VideoPlayer> videoPlayer_;
    Ref<RawImage> picture_;
    Ref<Button> skipButton_;
    Ref<Node> focusBefore_;
};

}  // namespace fizzwick
