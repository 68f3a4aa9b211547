/*
 * Queues one slot's input changes by tick, hands them out one per tick, and keeps count of what
 * its payloads cost.
 */
#include "lockstep/net/relay_seat.h"

namespace fizzwick::lockstep {
namespace {

constexpr int kLongestDelay = 6;
constexpr size_t kPayloadAllowance = size_t{128} << 10;
// Makes empty payloads cost something too: 2048 of them spend the allowance.
constexpr size_t kPayloadOverhead = 64;

}  // namespace

void RelaySeat::Add(const InputChange& change) {
    const PlayerInput input = change.input.AsPolled();
    if (!pending_.empty() && pending_.back().tick == change.tick) pending_.pop_back();
    // A change that alters nothing is not queued, as when a press and its release fall on one
    // tick.
    if (input != (pending_.empty() ? current_ : pending_.back().input)) {
        pending_.push_back({change.tick, change.player, input});
    }
}

PlayerInput RelaySeat::Take(int tick, bool late) {
    // Changes that come a little late get a tick each, so that a quick tap is delayed rather than lost.
    const auto overdue = [&] { return pending_.size() > 1 && pending_[1].tick < tick - kLongestDelay; };
    while (overdue()) pending_.pop_front();
    if (pending_.empty() || pending_.front().tick > tick) return late ? current_.Repeated() : current_;
    current_ = pending_.front().input;
    pending_.pop_front();
    return current_;
}

void RelaySeat::ClearInputs() {
    // spent_ stays, so rejoining does not renew the allowance.
    pending_.clear();
    current_ = {};
}

bool RelaySeat::Afford(const Payload& payload) {
    const size_t cost = kPayloadOverhead + payload.data.size();
    if (spent_ + cost > kPayloadAllowance) return false;
    spent_ += cost;
    return true;
}

}  // namespace fizzwick::lockstep
