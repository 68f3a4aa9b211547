#pragma once

// The small records that the gateway keeps about the signed-in player.

#include <optional>
#include <string>
#include <vector>

#include "framework/records/emojis.h"
#include "services/protocol/backend/account_requests.h"

namespace fizzwick {

struct PlayerProfile {
    /// The stored name, or a guest's while there is none.
    std::string DisplayName() const;
    bool PlayerNotRegistered() const { return !displayName || displayName->empty(); }

    std::string PlayfabID;
    std::string SessionTicket;
    /// Only after a login by e-mail.
    std::vector<services::TreatmentVariable> TreatmentVariables;
    std::optional<std::string> displayName;
};

/// The two-slot loadout, as ability GUIDs. An empty text is an empty slot.
struct SelectedAbilities {
    void Members(JsonMembers& member);

    std::string AbilityA;
    std::string AbilityB;
};

struct PlayerEmojiLoadout {
    /// The one that every player has.
    static PlayerEmojiLoadout Fixed();

    std::vector<Emojis> EmojiBar;
    std::vector<Emojis> EmojiRadialMenu;
};

}  // namespace fizzwick
