#pragma once

namespace fizzwick {

/// The social network's sign-in, as the debug tools ask after it. This build links no social network, so it is never
/// initialised: `AppState<SocialNetwork>()`.
class SocialNetwork {
public:
    bool IsInitialized() const { return initialized_; }

    /// The social network's example scene, for its test button.
    static constexpr const char* kExampleScene = "FacebookSDK/Examples/MainMenu";

private:
    bool initialized_ = false;
};

}  // namespace fizzwick
