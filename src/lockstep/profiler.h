#pragma once

// A tick reads no clock. It names its costly stretches to a profiler, which does the timing.

#include <string_view>

namespace fizzwick::lockstep {

/// Stretches nest, and End belongs to the latest one that is still open.
class Profiler {
public:
    virtual ~Profiler() = default;

    virtual void Begin(std::string_view label) = 0;
    virtual void End() = 0;
};

/// A stretch that lasts as long as this does. Without a profiler it does nothing.
class [[nodiscard]] ProfileScope {
public:
    ProfileScope(Profiler* profiler, std::string_view label) : profiler_(profiler) {
        if (profiler_) profiler_->Begin(label);
    }

    ~ProfileScope() {
        if (profiler_) profiler_->End();
    }

    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

private:
    Profiler* profiler_;
};

}  // namespace fizzwick::lockstep
