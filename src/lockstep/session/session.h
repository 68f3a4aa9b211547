#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/signal.h"
#include "lockstep/frame.h"
#include "lockstep/net/link.h"
#include "lockstep/session/checksum_frames.h"
#include "lockstep/session/tick_source.h"

namespace fizzwick::lockstep {

enum class SessionMode { Multiplayer = 0, Local = 2, Replay = 3 };

struct StartParameters {
    SessionMode mode = SessionMode::Local;
    /// Names this client in the log. Who it is, the relay learns from its host.
    std::string clientId;
    SessionConfig config;
    /// The game's configuration in its byte form.
    Bytes runtimeConfig;
    /// To go on from a frame rather than from the start.
    std::optional<Snapshot> snapshot;

    /// How many player indices this device takes. A replay has none.
    int localPlayerCount = 1;

    // Multiplayer only. A spectator gets the highest free index.
    std::shared_ptr<Link> link;
    bool spectator = false;

    // Replay only. A tick that differs from its checksum is reported as a desync.
    InputHistory replayInputs;
    Checksums replayChecksums;

    static StartParameters ForReplay(Replay replay, Checksums checksums = {});
};

struct Desync {
    int tick = 0;
    /// Of this peer's frame at that tick; empty if that is too long ago. Diff it with the other peer's.
    std::string dump;
};

/// One match on one device. It simulates each tick once with its final inputs, in the verified frame; online it then
/// predicts from there to the present, so that a local player's input shows at once.
///
/// Handlers may call anything here but Update, and must not destroy the session. One that throws is logged.
class Session {
public:
    enum class State { Starting, Running, Stopped, Failed };

    /// Nothing happens until the first Update, so that there is time to subscribe. `events` must outlive the session.
    Session(GameFactory game, StartParameters parameters, EventHandlers& events);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Exactly one of these two is raised when the frames exist, in an Update that does nothing more.
    Signal<> OnGameStart;
    Signal<int> OnGameStartFromSnapshot;
    /// After every tick, verified or predicted, and before its events.
    Signal<const FrameBase&> OnSimulateFinished;
    /// At most once. The session goes on.
    Signal<const Desync&> OnDesync;
    /// With the reason: the relay turned the client down, or the game its configuration or snapshot.
    Signal<const std::string&> OnFailed;

    /// Asked once for each tick and local player. Without it they all have the empty input.
    InputPoll pollInput;

    /// Call once a frame. An online session needs real time, whatever the game's time scale.
    void Update(Duration elapsed);

    /// While paused no tick runs and no event is delivered, not even those of OnInit: pause in the start handler to
    /// load a scene first. An online match goes on meanwhile; the session catches up afterwards.
    void SetPaused(bool paused) { paused_ = paused; }

    /// Whether the session waits for the other peers to confirm its final frame, as paused. Its events, those of the
    /// match's result, come once they do, once one differs (after OnDesync), or after a short while without an answer.
    bool AwaitsFinalAgreement() const { return awaitingFinal_; }

    /// Leaves the match, so that the link is free for the next session. Frames and recordings stay readable.
    void Shutdown();

    State GetState() const { return state_; }
    bool HasEnded() const { return state_ == State::Stopped || state_ == State::Failed; }
    SessionMode Mode() const { return parameters_.mode; }
    bool IsReplay() const { return Mode() == SessionMode::Replay; }
    /// Whether the start was raised. From here down, everything but the sends and the local players needs that.
    bool HasStarted() const { return current_ != nullptr; }

    /// Online it is the relay's, which may differ from the one asked for.
    const SessionConfig& Config() const;
    const std::vector<PlayerRef>& LocalPlayers() const { return setup_.localPlayers; }
    bool IsLocalPlayer(PlayerRef player) const;

    /// The frame to show. While events are delivered it is their verified frame, so every reference in one resolves
    /// as it did at the end of its tick.
    template <class Frame = FrameBase>
    const Frame& CurrentFrame() const {
        return static_cast<const Frame&>(Started(current_));
    }

    /// The tick before the current one. Drawing it blended into that by TickFraction makes motion smooth.
    template <class Frame = FrameBase>
    const Frame& PreviousFrame() const {
        return static_cast<const Frame&>(Started(previous_.get()));
    }

    template <class Frame = FrameBase>
    const Frame& VerifiedFrame() const {
        return static_cast<const Frame&>(Started(verified_.get()));
    }

    double TickFraction() const { return tickFraction_; }

    /// A guess at the tick after the current one: the local players do what `peek` says, and all others go on as they
    /// were. Blending the current frame into it shows an input without waiting for a tick. It holds until the next
    /// call.
    const FrameBase& GuessNextFrame(const InputPoll& peek);

    /// The simulated time from the match's first frame to the current one.
    Duration ElapsedTime() const;

    /// Whether a replay has played its last tick.
    bool ReplayFinished() const { return finished_; }

    void SetPredictionArea(FPVector2 center, FP radius);

    // Records and commands reach every peer on the same tick, in the order sent. A replay ignores them, as does a
    // session that is not running. They throw Error for a player that is not local, or more than Payload::kMaxSize.

    void SendPlayerData(PlayerRef player, Bytes record) {
        Send({player.Index(), PayloadKind::Record, std::move(record)});
    }

    void SendCommand(PlayerRef player, const Command auto& command) {
        Send({player.Index(), PayloadKind::Command, EncodeCommand(command)});
    }

    /// As the first local player.
    void SendCommand(const Command auto& command) {
        if (!LocalPlayers().empty()) SendCommand(LocalPlayers().front(), command);
    }

    /// The verified frame, for a returning player or a saved game.
    Snapshot TakeSnapshot() const;

    /// Up to the verified frame. It holds no ticks unless the game records inputs.
    Replay RecordedReplay() const;

    /// None unless the game records checksums.
    const std::optional<Checksums>& RecordedChecksums() const { return checksums_; }

private:
    std::unique_ptr<TickSource> CreateSource();
    PlayerInput Poll(PlayerRef player) const;
    void Step(Duration elapsed);
    void Start();
    void Fail(const std::string& reason);

    bool Playing() const { return state_ == State::Running && !paused_ && !awaitingFinal_; }
    void Simulate();
    void SimulateVerified();
    void Predict(int presentTick);
    void TakeChecksum();
    void CompareFinalFrame();
    void AwaitFinalAgreement(Duration elapsed);
    void AnswerFinalQuestion();
    void ReportDesync();
    void Send(Payload payload);
    static const FrameBase& Started(const FrameBase* frame);

    GameFactory game_;
    StartParameters parameters_;
    EventHandlers& events_;
    State state_ = State::Starting;
    bool paused_ = false;
    bool updating_ = false;
    bool finished_ = false;
    bool desyncReported_ = false;
    /// The first final tick, once there is one.
    std::optional<int> finalTick_;
    bool awaitingFinal_ = false;
    Duration finalWait_{};
    bool finalQuestionAnswered_ = false;

    std::unique_ptr<TickSource> source_;
    MatchSetup setup_;
    double tickFraction_ = 1;

    std::unique_ptr<FrameContext> context_;
    std::unique_ptr<FrameBase> verified_;
    std::unique_ptr<FrameBase> predicted_;
    std::unique_ptr<FrameBase> previous_;
    std::unique_ptr<FrameBase> next_;
    const FrameBase* current_ = nullptr;
    TickInputs predictedInputs_;
    /// The current frame's, without payloads.
    TickInputs currentInputs_;
    ChecksumFrames checksumFrames_;

    std::optional<InputRecorder> recorder_;
    std::optional<Checksums> checksums_;
};

}  // namespace fizzwick::lockstep
