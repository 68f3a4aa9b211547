#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/lifetime.h"

namespace fizzwick::services {

/// A request to the tournament service that is under way. It ends in a later frame, after the client's records have
/// been brought up to date. Copies stand for the same request; dropping them cancels nothing.
template <class T = std::monostate>
class Operation {
public:
    bool IsDone() const { return state_->done; }
    bool HasError() const { return state_->failed; }

    /// Fit to show.
    const std::string& ErrorMessage() const { return state_->error; }

    /// T's default until it is done, and after an error.
    const T& Result() const { return state_->result; }

    /// Called when it ends, either way; ask in the frame in which it began. Take the operation as the argument: a
    /// captured copy would keep it alive if it never ends.
    void Then(Callback<const Operation&> done) const { state_->waiting.push_back(std::move(done)); }

    // For the client.

    void Finish(T result = {}) const {
        state_->result = std::move(result);
        state_->done = true;
        for (const auto& done : std::exchange(state_->waiting, {})) done(*this);
    }

    void Fail(std::string message) const {
        state_->failed = true;
        state_->error = std::move(message);
        Finish();
    }

private:
    struct State {
        bool done = false;
        bool failed = false;
        std::string error;
        T result{};
        std::vector<Callback<const Operation&>> waiting;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace fizzwick::services
