#pragma once

#include <map>
#include <memory>

#include "lockstep/net/input_clock.h"
#include "lockstep/net/messages.h"
#include "lockstep/session/tick_source.h"

namespace fizzwick::lockstep {

/// The ticks of an online session. It runs ahead of the relay by just enough that its players' inputs arrive there
/// before their tick is confirmed. It joins when it is made and leaves when it is destroyed.
class RelayClient final : public TickSource {
public:
    RelayClient(std::shared_ptr<Link> link, const JoinMessage& join, InputPoll poll);
    ~RelayClient() override;

    void Update(Duration elapsed, bool playing) override;
    const MatchSetup* Setup() const override { return setup_ ? &*setup_ : nullptr; }
    int ConfirmedTick() const override { return completeTick_; }
    const TickInputs& TakeConfirmed() override;
    int PresentTick() const override { return std::max(polledTick_, completeTick_); }
    double TickFraction() const override;
    void Predict(int tick, TickInputs& inputs) const override;
    void Send(Payload payload) override { SendReliably(std::move(payload)); }
    void CompareChecksum(TickChecksum checksum) override { SendReliably(checksum); }
    void CompareFinalChecksum(TickChecksum checksum) override { SendReliably(FinalChecksumMessage{checksum}); }
    void DenyFinal(int tick) override { SendReliably(NotFinalMessage{tick}); }

private:
    void Receive();
    void Handle(AcceptMessage& accept);
    void Handle(const RefusalMessage& refusal);
    void Handle(const TicksMessage& ticks);
    void Handle(TimedPayload& payload);
    void Handle(DesyncMessage desync) { NoteDesync(desync.tick); }
    void Handle(AgreementMessage agreement) { NoteAgreement(agreement.tick); }
    void Handle(FinalQuestionMessage question) { NoteFinalQuestion(question.tick); }
    void UpdateCompleteTick();

    std::optional<Duration> MatchTime() const;
    bool PollDueTicks();
    void SendInputs();
    void SendReliably(const ClientMessage& message);

    std::shared_ptr<Link> link_;
    uint8_t session_;
    InputPoll poll_;
    InputClock clock_;
    Duration sinceSend_{};

    std::optional<MatchSetup> setup_;
    int clockTick_ = 0;
    std::optional<InputPlayer> confirmed_;
    /// The newest tick whose inputs are here, and the newest whose payloads are too.
    int receivedTick_ = 0;
    int completeTick_ = 0;
    uint32_t payloadsAnnounced_ = 0;
    uint32_t payloadsReceived_ = 0;
    int lastPayloadTick_ = 0;

    /// The local players' inputs for the ticks not yet taken.
    std::map<int, std::vector<PlayerInput>> polled_;
    int polledTick_ = 0;
};

}  // namespace fizzwick::lockstep
