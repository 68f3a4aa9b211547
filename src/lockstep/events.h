#pragma once

// Events carry news from a tick to the outside. Only verified ticks raise them, so each is heard once and never taken
// back. An event type is plain data with an id of its own:
//
//     struct EventBombPlaced : lockstep::Event {
//         static constexpr int kId = 28;
//         EntityRefBomb bomb;
//     };

#include <memory>
#include <vector>

#include "base/signal.h"

namespace fizzwick::lockstep {

class Session;

struct Event {
    /// Set on delivery.
    int Tick = 0;
};

template <class T>
concept EventType = std::derived_from<T, Event> && requires { int{T::kId}; };

namespace detail {

/// One object of a template derived from Base for each event type, made when first asked for.
template <class Base>
class ByEventId {
public:
    template <class Derived>
    Derived& Get(size_t id) {
        if (id >= entries_.size()) entries_.resize(id + 1);
        if (!entries_[id]) entries_[id] = std::make_unique<Derived>();
        return static_cast<Derived&>(*entries_[id]);
    }

private:
    std::vector<std::unique_ptr<Base>> entries_;
};

}  // namespace detail

/// The handler lists of every event type. It outlives sessions, and hears all that are given it.
///
///     events.OnRaised<EventBombPlaced>().Subscribe(this, &GridView::OnBombPlaced);
class EventHandlers {
public:
    template <EventType T>
    Signal<const T&>& OnRaised() {
        return lists_.Get<Lists<T>>(T::kId).onRaised;
    }

    template <EventType T>
    Signal<const T&, Session&>& OnRaisedFromGame() {
        return lists_.Get<Lists<T>>(T::kId).onRaisedFromGame;
    }

    /// For any event, with its id, before the type's own lists.
    Signal<int, const Event&> OnAnyRaised;

private:
    struct ListsBase {
        virtual ~ListsBase() = default;
    };

    template <class T>
    struct Lists : ListsBase {
        Signal<const T&> onRaised;
        Signal<const T&, Session&> onRaisedFromGame;
    };

    detail::ByEventId<ListsBase> lists_;
};

/// The events that wait for delivery. Their memory is pooled by type: once warm, raising allocates nothing.
class EventQueue {
public:
    template <EventType T>
    void Add(const T& event) {
        auto& pool = pools_.Get<Pool<T>>(T::kId);
        pool.events.push_back(event);
        pending_.push_back(&pool);
    }

    bool Empty() const { return pending_.empty(); }

    /// Raises every event, newest first, and empties the queue. A handler that throws is logged and ends only its
    /// event. Without a session, the OnRaisedFromGame lists are left out.
    void Deliver(int tick, EventHandlers& handlers, Session* session = nullptr);

    void Clear();

private:
    struct PoolBase {
        virtual ~PoolBase() = default;
        virtual int Id() const = 0;
        virtual void RaiseNewest(int tick, EventHandlers& handlers, Session* session) = 0;
        virtual void ReleaseNewest() = 0;
    };

    template <class T>
    struct Pool : PoolBase {
        int Id() const override { return T::kId; }

        void RaiseNewest(int tick, EventHandlers& handlers, Session* session) override {
            T& event = events.back();
            event.Tick = tick;
            handlers.OnAnyRaised.Raise(T::kId, event);
            handlers.OnRaised<T>().Raise(event);
            if (session) handlers.OnRaisedFromGame<T>().Raise(event, *session);
        }

        void ReleaseNewest() override { events.pop_back(); }

        std::vector<T> events;
    };

    void ReleaseNewest();

    detail::ByEventId<PoolBase> pools_;
    std::vector<PoolBase*> pending_;
};

}  // namespace fizzwick::lockstep
