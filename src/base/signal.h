#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/lifetime.h"

namespace fizzwick {

namespace detail {

struct Slot {
    bool Live() const { return connected && owner.Alive(); }

    LifeWatch owner;
    bool connected = true;
};

/// The half of Signal that does not depend on its arguments. A list is never changed, only replaced, so a raise takes
/// its snapshot without copying anything.
class SlotList {
public:
    using Snapshot = std::shared_ptr<const std::vector<std::shared_ptr<Slot>>>;

    SlotList() = default;
    SlotList(SlotList&&) = default;
    SlotList& operator=(SlotList&&) = default;

    void Add(std::shared_ptr<Slot> slot);
    void Clear();
    size_t CountLive() const;
    Snapshot Take() const { return slots_; }

private:
    Snapshot slots_;
};

}  // namespace detail

/// A handle for ending one subscription before its owner goes. Dropping the handle ends nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Slot> slot) : slot_(std::move(slot)) {}

    bool Active() const;
    void End();

private:
    std::weak_ptr<detail::Slot> slot_;
};

/// A notification with any number of subscribers, called in the order in which they subscribed. Handlers may do
/// anything, even destroy the signal: those added during a raise wait for the next one, and those ended are skipped.
/// An exception ends the raise and reaches the raiser. For use on one thread.
template <class... Args>
class Signal {
public:
    /// `handler` is a member function of `owner` or any other callable, and takes all the arguments or none.
    template <Watchable T, class Handler>
    Subscription Subscribe(T* owner, Handler handler) {
        return Subscribe(owner->Watch(), BindHandler<Args...>(owner, std::move(handler)));
    }

    Subscription Subscribe(LifeWatch owner, std::function<void(Args...)> handler) {
        auto slot = std::make_shared<Slot>();
        slot->owner = std::move(owner);
        slot->handler = std::move(handler);
        slots_.Add(slot);
        return Subscription(slot);
    }

    void Raise(const Args&... args) const {
        const auto snapshot = slots_.Take();
        if (!snapshot) return;
        for (const auto& slot : *snapshot) {
            if (slot->Live()) static_cast<Slot&>(*slot).handler(args...);
        }
    }

    /// Ends every subscription.
    void Clear() { slots_.Clear(); }

    size_t SubscriberCount() const { return slots_.CountLive(); }

private:
    struct Slot : detail::Slot {
        std::function<void(Args...)> handler;
    };

    detail::SlotList slots_;
};

}  // namespace fizzwick
