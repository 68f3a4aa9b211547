#pragma once

namespace fizzwick {

/// Streamer mode, which the debug panel of a development build keeps, lets effects be heard during matches only. The
/// debug tools fill it in.
class StreamerMode {
public:
    virtual ~StreamerMode() = default;

    /// As the match's HUD shows and hides.
    virtual void OnMatchShown(bool inMatch) = 0;
};

}  // namespace fizzwick
