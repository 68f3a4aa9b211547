#pragma once

#include "engine/scene.h"

namespace fizzwick {

class Button;
enum class AdCompletion;

/// Makes the button of its node start a rewarded video. The screen that owns the button grants the reward.
class RewardedAdsButton : public Component {
public:
    Ref<Button> GetButton() const;
    void ShowAd();

    /// The ad that this button started was watched to its end.
    Signal<> OnFinishWatching;

private:
    void OnStart() override;
    void OnAdShowDone(AdCompletion state);

    bool startedAd_ = false;
};

}  // namespace fizzwick
