#pragma once

#include <string>

#include "engine/scene.h"

namespace fizzwick {

/// The phone's own sign-in. This end asks nobody: the identity is a random one, kept among the device's credentials.
class SignInWithApple : public Component {
public:
    /// Hands over the identity token in a later frame.
    void Login(Callback<const std::string&> completion);
};

}  // namespace fizzwick
