/*
 * Delays, loses, repeats and reorders messages by seeded draws. Put settles a message's fate at
 * once and files it by arrival time, and Take hands out the earliest when the clock has reached
 * it.
 */
#include "lockstep_rig/bad_link.h"

#include <algorithm>

namespace fizzwick::lockstep {

void BadPipe::Put(ByteView message, Delivery delivery) {
    if (cut_) return;
    bytesSent_ += message.size();
    if (delivery == Delivery::Reliable) {
        // The cap leaves every resend a chance, so the loop ends even at a loss of 100 percent.
        constexpr int kWorstLoss = 90;
        Duration arrival = Arrival();
        while (Happens(std::min(quality.lossPercent, kWorstLoss))) arrival += quality.roundTrip + quality.jitter;
        // Equal keys in a multimap keep their order of insertion, so reliable messages never
        // overtake each other.
        lastReliable_ = std::max(lastReliable_, arrival);
        underWay_.emplace(lastReliable_, ToBytes(message));
    } else if (message.size() <= Link::kMaxUnreliableSize && !Happens(quality.lossPercent)) {
        underWay_.emplace(Arrival(), ToBytes(message));
        if (Happens(quality.duplicatePercent)) underWay_.emplace(Arrival(), ToBytes(message));
    }
}

std::optional<Bytes> BadPipe::Take() {
    if (underWay_.empty() || underWay_.begin()->first > clock_.Elapsed()) return std::nullopt;
    return std::move(underWay_.extract(underWay_.begin()).mapped());
}

void BadPipe::Cut() {
    cut_ = true;
    underWay_.clear();
}

Duration BadPipe::Arrival() {
    const Duration jitter(rng_.Next(0, static_cast<int>(quality.jitter.count())));
    return clock_.Elapsed() + quality.roundTrip / 2 + jitter;
}

}  // namespace fizzwick::lockstep
