#pragma once

// The player's consent to the terms of use and the privacy policy, as the preferences keep it.

namespace fizzwick {

enum class Consent {
    None,
    /// Given for an earlier version of the documents.
    Outdated,
    Valid,
};

Consent StoredConsent();

/// Also lets the analytics service collect.
void GiveConsent();
void ForgetConsent();

}  // namespace fizzwick
