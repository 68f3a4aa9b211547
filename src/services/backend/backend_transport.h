#pragma once

// The ways in which a call gets to the backend, and its reply back.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "services/protocol/backend/call.h"

namespace fizzwick::services {

/// Answers one call, for however long that takes. It reports failure in the reply, and does not throw.
using BackendHandler = std::function<BackendReply(const BackendCall&)>;

/// Gives one reply to each call, in the order of the calls.
class BackendTransport {
public:
    virtual ~BackendTransport() = default;

    virtual void Send(BackendCall call) = 0;

    /// The replies that have come since the last time.
    virtual std::vector<BackendReply> Receive() = 0;
};

/// Runs the handler inside Receive, so every call takes exactly one frame. For virtual time.
class InlineTransport final : public BackendTransport {
public:
    explicit InlineTransport(BackendHandler handler) : handler_(std::move(handler)) {}

    /// Handles the calls that are left: they may be the last saves of a game that is closing.
    ~InlineTransport() override { Receive(); }

    void Send(BackendCall call) override { calls_.push_back(std::move(call)); }
    std::vector<BackendReply> Receive() override;

private:
    BackendHandler handler_;
    std::vector<BackendCall> calls_;
};

/// Runs the handler on a thread of its own, so no frame waits for the network, the disk or a password's hash.
class ThreadedTransport final : public BackendTransport {
public:
    /// `interrupt` is called from another thread to make a handler that is waiting give up.
    explicit ThreadedTransport(BackendHandler handler, std::function<void()> interrupt = {});

    /// Gives the calls still under way a moment to go out.
    ~ThreadedTransport() override;

    void Send(BackendCall call) override;
    std::vector<BackendReply> Receive() override;

private:
    void Work();

    BackendHandler handler_;
    std::function<void()> interrupt_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<BackendCall> calls_;  // The first stays here while it is handled.
    std::vector<BackendReply> replies_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace fizzwick::services
