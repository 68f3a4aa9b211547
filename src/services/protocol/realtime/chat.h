#pragma once

// Presence and private messages, as both the game and the server see them.

#include <cstdint>
#include <string>

#include "services/protocol/realtime/rooms.h"

namespace fizzwick::services {

constexpr int32_t kStatusOffline = 0;
constexpr int32_t kStatusOnline = 2;

constexpr size_t kMaxStatusMessageSize = 1024;
constexpr size_t kMaxChatBodySize = 16 * 1024;
/// The users whose presence one connection can follow.
constexpr size_t kMaxChatFriends = 1024;

struct Presence {
    std::string userId{};
    int32_t status = kStatusOffline;
    /// Empty when there is none, as for everybody who is offline.
    std::string message{};

    bool operator==(const Presence&) const = default;

    static void Fields(auto& self, auto& wire) { wire(self.userId, self.status, self.message); }
};

struct PrivateMessage {
    /// Written by the server, whatever the sender claims.
    std::string sender{};
    std::string recipient{};
    std::string type{};
    std::string body{};

    bool WithinLimits() const {
        return recipient.size() <= kMaxNameSize && type.size() <= kMaxNameSize && body.size() <= kMaxChatBodySize;
    }

    bool operator==(const PrivateMessage&) const = default;

    static void Fields(auto& self, auto& wire) { wire(self.sender, self.recipient, self.type, self.body); }
};

}  // namespace fizzwick::services
