#pragma once

#include <string>

#include "base/json_record.h"
#include "framework/records/emojis.h"

namespace fizzwick {

/// An emoji as it travels to the other players of a room. The chat manager drops one whose Sender is not its sender.
struct EmojiMessage {
    void Members(JsonMembers& member) {
        member("Sender", Sender);
        member("PlayerRef", PlayerRef);
        member("Emoji", Emoji);
    }

    /// The backend's id of the player.
    std::string Sender{};
    /// The sender's player index in the match; -1 outside one.
    int PlayerRef = -1;
    Emojis Emoji = Emojis::None;
};

/// One of the members of Emojis; a peer may send any number.
bool IsKnownEmoji(Emojis emoji);

/// Its member name without "Quillo": QuilloLaugh reads "Laugh".
std::string EmojiLabel(Emojis emoji);

}  // namespace fizzwick
