#pragma once

namespace fizzwick {

/// The numbers travel in chat messages.
enum class Emojis {
    None,
    QuilloAngry,
    QuilloFrustrated,
    QuilloKiss,
    QuilloLaugh,
    QuilloParty,
    QuilloSad,
    QuilloScared,
    QuilloShy,
    QuilloSleepy,
};

}  // namespace fizzwick
