#include "services/backend/backend_transport.h"

namespace fizzwick::services {
namespace {

constexpr std::chrono::seconds kClosingGrace(1);

}  // namespace

std::vector<BackendReply> InlineTransport::Receive() {
    std::vector<BackendReply> replies;
    for (const BackendCall& call : std::exchange(calls_, {})) replies.push_back(handler_(call));
    return replies;
}

ThreadedTransport::ThreadedTransport(BackendHandler handler, std::function<void()> interrupt)
    : handler_(std::move(handler)), interrupt_(std::move(interrupt)), worker_([this] { Work(); }) {}

ThreadedTransport::~ThreadedTransport() {
    std::unique_lock lock(mutex_);
    const bool drained = changed_.wait_for(lock, kClosingGrace, [this] { return calls_.empty(); });
    stopping_ = true;
    lock.unlock();
    changed_.notify_all();
    if (!drained && interrupt_) interrupt_();
    worker_.join();
}

void ThreadedTransport::Send(BackendCall call) {
    const std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
    changed_.notify_all();
}

std::vector<BackendReply> ThreadedTransport::Receive() {
    const std::lock_guard lock(mutex_);
    return std::exchange(replies_, {});
}

void ThreadedTransport::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !calls_.empty(); });
        if (stopping_) return;
        const BackendCall call = std::move(calls_.front());
        lock.unlock();
        BackendReply reply = handler_(call);
        lock.lock();
        calls_.pop_front();
        replies_.push_back(std::move(reply));
        changed_.notify_all();
    }
}

}  // namespace fizzwick::services
