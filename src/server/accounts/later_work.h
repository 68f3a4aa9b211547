#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace fizzwick::server {

/// Does work after the request that asked for it has been answered, one piece after the other on a thread of its own,
/// so that how long the answer takes tells nothing of what the work finds. Safe on any thread.
class LaterWork {
public:
    explicit LaterWork(size_t most) : most_(most) {}

    /// Does what was posted before it goes.
    ~LaterWork() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    /// False, and nothing to be done, when `most` wait already. The work must not throw.
    bool Post(std::function<void()> work) {
        {
            const std::lock_guard lock(mutex_);
            if (queue_.size() >= most_) return false;
            queue_.push_back(std::move(work));
            if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
        }
        changed_.notify_all();
        return true;
    }

    /// Waits until what was posted so far is done.
    void Finish() {
        std::unique_lock lock(mutex_);
        const size_t until = taken_ + queue_.size();
        changed_.wait(lock, [&] { return done_ >= until; });
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            const std::function<void()> work = std::move(queue_.front());
            queue_.pop_front();
            ++taken_;
            lock.unlock();
            work();
            lock.lock();
            ++done_;
            changed_.notify_all();
        }
    }

    const size_t most_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    /// Taken from the queue, and done.
    size_t taken_ = 0;
    size_t done_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace fizzwick::server
