#pragma once

#include <map>
#include <string>

#include "base/clock.h"
#include "base/lifetime.h"
#include "multiplayer/social/chat/messages.h"

namespace fizzwick {

namespace services {
class RealtimeClient;
}

/// Decides whether the sender of a chat message, for whom the server vouches, has the right to send it.
///
/// Chat and rooms are separate connections, so a message may be overtaken by its sender's leaving. A role therefore
/// lasts a few seconds longer.
class SenderCheck : public Owner {
public:
    /// Both must outlive it.
    SenderCheck(services::RealtimeClient& client, const Clock& clock);

    bool Allows(const std::string& sender, MessageType type, const std::string& body) const;

    bool IsMaster(const std::string& userId) const;
    bool IsPartyMember(const std::string& userId) const;

private:
    using Departures = std::map<std::string, UtcTime>;

    void Remember(Departures& departures, const std::string& userId) const;
    bool IsRecent(const Departures& departures, const std::string& userId) const;

    services::RealtimeClient& client_;
    const Clock& clock_;
    std::string master_;
    Departures formerMasters_;
    Departures formerMembers_;
};

}  // namespace fizzwick
