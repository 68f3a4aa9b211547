#include "framework/records/player_records.h"

#include "services/protocol/backend/social_records.h"

namespace fizzwick {

std::string PlayerProfile::DisplayName() const {
    return displayName ? *displayName : services::GuestName(PlayfabID);
}

void SelectedAbilities::Members(JsonMembers& member) {
    member("AbilityA", AbilityA);
    member("AbilityB", AbilityB);
}

PlayerEmojiLoadout PlayerEmojiLoadout::Fixed() {
    using enum Emojis;
    return {.EmojiBar = {QuilloShy, QuilloKiss, QuilloLaugh, QuilloParty, QuilloScared, QuilloFrustrated, QuilloSad,
                         QuilloAngry},
            .EmojiRadialMenu = {QuilloShy, QuilloKiss, QuilloLaugh, QuilloParty}};
}

}  // namespace fizzwick
