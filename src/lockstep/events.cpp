/*
 * Drains the queue from its back. pending_ and the pools shrink together, so its last entry points
 * to the pool whose last event is due.
 */
#include "lockstep/events.h"

#include "base/log.h"

namespace fizzwick::lockstep {

void EventQueue::Deliver(int tick, EventHandlers& handlers, Session* session) {
    while (!Empty()) {
        try {
            pending_.back()->RaiseNewest(tick, handlers, session);
        } catch (const std::exception& error) {
            LogError("A handler of event {} failed on tick {}: {}", pending_.back()->Id(), tick, error.what());
        }
        // Outside the try, so a failed event leaves too.
        ReleaseNewest();
    }
}

void EventQueue::Clear() {
    while (!Empty()) ReleaseNewest();
}

void EventQueue::ReleaseNewest() {
    pending_.back()->ReleaseNewest();
    pending_.pop_back();
}

}  // namespace fizzwick::lockstep
