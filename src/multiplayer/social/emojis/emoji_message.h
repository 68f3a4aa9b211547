#pragma once

#include <string>

#include "multiplayer/social/emojis/emojis.h"

namespace fizzwick {

/// An emoji as it travels to the other players of a room.
struct EmojiMessage {
    /// The backend's id of the player.
    std::string Sender;
    /// The sender's player index in the match; -1 outside one.
    int PlayerRef = -1;
    Emojis Emoji = Emojis::None;
};

}  // namespace fizzwick
