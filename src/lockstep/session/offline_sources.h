#pragma once

// The tick sources that need no relay. Each of their ticks is final as soon as it is due.

#include "lockstep/session/tick_source.h"

namespace fizzwick::lockstep {

class OfflineSource : public TickSource {
public:
    void Update(Duration elapsed, bool playing) final;
    const MatchSetup* Setup() const final { return &setup_; }
    int ConfirmedTick() const final;
    double TickFraction() const final;
    bool Exhausted() const final { return ConfirmedTick() == lastTick_; }

protected:
    OfflineSource(MatchSetup setup, int lastTick) : setup_(std::move(setup)), lastTick_(lastTick) {}

private:
    MatchSetup setup_;
    int lastTick_;
    Duration time_{};
};

/// Every player is either on this device or absent.
class LocalSource final : public OfflineSource {
public:
    LocalSource(MatchSetup setup, InputPoll poll);

    const TickInputs& TakeConfirmed() override;
    void Send(Payload payload) override;

private:
    InputPoll poll_;
    TickInputs inputs_;
    PayloadQueue payloads_;
};

/// Plays a recording, and compares with its checksums if it has any.
class ReplaySource final : public OfflineSource {
public:
    ReplaySource(MatchSetup setup, const InputHistory& history, Checksums expected);

    const TickInputs& TakeConfirmed() override { return player_.Next(); }
    void CompareChecksum(TickChecksum checksum) override;

private:
    InputPlayer player_;
    Checksums expected_;
};

}  // namespace fizzwick::lockstep
