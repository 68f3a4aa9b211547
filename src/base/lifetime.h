#pragma once

// Every callback has an owner and is dropped when that owner is gone. These are the pieces that make it so.

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace fizzwick {

/// Tells whether a Lifetime still runs, and may outlive it. An empty watch reads as ended.
class LifeWatch {
public:
    LifeWatch() = default;
    bool Alive() const { return alive_ && *alive_; }

private:
    friend class Lifetime;
    explicit LifeWatch(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    std::shared_ptr<const bool> alive_;
};

/// A span of time that others can watch. It ends at the latest with the object; a copy has a life of its own.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) noexcept {}
    Lifetime& operator=(const Lifetime&) noexcept { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~Lifetime() { End(); }

    LifeWatch Watch() const {
        if (!alive_ && !ended_) alive_ = std::make_shared<bool>(true);
        return LifeWatch(alive_);
    }

    bool Ended() const { return ended_; }

    void End() {
        if (alive_) *alive_ = false;
        alive_.reset();
        ended_ = true;
    }

    /// Ends it for all who watch so far, and begins anew.
    void Renew() {
        End();
        ended_ = false;
    }

private:
    mutable std::shared_ptr<bool> alive_;
    bool ended_ = false;
};

/// Base of a class whose objects own callbacks and subscriptions. A bare Lifetime serves as an owner too.
class Owner {
public:
    LifeWatch Watch() const { return life_.Watch(); }

protected:
    ~Owner() = default;

    Lifetime life_;
};

template <class T>
concept Watchable = requires(const T& owner) {
    { owner.Watch() } -> std::same_as<LifeWatch>;
};

/// Makes `handler` callable with `Args`. It is a member function of `owner` or any other callable, and takes either
/// all the arguments or none.
template <class... Args, class T, class Handler>
auto BindHandler([[maybe_unused]] T* owner, Handler handler) {
    // The arguments are taken as the callback's signature gives them and forwarded.
    return [=, handler = std::move(handler)](
               [[maybe_unused]] Args... args) mutable {  // NOLINT(performance-unnecessary-value-param)
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::invocable<Handler, T*, Args...>) {
                (owner->*handler)(std::forward<Args>(args)...);
            } else {
                (owner->*handler)();
            }
        } else if constexpr (std::invocable<Handler&, Args...>) {
            handler(std::forward<Args>(args)...);
        } else {
            handler();
        }
    };
}

/// A function to call later, which does nothing once its owner is gone, or when it is empty.
///
///     client.GetNews({this, &NewsView::Show}, {this, [this](const ServiceError& error) { ... }});
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <Watchable T, class Handler>
    Callback(T* owner, Handler handler)
        : owner_(owner->Watch()), function_(BindHandler<Args...>(owner, std::move(handler))) {}

    Callback(LifeWatch owner, std::function<void(Args...)> function)
        : owner_(std::move(owner)), function_(std::move(function)) {}

    /// Whether a call would reach anybody.
    explicit operator bool() const { return owner_.Alive(); }

    /// Whether it was never given a function, as opposed to having lost its owner.
    bool IsEmpty() const { return !function_; }

    void operator()(Args... args) const {
        if (!owner_.Alive()) return;
        // The handler may well replace or destroy this callback.
        auto function = function_;
        function(std::forward<Args>(args)...);
    }

private:
    LifeWatch owner_;
    std::function<void(Args...)> function_;
};

}  // namespace fizzwick
