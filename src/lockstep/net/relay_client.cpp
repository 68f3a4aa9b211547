/*
 * Runs a client's session with the relay: it joins when constructed, leaves when destroyed, and in
 * each Update receives, polls the local players and sends their inputs. Confirmed inputs are known
 * up to receivedTick_; completeTick_ trails it while payloads are missing, and polledTick_ is the
 * newest tick polled here. Until the relay accepts, setup_ is empty and nothing is polled or sent
 * after the join.
 */
#include "lockstep/net/relay_client.h"

#include <algorithm>

#include "base/error.h"
#include "base/log.h"

namespace fizzwick::lockstep {
namespace {

/// Inputs are sent this many ticks early, so that each is in time although two packets in a row are lost.
constexpr int kSpareTicks = 2;

}  // namespace

// The link's count goes on past 31 but a message has only five bits for it, so session 33 travels
// as 1. The mask makes the comparison in Receive agree.
RelayClient::RelayClient(std::shared_ptr<Link> link, const JoinMessage& join, InputPoll poll)
    : link_(std::move(link)), session_(link_->NextSessionNumber() & kSessionNumberMask), poll_(std::move(poll)) {
    SendReliably(join);
}

RelayClient::~RelayClient() {
    SendReliably(LeaveMessage());
}

void RelayClient::Update(Duration elapsed, bool playing) {
    clock_.Advance(elapsed);
    sinceSend_ += elapsed;
    // Noted before Receive, so that the update which brings the acceptance also sends at once. The
    // relay's echo of that stamp sets the clock, and without it nothing is polled.
    const bool joining = !setup_;
    Receive();
    if (!setup_) return;

    // With nothing new to say it still speaks up: to acknowledge, and to keep its clock set.
    const bool polled = playing && PollDueTicks();
    if (joining || polled || sinceSend_ >= setup_->config.TimeOf(2)) SendInputs();
}

void RelayClient::Receive() {
    while (const std::optional<Bytes> bytes = link_->Receive()) {
        try {
            auto [session, message] = DecodeRelayMessage(*bytes);
            if (session == session_) std::visit([this](auto& body) { Handle(body); }, message);
        } catch (const FormatError& error) {
            LogDebug("Dropped a message from the relay: {}", error.what());
        }
    }
}

void RelayClient::Handle(AcceptMessage& accept) {
    if (setup_) return;
    accept.config.Validate();
    const int playerCount = accept.config.PlayerCount;
    // Predict uses these players as indices into a tick's inputs, so each must exist.
    const auto exists = [&](PlayerRef player) { return player.IsValid() && player.Index() < playerCount; };
    if (!std::ranges::all_of(accept.players, exists) || accept.players.size() > kMaxPlayersOfPeer ||
        !accept.baseline.FitsPlayerCount(playerCount) || accept.clockTick < 0 || accept.clockTick > kMaxTick) {
        throw Error("the relay's answer makes no sense");
    }
    const int startTick = accept.baseline.lastTick;
    setup_ = {accept.config, std::move(accept.runtimeConfig), std::move(accept.players), startTick};
    clockTick_ = accept.clockTick;
    // All progress counts from the first frame: with a baseline ending at tick 60, the first
    // inputs wanted are those of 61.
    receivedTick_ = completeTick_ = polledTick_ = startTick;
    confirmed_.emplace(startTick, playerCount).Add(accept.baseline.changes);
}

void RelayClient::Handle(const RefusalMessage& refusal) {
    throw Error(refusal.reason);
}

void RelayClient::Handle(const TicksMessage& ticks) {
    if (!setup_ || !ticks.inputs.FitsPlayerCount(setup_->config.PlayerCount)) return;
    const InputBatch& inputs = ticks.inputs;
    // With ticks up to 100 received, a batch after 98 up to 103 is taken and adds 101 to 103. One
    // that begins after 101 would leave a gap at 101, and one that ends at 100 brings nothing new.
    if (inputs.afterTick > receivedTick_ || inputs.lastTick <= receivedTick_) return;
    clock_.AddEcho(ticks.stamp, std::chrono::milliseconds(ticks.arrival));
    confirmed_->Add(inputs.After(receivedTick_));
    receivedTick_ = inputs.lastTick;
    payloadsAnnounced_ = ticks.payloadCount;
    UpdateCompleteTick();
}

void RelayClient::Handle(TimedPayload& payload) {
    if (!setup_) return;
    // A complete tick was declared to have all its payloads, so none may be added to it.
    if (payload.tick <= completeTick_ || !payload.payload.IsValid(setup_->config.PlayerCount, Payload::kActorSize)) {
        throw Error("the relay sent a malformed record or command");
    }
    lastPayloadTick_ = payload.tick;
    ++payloadsReceived_;
    confirmed_->Add(std::move(payload));
    UpdateCompleteTick();
}

// With ticks received up to 50, two of three payloads here and the last of them for tick 40, ticks
// up to 39 are complete, since the third may belong to 40 too. Once it arrives, all 50 are. The
// result never goes back.
void RelayClient::UpdateCompleteTick() {
    // Payloads arrive in order, so even while one is missing, the ticks before the last one have all of theirs.
    const int limit = payloadsReceived_ >= payloadsAnnounced_ ? receivedTick_ : lastPayloadTick_ - 1;
    completeTick_ = std::max(completeTick_, std::min(receivedTick_, limit));
}

const TickInputs& RelayClient::TakeConfirmed() {
    const TickInputs& inputs = confirmed_->Next();
    // The confirmed inputs replace the polled ones, which neither Predict nor SendInputs needs for
    // this tick any more.
    polled_.erase(confirmed_->Tick());
    return inputs;
}

// The match's clock when a message sent now arrives, plus the spare ticks. None until the first
// echo; echoes are added only after setup_ is filled, so it can be read here.
std::optional<Duration> RelayClient::MatchTime() const {
    const std::optional<Duration> arrival = clock_.Arrival();
    return arrival ? std::optional(*arrival + setup_->config.TimeOf(kSpareTicks)) : std::nullopt;
}

double RelayClient::TickFraction() const {
    const std::optional<Duration> time = MatchTime();
    return time ? setup_->config.FractionOfTick(*time, PresentTick() - clockTick_) : 1;
}

bool RelayClient::PollDueTicks() {
    const std::optional<Duration> time = MatchTime();
    if (!time) return false;
    const SessionConfig& config = setup_->config;
    // Ticks that the relay has already confirmed are skipped: inputs for them would come too late.
    const int first = std::max(polledTick_, receivedTick_) + 1;
    // The clock alone does not decide. If it calls for tick 130 while completeTick_ is 120 and the
    // window is 8, polling stops at 128 until more ticks are complete.
    const int last = std::min({clockTick_ + config.TicksIn(*time), completeTick_ + config.RollbackWindow, kMaxTick});
    for (int tick = first; tick <= last; ++tick) {
        std::vector<PlayerInput>& inputs = polled_[tick];
        // Kept in the order of localPlayers, on which Predict and SendInputs rely to match inputs
        // to players.
        for (const PlayerRef player : setup_->localPlayers) inputs.push_back(poll_(player));
        polledTick_ = tick;
    }
    return first <= last;
}

// Starts from the newest confirmed inputs, passed through Repeated, then puts in what the local
// players were polled for at this tick. Without a poll for it, they are predicted like everyone
// else.
void RelayClient::Predict(int tick, TickInputs& inputs) const {
    inputs.players = confirmed_->Current().players;
    for (PlayerInput& input : inputs.players) input = input.Repeated();
    if (const auto polled = polled_.find(tick); polled != polled_.end()) {
        for (size_t i = 0; i < polled->second.size(); ++i) {
            inputs.players[setup_->localPlayers[i].Index()] = polled->second[i];
        }
    }
}

// Sends again all that is polled but not confirmed, listing an input only where it differs from
// the tick before. A player who holds one input from 101 and changes it at 104 gives two entries,
// for 101 and 104. With nothing polled ahead, the batch is empty and only acknowledges.
void RelayClient::SendInputs() {
    InputMessage message{clock_.Stamp(), {receivedTick_, std::max(receivedTick_, polledTick_)}};
    const std::vector<PlayerInput>* before = nullptr;
    for (auto entry = polled_.upper_bound(receivedTick_); entry != polled_.end(); ++entry) {
        const auto& [tick, inputs] = *entry;
        for (size_t i = 0; i < inputs.size(); ++i) {
            if (before && (*before)[i] == inputs[i]) continue;
            message.inputs.changes.push_back({tick, setup_->localPlayers[i].Index(), inputs[i]});
        }
        // Points at the map's own element, which stays in place throughout the loop.
        before = &inputs;
    }
    SendQuickly(*link_, EncodeMessage(session_, std::move(message)));
    sinceSend_ = {};
}

void RelayClient::SendReliably(const ClientMessage& message) {
    link_->Send(EncodeMessage(session_, message), Delivery::Reliable);
}

}  // namespace fizzwick::lockstep
