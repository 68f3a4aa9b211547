/*
 * Keeps a signal's subscribers in a list that is replaced on each addition, and ends them by
 * clearing a flag that a raise under way reads again before each call.
 */
#include "base/signal.h"

#include <algorithm>
#include <iterator>

namespace fizzwick {
namespace detail {

void SlotList::Add(std::shared_ptr<Slot> slot) {
    auto next = std::make_shared<std::vector<std::shared_ptr<Slot>>>();
    if (slots_) {
        next->reserve(slots_->size() + 1);
        std::ranges::copy_if(*slots_, std::back_inserter(*next), &Slot::Live);
    }
    next->push_back(std::move(slot));
    slots_ = std::move(next);
}

void SlotList::Clear() {
    if (!slots_) return;
    // A raise in progress holds its own snapshot, so dropping the list alone would not stop it.
    for (const auto& slot : *slots_) slot->connected = false;
    slots_.reset();
}

size_t SlotList::CountLive() const {
    return slots_ ? std::ranges::count_if(*slots_, &Slot::Live) : 0;
}

}  // namespace detail

bool Subscription::Active() const {
    const auto slot = slot_.lock();
    return slot && slot->Live();
}

void Subscription::End() {
    if (const auto slot = slot_.lock()) slot->connected = false;
}

}  // namespace fizzwick
