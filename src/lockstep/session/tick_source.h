#pragma once

#include <functional>
#include <optional>

#include "base/clock.h"
#include "lockstep/session/replay.h"

namespace fizzwick::lockstep {

/// What a session runs on, once it is settled.
struct MatchSetup {
    SessionConfig config;
    Bytes runtimeConfig;
    std::vector<PlayerRef> localPlayers;
    /// The number of the session's first frame.
    int startTick = 0;
};

/// Asked once for each tick and local player.
using InputPoll = std::function<PlayerInput(PlayerRef)>;

/// Where a session's ticks come from: this device, a recording or the relay. It decides when; the session simulates.
class TickSource {
public:
    virtual ~TickSource() = default;

    /// Lets time pass. While `playing` is false nobody is polled. Throws Error when the session cannot go on.
    virtual void Update(Duration elapsed, bool playing) = 0;

    /// Null until it is settled. Until then only Update may be called.
    virtual const MatchSetup* Setup() const = 0;

    /// The newest tick whose inputs are final and due.
    virtual int ConfirmedTick() const = 0;

    /// The final inputs of the tick after the one taken last.
    virtual const TickInputs& TakeConfirmed() = 0;

    /// The tick that the player should see, ConfirmedTick or later.
    virtual int PresentTick() const { return ConfirmedTick(); }

    /// How much of the time from PresentTick to the next has passed, 0 to 1.
    virtual double TickFraction() const = 0;

    /// Overwrites `inputs` with the best guess for a tick after the one taken last.
    virtual void Predict(int /*tick*/, TickInputs& /*inputs*/) const {}

    /// Whether there will be no tick after ConfirmedTick.
    virtual bool Exhausted() const { return false; }

    // By value: the sources that send take the payload over.
    virtual void Send(Payload /*payload*/) {}  // NOLINT(performance-unnecessary-value-param)
    virtual void CompareChecksum(TickChecksum /*checksum*/) {}

    /// For the frame in which the match's result is settled. Its answer is AgreedTick, or else a DesyncTick. Without
    /// other peers the frame stands as it is.
    virtual void CompareFinalChecksum(TickChecksum checksum) {
        CompareChecksum(checksum);
        NoteAgreement(checksum.Tick);
    }

    /// Tells the other peers that this match was not settled at `tick`, about which AskedFinalTick asked.
    virtual void DenyFinal(int /*tick*/) {}

    /// A tick at which another peer's match was settled, about which this peer is asked for its own final frame.
    std::optional<int> AskedFinalTick() const { return askedFinalTick_; }

    /// The first tick that is known to have come out differently elsewhere.
    std::optional<int> DesyncTick() const { return desyncTick_; }

    /// The final tick that every other peer still in the match has the same frame of.
    std::optional<int> AgreedTick() const { return agreedTick_; }

protected:
    void NoteDesync(int tick) { desyncTick_ = desyncTick_.value_or(tick); }
    void NoteAgreement(int tick) { agreedTick_ = tick; }
    void NoteFinalQuestion(int tick) { askedFinalTick_ = askedFinalTick_.value_or(tick); }

private:
    std::optional<int> desyncTick_;
    std::optional<int> agreedTick_;
    std::optional<int> askedFinalTick_;
};

}  // namespace fizzwick::lockstep
