#pragma once

#include <map>
#include <memory>

#include "base/clock.h"
#include "lockstep/net/link.h"
#include "lockstep/rng_session.h"

namespace fizzwick::lockstep {

struct LinkQuality {
    Duration roundTrip{};
    /// Each packet takes up to this much longer, which also reorders them.
    Duration jitter{};
    int lossPercent = 0;
    int duplicatePercent = 0;
};

/// One direction of an in-memory connection with seeded faults. A reliable message that is lost comes a round trip
/// later, and holds up the reliable ones behind it.
class BadPipe {
public:
    BadPipe(const Clock& clock, LinkQuality linkQuality, int seed) : quality(linkQuality), clock_(clock), rng_(seed) {}

    void Put(ByteView message, Delivery delivery);
    std::optional<Bytes> Take();

    /// Drops what is under way, and everything from now on.
    void Cut();

    size_t BytesSent() const { return bytesSent_; }

    LinkQuality quality;

private:
    bool Happens(int percent) { return rng_.Next(0, 100) < percent; }
    Duration Arrival();

    const Clock& clock_;
    RNGSession rng_;
    std::multimap<Duration, Bytes> underWay_;
    Duration lastReliable_{};
    size_t bytesSent_ = 0;
    bool cut_ = false;
};

/// The end of a connection that sends into one pipe and receives from the other.
class PipeLink final : public Link {
public:
    PipeLink(std::shared_ptr<BadPipe> out, std::shared_ptr<BadPipe> in) : out_(std::move(out)), in_(std::move(in)) {}

    void Send(ByteView message, Delivery delivery) override { out_->Put(message, delivery); }
    std::optional<Bytes> Receive() override { return in_->Take(); }

private:
    std::shared_ptr<BadPipe> out_;
    std::shared_ptr<BadPipe> in_;
};

}  // namespace fizzwick::lockstep
