#pragma once

// What the game needs of a service for rewarded videos.

#include <string_view>

#include "engine/scene.h"

namespace fizzwick {

enum class AdCompletion { Skipped, Completed, Undetermined };

struct AdError {
    std::string_view error;
    std::string_view message;
};

/// Each request is answered through the signals, in a later frame. A placement that has loaded can be shown again and
/// again.
class AdService : public Component {
public:
    virtual void SetMetadata(std::string_view category, std::string_view key, std::string_view value) = 0;
    virtual void Initialize(std::string_view gameId, bool testMode) = 0;
    virtual void Load(std::string_view placement) = 0;
    virtual void Show(std::string_view placement) = 0;

    Signal<> OnInitializationComplete;
    Signal<const AdError&> OnInitializationFailed;
    Signal<std::string_view /*placement*/> OnAdLoaded;
    Signal<const AdError&> OnFailedToLoad;
    Signal<> OnShowStart;
    Signal<> OnShowClick;
    Signal<AdCompletion> OnShowComplete;
    Signal<const AdError&> OnShowFailure;
};

}  // namespace fizzwick
