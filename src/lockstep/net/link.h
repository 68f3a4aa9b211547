#pragma once

// The connection between one client and the relay of its room. What carries it is the host's business.

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "base/bytes.h"

namespace fizzwick::lockstep {

enum class Delivery {
    /// May be lost, repeated or reordered.
    Unreliable,
    /// Arrives once, and in order with the other reliable messages.
    Reliable,
};

/// Who is at the other end of a link, as the relay's host has authenticated it.
struct PeerIdentity {
    /// A returning player regains its slots by this.
    std::string userId;
    int actorNumber = 0;
};

/// One end of the connection. It serves any number of sessions, one after another.
class Link {
public:
    /// No longer message is ever sent, and a transport may drop one that is.
    static constexpr size_t kMaxUnreliableSize = 1100;
    static constexpr size_t kMaxReliableSize = 70000;

    virtual ~Link() = default;

    /// Never throws. Once the connection is gone it does nothing.
    virtual void Send(ByteView message, Delivery delivery) = 0;

    /// The next message that has arrived, of either kind.
    virtual std::optional<Bytes> Receive() = 0;

    /// Numbers the sessions on this link, so that none takes what was meant for an earlier one.
    uint8_t NextSessionNumber() { return ++sessions_; }

private:
    uint8_t sessions_ = 0;
};

/// A link for a transport that hands messages over as they come.
class QueuedLink final : public Link {
public:
    using Sender = std::function<void(ByteView message, Delivery delivery)>;

    explicit QueuedLink(Sender sender) : sender_(std::move(sender)) {}

    /// Keeps a message for Receive. What piles up beyond a few megabytes is dropped.
    void Push(ByteView message);

    void Send(ByteView message, Delivery delivery) override { sender_(message, delivery); }
    std::optional<Bytes> Receive() override;

private:
    Sender sender_;
    std::deque<Bytes> queue_;
    size_t queuedBytes_ = 0;
};

}  // namespace fizzwick::lockstep
