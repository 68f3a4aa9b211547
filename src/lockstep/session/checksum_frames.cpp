/*
 * Keeps a bounded queue of frame copies, oldest first, and finds one by its tick.
 */
#include "lockstep/session/checksum_frames.h"

#include <algorithm>

namespace fizzwick::lockstep {

void ChecksumFrames::Keep(const FrameBase& frame, FrameContext& context) {
    const SessionConfig& config = context.Config();
    // A window of 60 and an interval of 10 give 2 * 60 / 10 = 12 frames; a window of 20 gives 4,
    // raised to 8.
    const int wanted = std::max(8, 2 * config.RollbackWindow / config.ChecksumInterval);
    if (std::ssize(frames_) < wanted) {
        frames_.push_back(context.CreateFrame());
    } else {
        // Once full, the oldest frame is reused and overwritten below.
        frames_.push_back(std::move(frames_.front()));
        frames_.pop_front();
    }
    frames_.back()->CopyFrom(frame);
}

const FrameBase* ChecksumFrames::Find(int tick) const {
    const auto found = std::ranges::find(frames_, tick, &FrameBase::Number);
    return found == frames_.end() ? nullptr : found->get();
}

}  // namespace fizzwick::lockstep
