/*
 * Runs a match from a tick source. Each Update lets the source advance, simulates the verified
 * frame with confirmed inputs, then predicts on a separate frame up to the present tick. The
 * source is created in the first Update, and the match starts once it has a setup, so frames exist
 * only after that. Checksums go to the source for comparison, and the first desync is reported
 * once. After a final frame the session waits a limited time for the other peers to agree. An
 * error during a step ends the session as failed.
 */
#include "lockstep/session/session.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "lockstep/net/relay_client.h"
#include "lockstep/session/offline_sources.h"

namespace fizzwick::lockstep {
namespace {

/// A long backlog is worked off over several frames, so that the game stays responsive.
constexpr int kMostTicksPerUpdate = 300;

/// The other peers usually confirm a final frame within a round trip. A relay that never answers holds nobody's result
/// back for longer than this.
constexpr Duration kLongestFinalWait = std::chrono::seconds(2);

template <class... Parameters>
void RaiseSafely(const Signal<Parameters...>& signal, const auto&... args) {
    // Without this, a failing handler would fail the session, and one that fails on OnFailed would
    // throw out of Update.
    try {
        signal.Raise(args...);
    } catch (const std::exception& error) {
        LogError("A session's handler failed: {}", error.what());
    }
}

void Validate(const StartParameters& parameters) {
    parameters.config.Validate();
    if (parameters.runtimeConfig.size() > kMaxRuntimeConfigSize) throw Error("the match configuration is too large");
    // Tick 0 stands for no snapshot in the join message, so a real one starts at 1.
    if (parameters.snapshot && (parameters.snapshot->tick < 1 || parameters.snapshot->tick > kMaxTick)) {
        throw Error("the snapshot is of tick {}, which cannot be", parameters.snapshot->tick);
    }
    if (!parameters.replayInputs.inputs.FitsPlayerCount(parameters.config.PlayerCount)) {
        throw Error("the replay is of more players than the session has");
    }
    if (parameters.mode == SessionMode::Multiplayer && !parameters.link) throw Error("there is no connection");
}

}  // namespace

StartParameters StartParameters::ForReplay(Replay replay, Checksums checksums) {
    return {.mode = SessionMode::Replay,
            .clientId = "replay",
            .config = replay.config,
            .runtimeConfig = std::move(replay.runtimeConfig),
            .snapshot = std::move(replay.snapshot),
            .replayInputs = std::move(replay.history),
            .replayChecksums = std::move(checksums)};
}

Session::Session(GameFactory game, StartParameters parameters, EventHandlers& events)
    : game_(std::move(game)), parameters_(std::move(parameters)), events_(events) {}

Session::~Session() = default;

std::unique_ptr<TickSource> Session::CreateSource() {
    const StartParameters& wish = parameters_;
    // Runs within the first Update, so bad parameters show up as a failed session and not as an
    // exception from the constructor.
    Validate(wish);
    const int snapshotTick = wish.snapshot ? wish.snapshot->tick : 0;
    InputPoll poll = [this](PlayerRef player) { return Poll(player); };
    if (wish.mode == SessionMode::Multiplayer) {
        const JoinMessage join{kProtocolVersion,      wish.config,    wish.runtimeConfig,
                               wish.localPlayerCount, wish.spectator, snapshotTick};
        return std::make_unique<RelayClient>(wish.link, join, std::move(poll));
    }

    // Without a snapshot the first frame is numbered RollbackWindow, which ElapsedTime subtracts
    // again.
    MatchSetup setup{wish.config, wish.runtimeConfig, {}, wish.snapshot ? snapshotTick : wish.config.RollbackWindow};
    if (IsReplay()) return std::make_unique<ReplaySource>(std::move(setup), wish.replayInputs, wish.replayChecksums);
    for (int player = 0; player < std::min(wish.localPlayerCount, wish.config.PlayerCount); ++player) {
        setup.localPlayers.emplace_back(player);
    }
    return std::make_unique<LocalSource>(std::move(setup), std::move(poll));
}

PlayerInput Session::Poll(PlayerRef player) const {
    try {
        // Without a poll function, or when it fails, the player gets a default input and the match
        // goes on.
        if (pollInput) return pollInput(player).AsPolled();
    } catch (const std::exception& error) {
        LogError("Polling player {} failed: {}", player.Index(), error.what());
    }
    return {};
}

void Session::Update(Duration elapsed) {
    if (HasEnded()) return;
    // A handler may call Shutdown while the source is still on the call stack. The flag makes
    // Shutdown leave the source alone, and it is released below.
    updating_ = true;
    try {
        // Time that runs backwards counts as none.
        Step(std::max(elapsed, Duration(0)));
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    updating_ = false;
    if (HasEnded()) source_.reset();
}

void Session::Step(Duration elapsed) {
    if (!source_) source_ = CreateSource();
    source_->Update(elapsed, Playing());
    if (state_ == State::Starting) {
        // The setup may be missing for many updates. The update that starts the match simulates
        // nothing yet.
        if (source_->Setup()) Start();
        return;
    }
    // Comes before Simulate, which begins by delivering the events held back during the wait.
    if (awaitingFinal_) AwaitFinalAgreement(elapsed);
    if (Playing()) Simulate();
    AnswerFinalQuestion();
    ReportDesync();
}

void Session::Start() {
    // A copy, because the source is released when the session ends, while the recording can still
    // be asked for.
    setup_ = *source_->Setup();
    context_ = game_(setup_.config, setup_.runtimeConfig);
    std::unique_ptr<FrameBase> first = context_->CreateFrame();
    if (parameters_.snapshot) {
        first->Load(setup_.startTick, parameters_.snapshot->data);
    } else {
        first->Initialize();
    }
    verified_ = std::move(first);
    predicted_ = context_->CreateFrame();
    previous_ = context_->CreateFrame();
    previous_->CopyFrom(*verified_);
    next_ = context_->CreateFrame();
    current_ = verified_.get();
    currentInputs_ = TickInputs(setup_.config.PlayerCount, PlayerInput::Absent());
    // A match that was over before this device came in has been settled by the others.
    if (verified_->IsFinal()) finalTick_ = verified_->Number();

    recorder_.emplace(setup_.startTick, setup_.config.PlayerCount);
    if (HasFlag(context_->Recording(), RecordingFlags::Checksums)) checksums_.emplace();
    state_ = State::Running;
    parameters_.snapshot ? RaiseSafely(OnGameStartFromSnapshot, setup_.startTick) : RaiseSafely(OnGameStart);
}

void Session::Fail(const std::string& reason) {
    LogError("The session of \"{}\" failed: {}", parameters_.clientId, reason);
    // Set before the handlers run, so that one calling Shutdown finds the session failed, and it
    // stays so.
    state_ = State::Failed;
    RaiseSafely(OnFailed, reason);
}

void Session::Shutdown() {
    if (state_ != State::Failed) state_ = State::Stopped;
    // Inside Update the source may be in use; it goes when that ends.
    if (!updating_) source_.reset();
}

void Session::Simulate() {
    context_->events.Deliver(verified_->Number(), events_, this);

    // From verified tick 100 with 1000 confirmed, this update stops at 400. That then counts as
    // the present tick, so nothing is predicted on top of a backlog.
    const int lastVerified = std::min(source_->ConfirmedTick(), verified_->Number() + kMostTicksPerUpdate);
    const bool caughtUp = lastVerified == source_->ConfirmedTick();
    const int presentTick = caughtUp ? source_->PresentTick() : lastVerified;
    while (Playing() && verified_->Number() < lastVerified) {
        // previous_ is the frame one tick before the present one. It has to be copied now, as
        // simulating overwrites verified_ in place.
        if (verified_->Number() + 1 == presentTick) previous_->CopyFrom(*verified_);
        SimulateVerified();
    }
    Predict(presentTick);

    // The fraction applies only to a frame that has reached the present tick; one that lags behind
    // is given as complete.
    tickFraction_ = current_->Number() == source_->PresentTick() ? source_->TickFraction() : 1;
    finished_ = source_->Exhausted() && verified_->Number() == source_->ConfirmedTick();
}

void Session::SimulateVerified() {
    const TickInputs& inputs = source_->TakeConfirmed();
    if (HasFlag(context_->Recording(), RecordingFlags::Input)) recorder_->Append(inputs);
    verified_->Simulate(inputs, true);
    currentInputs_.players = inputs.players;
    // Also tells Predict that the prediction is out of date and must start again from this frame.
    current_ = verified_.get();
    // The frame number decides, not a count since the start, so peers who joined at different
    // ticks check the same ones.
    if (verified_->Number() % setup_.config.ChecksumInterval == 0) TakeChecksum();
    RaiseSafely(OnSimulateFinished, *verified_);
    // finalTick_ is set by the first final frame, so later ones do not start another wait.
    if (!finalTick_ && verified_->IsFinal()) CompareFinalFrame();
    // Otherwise they come at the start of the Simulate after the answer.
    if (!awaitingFinal_) context_->events.Deliver(verified_->Number(), events_, this);
}

void Session::Predict(int presentTick) {
    // While no new tick is verified, the prediction carries on where it stood. With 100 verified
    // and 103 present it runs 101 to 103; if the present moves to 104, only 104 is added. Once 101
    // is verified, it is copied and 102 to 104 are run anew.
    while (Playing() && current_->Number() < presentTick) {
        // Every verified tick voids the prediction, even a right one: some rules run on verified ticks only.
        if (current_ != predicted_.get()) predicted_->CopyFrom(*verified_);
        current_ = predicted_.get();
        const int tick = predicted_->Number() + 1;
        if (tick == presentTick) previous_->CopyFrom(*predicted_);
        source_->Predict(tick, predictedInputs_);
        predicted_->Simulate(predictedInputs_, false);
        currentInputs_.players = predictedInputs_.players;
        RaiseSafely(OnSimulateFinished, *predicted_);
    }
}

const FrameBase& Session::GuessNextFrame(const InputPoll& peek) {
    const FrameBase& current = CurrentFrame();
    if (!Playing() || finished_) return current;

    // Starts from the inputs of the current frame, assumes that players repeat them, and replaces
    // those of the local players with fresh ones.
    predictedInputs_.players = currentInputs_.players;
    for (PlayerInput& input : predictedInputs_.players) input = input.Repeated();
    for (const PlayerRef player : LocalPlayers()) predictedInputs_.players[player.Index()] = peek(player).AsPolled();

    // One tick is cheap enough for the whole arena, and what is far away has to move smoothly too.
    const std::optional<PredictionArea> area = std::exchange(context_->predictionArea, std::nullopt);
    // Simulated on a frame of its own, so neither the verified frame nor the prediction moves on.
    next_->CopyFrom(current);
    next_->Simulate(predictedInputs_, false);
    context_->predictionArea = area;
    return *next_;
}

void Session::TakeChecksum() {
    const TickChecksum checksum{verified_->Number(), verified_->CalculateChecksum()};
    if (checksums_) checksums_->push_back(checksum);
    // Kept before the comparison, so that a desync found at once can already dump this frame.
    checksumFrames_.Keep(*verified_, *context_);
    source_->CompareChecksum(checksum);
    ReportDesync();
}

void Session::CompareFinalFrame() {
    const TickChecksum checksum{verified_->Number(), verified_->CalculateChecksum()};
    finalTick_ = checksum.Tick;
    checksumFrames_.Keep(*verified_, *context_);
    source_->CompareFinalChecksum(checksum);
    awaitingFinal_ = true;
    finalWait_ = {};
    // Called at once with no time passed, so that an agreement or desync already known settles the
    // wait before SimulateVerified decides whether to deliver the events.
    AwaitFinalAgreement({});
}

void Session::AwaitFinalAgreement(Duration elapsed) {
    finalWait_ += elapsed;
    // A desync ends the wait too, as no agreement is to be expected after it.
    if (source_->DesyncTick()) {
        ReportDesync();
    } else if (source_->AgreedTick() != finalTick_) {
        if (finalWait_ < kLongestFinalWait) return;
        LogWarning("\"{}\" had no word on its final frame, of tick {}, and goes on with it", parameters_.clientId,
                   *finalTick_);
    }
    awaitingFinal_ = false;
}

/// A peer whose own match was settled at the tick asked about has sent its final checksum already.
void Session::AnswerFinalQuestion() {
    const std::optional<int> asked = source_->AskedFinalTick();
    // The answer has to wait until the tick asked about is verified, since only then is it known
    // whether the match ended there. It is given once.
    if (!asked || finalQuestionAnswered_ || verified_->Number() < *asked) return;
    finalQuestionAnswered_ = true;
    // Also holds when this match has no final tick yet.
    if (finalTick_ != asked) source_->DenyFinal(*asked);
}

void Session::ReportDesync() {
    const std::optional<int> tick = source_->DesyncTick();
    // The flag is set only once there is a desync, and it makes later calls return early, though
    // they come with each step and checksum.
    if (!tick || std::exchange(desyncReported_, true)) return;
    // If the frame has been dropped from the queue, the desync is still reported, with an empty
    // dump.
    const FrameBase* frame = checksumFrames_.Find(*tick);
    const Desync desync{*tick, frame ? frame->DumpFrame() : ""};
    LogError("\"{}\" is out of sync at tick {}; the log file has its frame", parameters_.clientId, desync.tick);
    LogInfo("The frame of \"{}\" at tick {}:\n{}", parameters_.clientId, desync.tick,
            frame ? desync.dump : "(no longer kept)");
    RaiseSafely(OnDesync, desync);
}

const FrameBase& Session::Started(const FrameBase* frame) {
    if (!frame) throw Error("The session has not started");
    return *frame;
}

const SessionConfig& Session::Config() const {
    return VerifiedFrame().SessionConfig();
}

bool Session::IsLocalPlayer(PlayerRef player) const {
    return std::ranges::count(LocalPlayers(), player) > 0;
}

Duration Session::ElapsedTime() const {
    // With a window of 60, frame 60 is at time zero and frame 90 is 30 ticks in.
    return Config().TimeOf(CurrentFrame().Number() - Config().RollbackWindow);
}

void Session::SetPredictionArea(FPVector2 center, FP radius) {
    // Before the match has started there is no context, and the call has no effect.
    if (context_) context_->predictionArea = {center, radius};
}

void Session::Send(Payload payload) {
    // Outside a running match and in a replay the payload is dropped silently, whereas a wrong
    // player or too much data throws.
    if (state_ != State::Running || IsReplay()) return;
    if (!IsLocalPlayer(payload.player)) throw Error("Player {} is not on this device", payload.player);
    if (payload.data.size() > Payload::kMaxSize) throw Error("{} bytes are too many for a record", payload.data.size());
    source_->Send(std::move(payload));
}

Snapshot Session::TakeSnapshot() const {
    return {VerifiedFrame().Number(), VerifiedFrame().Serialize()};
}

Replay Session::RecordedReplay() const {
    // Unless the game records input, the recorder was given no ticks, and the history is empty.
    return {Config(), setup_.runtimeConfig, parameters_.snapshot, recorder_->History()};
}

}  // namespace fizzwick::lockstep
