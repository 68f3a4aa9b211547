#pragma once

#include <deque>
#include <memory>

#include "lockstep/frame.h"

namespace fizzwick::lockstep {

/// Copies of the last frames whose checksum was taken. Word of a desync comes a round trip later, and the dump has to
/// be of the very tick that differed.
class ChecksumFrames {
public:
    void Keep(const FrameBase& frame, FrameContext& context);

    /// Null when it is too long ago.
    const FrameBase* Find(int tick) const;

private:
    std::deque<std::unique_ptr<FrameBase>> frames_;
};

}  // namespace fizzwick::lockstep
