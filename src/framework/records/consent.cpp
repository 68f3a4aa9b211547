#include "framework/records/consent.h"

#include "engine/host.h"
#include "engine/scene.h"
#include "framework/config/config.h"
#include "framework/core/analytics_services.h"

namespace fizzwick {
namespace {

constexpr std::string_view kTermsKey = "TermsOfUseAccepted";

}  // namespace

Consent StoredConsent() {
    const Preferences& preferences = Preferences::Current();
    if (!preferences.Has(kTermsKey)) return Consent::None;
    return preferences.GetInt(Config::PrivacyPolicyVersionKey) >= Config::CurrentPrivacyPolicyVersion
               ? Consent::Valid
               : Consent::Outdated;
}

void GiveConsent() {
    Preferences::Current().SetInt(kTermsKey, 1);
    Preferences::Current().SetInt(Config::PrivacyPolicyVersionKey, Config::CurrentPrivacyPolicyVersion);
    AppState<MobileAnalytics>().SetAnalyticsCollectionEnabled(true);
}

void ForgetConsent() {
    Preferences::Current().Delete(kTermsKey);
}

}  // namespace fizzwick
