#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace fizzwick::server {

/// Lets a few through at once and a few more wait their turn; it turns away the rest at once, rather than let a crowd
/// pile up behind it. Those who wait take turns by the address that they come from, so that a crowd from one address
/// holds up the others no more than one more visitor would. When every place to wait is taken, a newcomer takes the
/// place of the latest from the address that has most waiting, if that address has more than the newcomer's would.
/// An account may only have a few inside or waiting at once. Safe on any thread.
class Turnstile {
public:
    struct Limits {
        size_t atOnce = 1;
        size_t waiting = 0;
        /// Inside and waiting together.
        size_t perAccount = 2;
    };

    /// The account is empty when there is none.
    struct Visitor {
        std::string_view address;
        std::string_view account;
    };

    /// Held while inside.
    class Pass {
    public:
        Pass(Turnstile& turnstile, std::string account) : turnstile_(&turnstile), account_(std::move(account)) {}
        Pass(Pass&& other) noexcept
            : turnstile_(std::exchange(other.turnstile_, nullptr)), account_(std::move(other.account_)) {}
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass() {
            if (turnstile_) turnstile_->Leave(account_);
        }

    private:
        Turnstile* turnstile_;
        std::string account_;
    };

    explicit Turnstile(Limits limits) : limits_(limits) {}

    /// Waits for a turn. None when the account has its share already, when no place is left to wait, or when a
    /// newcomer from elsewhere takes this one's place.
    std::optional<Pass> Enter(Visitor visitor) {
        std::unique_lock lock(mutex_);
        const std::string account(visitor.account);
        if (const auto found = accounts_.find(account);
            found != accounts_.end() && found->second >= limits_.perAccount) {
            return std::nullopt;
        }
        if (inside_ < limits_.atOnce && lines_.empty()) {
            ++inside_;
            Count(account);
            return Pass(*this, account);
        }
        if (waiting_ == limits_.waiting && !MakeRoomFor(visitor.address)) return std::nullopt;
        Ticket ticket;
        LineOf(visitor.address).tickets.push_back(&ticket);
        ++waiting_;
        Count(account);
        turn_.wait(lock, [&] { return ticket.admitted || ticket.turnedAway; });
        if (ticket.turnedAway) {
            Uncount(account);
            return std::nullopt;
        }
        return Pass(*this, account);
    }

    size_t Waiting() const {
        const std::lock_guard lock(mutex_);
        return waiting_;
    }

private:
    struct Ticket {
        bool admitted = false;
        bool turnedAway = false;
    };

    /// Those who wait from one address, in the order that they came.
    struct Line {
        std::string address;
        std::deque<Ticket*> tickets;
    };

    /// The addresses take turns in this order; the first is next. A line without tickets is gone.
    Line& LineOf(std::string_view address) {
        for (Line& line : lines_) {
            if (line.address == address) return line;
        }
        return lines_.emplace_back(std::string(address));
    }

    bool MakeRoomFor(std::string_view address) {
        if (lines_.empty()) return false;
        size_t own = 0;
        auto most = lines_.begin();
        for (auto line = lines_.begin(); line != lines_.end(); ++line) {
            if (line->address == address) own = line->tickets.size();
            if (line->tickets.size() > most->tickets.size()) most = line;
        }
        if (most->tickets.size() <= own + 1) return false;
        most->tickets.back()->turnedAway = true;
        most->tickets.pop_back();
        --waiting_;
        turn_.notify_all();
        return true;
    }

    void Leave(const std::string& account) {
        const std::lock_guard lock(mutex_);
        --inside_;
        Uncount(account);
        while (inside_ < limits_.atOnce && !lines_.empty()) {
            Line line = std::move(lines_.front());
            lines_.pop_front();
            line.tickets.front()->admitted = true;
            line.tickets.pop_front();
            --waiting_;
            ++inside_;
            if (!line.tickets.empty()) lines_.push_back(std::move(line));
        }
        turn_.notify_all();
    }

    void Count(const std::string& account) {
        if (!account.empty()) ++accounts_[account];
    }

    void Uncount(const std::string& account) {
        if (!account.empty() && --accounts_[account] == 0) accounts_.erase(account);
    }

    const Limits limits_;
    mutable std::mutex mutex_;
    std::condition_variable turn_;
    size_t inside_ = 0;
    size_t waiting_ = 0;
    std::deque<Line> lines_;
    /// Those with any inside or waiting.
    std::map<std::string, size_t, std::less<>> accounts_;
};

}  // namespace fizzwick::server
