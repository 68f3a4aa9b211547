/*
 * Signs the player in locally by handing back a random token that is stored with the device's
 * credentials.
 */
#include "backend/integrations/platforms/sign_in_with_apple.h"

#include "base/crypto.h"
#include "engine/host.h"

namespace fizzwick {

void SignInWithApple::Login(Callback<const std::string&> completion) {
    constexpr std::string_view kIdentityKey = "LocalAppleIdentity";
    Preferences& credentials = Host::Current().Credentials();
    // Written only when missing, so that a later login hands over the same token.
    if (!credentials.Has(kIdentityKey)) credentials.SetText(kIdentityKey, RandomToken());
    After(0, [completion = std::move(completion), token = credentials.GetText(kIdentityKey)] { completion(token); });
}

}  // namespace fizzwick
