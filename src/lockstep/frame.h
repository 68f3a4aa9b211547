#pragma once

// What a game implements to run on this framework: a FrameContext for the whole match and a FrameBase for one tick.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/error.h"
#include "lockstep/events.h"
#include "lockstep/session_config.h"
#include "lockstep/tick_inputs.h"

namespace fizzwick::lockstep {

class FrameBase;

/// Predicted frames may leave out what lies outside it.
struct PredictionArea {
    FPVector2 center;
    FP radius;
};

/// What all frames of one session share. The game derives from it and adds its configuration, systems and caches.
/// A cache must never let one tick see what a predicted tick left behind, or anything that a snapshot lacks.
class FrameContext {
public:
    explicit FrameContext(const SessionConfig& config) : config_(config) {}
    virtual ~FrameContext() = default;
    FrameContext(const FrameContext&) = delete;
    FrameContext& operator=(const FrameContext&) = delete;

    /// A frame as it is before the systems' OnInit. It must not outlive the context.
    virtual std::unique_ptr<FrameBase> CreateFrame() = 0;

    /// As the game's configuration asks.
    virtual RecordingFlags Recording() const { return RecordingFlags::Default; }

    const SessionConfig& Config() const { return config_; }

    EventQueue events;
    std::optional<PredictionArea> predictionArea;

private:
    SessionConfig config_;
};

/// Makes the context of one session from the byte form of the game's configuration, which may come from any peer or
/// file. Throws Error to refuse it.
using GameFactory = std::function<std::unique_ptr<FrameContext>(const SessionConfig&, ByteView runtimeConfig)>;

/// The complete state of a match at one tick.
class FrameBase {
public:
    explicit FrameBase(FrameContext& context);
    virtual ~FrameBase() = default;
    FrameBase(const FrameBase&) = delete;
    FrameBase& operator=(const FrameBase&) = delete;

    int Number() const { return number_; }
    bool IsVerified() const { return verified_; }
    const lockstep::SessionConfig& SessionConfig() const { return context_.Config(); }
    int PlayerCount() const { return SessionConfig().PlayerCount; }
    int SimulationRate() const { return SessionConfig().UpdateFPS; }

    // For the rules. Outside a tick, and for an index that is no player's, there are no flags and no payload.

    InputFlags GetPlayerInputFlags(PlayerRef player) const;

    /// The player's record or command of this tick, or nothing. The flag Command tells which it is.
    ByteView GetRawPlayerData(PlayerRef player) const;

    /// The player's command of this tick, if it is a well-formed T.
    template <Command T>
    std::optional<T> GetPlayerCommand(PlayerRef player) const {
        const Payload* payload = FindPayload(player);
        if (!payload || payload->kind != PayloadKind::Command) return std::nullopt;
        if (payload->data.empty() || payload->data.front() != T::kType) return std::nullopt;
        try {
            return Decode<T>(ByteView(payload->data).subspan(1), "command");
        } catch (const FormatError&) {
            return std::nullopt;
        }
    }

    /// None on a verified frame, which is never culled.
    std::optional<PredictionArea> CullingArea() const { return verified_ ? std::nullopt : context_.predictionArea; }

    /// Does nothing on a predicted frame.
    template <EventType T>
    void AddEvent(const T& event) {
        if (verified_) context_.events.Add(event);
    }

    // For the session, and for tests that drive a frame by hand.

    /// Starts a fresh match.
    void Initialize();

    /// Continues a match from a snapshot of the tick `number`, in place of Initialize. Throws as Deserialize does.
    void Load(int number, ByteView snapshot);

    /// Advances by one tick.
    void Simulate(const TickInputs& inputs, bool verified);

    /// From a frame of the same context.
    void CopyFrom(const FrameBase& other);

    virtual Bytes Serialize() const = 0;
    /// Throws FormatError and leaves the frame as it was when the bytes are no frame of this match.
    virtual void Deserialize(ByteView snapshot) = 0;
    virtual uint64_t CalculateChecksum() const = 0;
    virtual std::string DumpFrame() const = 0;

    /// Whether the match's result is settled in this frame. The first verified tick that is final has its checksum
    /// compared with every peer's before its events are delivered, so that no result comes from a frame that differs.
    virtual bool IsFinal() const { return false; }

protected:
    virtual void CopyState(const FrameBase& other) = 0;
    virtual void InitSystems() = 0;

    // The steps of a tick, in their order. UpdatePlayerData is left out when the tick carries no record.
    virtual void StoreInput(PlayerRef player, PackedInput input) = 0;
    virtual void UpdatePlayerData() = 0;
    virtual void PreSimulatePrepare() = 0;
    virtual void UpdateSystems() = 0;
    virtual void PostSimulateCleanup() = 0;

private:
    void RunTick();
    const Payload* FindPayload(PlayerRef player) const;

    FrameContext& context_;
    int number_;
    bool verified_ = true;
    const TickInputs* inputs_ = nullptr;
};

}  // namespace fizzwick::lockstep
