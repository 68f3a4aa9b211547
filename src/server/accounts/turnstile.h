#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <utility>

namespace fizzwick::server {

/// Lets a few through at once and a few more wait their turn, in the order that they came; it turns away the rest at
/// once, rather than let a crowd pile up behind it. Safe on any thread.
class Turnstile {
public:
    /// Held while inside.
    class Pass {
    public:
        explicit Pass(Turnstile& turnstile) : turnstile_(&turnstile) {}
        Pass(Pass&& other) noexcept : turnstile_(std::exchange(other.turnstile_, nullptr)) {}
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass() {
            if (turnstile_) turnstile_->Leave();
        }

    private:
        Turnstile* turnstile_;
    };

    Turnstile(size_t atOnce, size_t waiting) : atOnce_(atOnce), mostWaiting_(waiting) {}

    /// Waits for a turn. None, without waiting, when as many as allowed wait already.
    std::optional<Pass> Enter() {
        std::unique_lock lock(mutex_);
        if (inside_ == atOnce_ && waiting_ == mostWaiting_) return std::nullopt;
        const size_t ticket = nextTicket_++;
        ++waiting_;
        turn_.wait(lock, [&] { return inside_ < atOnce_ && ticket == nextServed_; });
        --waiting_;
        ++nextServed_;
        ++inside_;
        turn_.notify_all();  // The next in line may fit too.
        return Pass(*this);
    }

    size_t Waiting() const {
        const std::lock_guard lock(mutex_);
        return waiting_;
    }

private:
    void Leave() {
        const std::lock_guard lock(mutex_);
        --inside_;
        turn_.notify_all();
    }

    const size_t atOnce_;
    const size_t mostWaiting_;
    mutable std::mutex mutex_;
    std::condition_variable turn_;
    size_t inside_ = 0;
    size_t waiting_ = 0;
    size_t nextTicket_ = 0;
    size_t nextServed_ = 0;
};

}  // namespace fizzwick::server
