#include "lockstep/session/replay.h"

#include <algorithm>

#include "base/json_record.h"
#include "lockstep/crc64.h"
#include "lockstep/session/bson.h"

namespace fizzwick::lockstep {
namespace {

constexpr int kVersion = 1;

/// What both forms hold: one flat document, with bytes as Base64 text.
struct ReplayDocument {
    int32_t Version = kVersion;
    SessionConfig Config;
    std::string RuntimeConfig;
    /// 0 without a snapshot.
    int32_t InitialFrame = 0;
    std::string FrameData;
    std::string Inputs;
    /// A changed input would still be a valid one, and play back as another match.
    int64_t Crc = 0;

    void Members(JsonMembers& member) {
        member.Required("Version", Version);
        // The config's members stand beside the others instead of in an object of their own, since
        // the flat BSON has no element for a nested object.
        Config.Members(member);
        member.Required("RuntimeConfig", RuntimeConfig);
        member("InitialFrame", InitialFrame);
        member("FrameData", FrameData);
        member.Required("Inputs", Inputs);
        member.Required("Crc", Crc);
    }

    int64_t CrcOfContent() const {
        // The checksum cannot cover itself, so both sides take it with Crc at 0. It is taken over
        // the members written out anew, not over the file's bytes, so indentation makes no
        // difference and JSON and BSON give the same value.
        ReplayDocument content = *this;
        content.Crc = 0;
        return static_cast<int64_t>(Crc64(AsBytes(WriteJson(content))));
    }
};

Json ToDocument(const Replay& replay) {
    ReplayDocument document{.Config = replay.config,
                            .RuntimeConfig = ToBase64(replay.runtimeConfig),
                            .Inputs = ToBase64(Encode(replay.history))};
    if (replay.snapshot) {
        document.InitialFrame = replay.snapshot->tick;
        document.FrameData = ToBase64(replay.snapshot->data);
    }
    // Has to come after the members are filled in, as the checksum covers them, the snapshot's
    // included.
    document.Crc = document.CrcOfContent();
    return ToJson(document);
}

void Validate(const Replay& replay) {
    replay.config.Validate();
    const auto& [inputs, payloads] = replay.history;
    // A match without a snapshot starts at tick RollbackWindow, where the session starts its
    // replay as well. With a window of 60, afterTick must be 60 and the first input is for tick
    // 61.
    if (inputs.afterTick != (replay.snapshot ? replay.snapshot->tick : replay.config.RollbackWindow)) {
        throw FormatError("replay: the inputs do not begin at the first frame");
    }
    if (!inputs.FitsPlayerCount(replay.config.PlayerCount)) throw FormatError("replay: an input is no player's");

    int earliest = inputs.afterTick + 1;
    for (const auto& [tick, payload] : payloads) {
        if (tick < earliest || tick > inputs.lastTick ||
            !payload.IsValid(replay.config.PlayerCount, Payload::kActorSize)) {
            throw FormatError("replay: the record or command of tick {} is malformed", tick);
        }
        // Not tick + 1, as payloads of several players may share a tick.
        earliest = tick;
    }
}

Replay FromDocument(const Json& json) {
    const auto document = FromJson<ReplayDocument>(json, JsonNames::Exact, "replay");
    // Checked ahead of the checksum, so that a file of another version is reported as that and not
    // as damaged.
    if (document.Version != kVersion) throw FormatError("replay: version {} is not supported", document.Version);
    if (document.Crc != document.CrcOfContent()) throw FormatError("replay: the file is damaged");

    Replay replay{.config = document.Config,
                  .runtimeConfig = FromBase64(document.RuntimeConfig),
                  .history = Decode<InputHistory>(FromBase64(document.Inputs), "replay")};
    // With InitialFrame at 0, FrameData is ignored and the replay starts from a fresh frame.
    if (document.InitialFrame != 0) replay.snapshot = Snapshot{document.InitialFrame, FromBase64(document.FrameData)};
    Validate(replay);
    return replay;
}

struct ChecksumDocument {
    lockstep::Checksums Checksums;

    void Members(JsonMembers& member) { member.Required("Checksums", Checksums); }
};

}  // namespace

std::string Replay::ToJson() const {
    return ToDocument(*this).Dump(2);
}

Replay Replay::FromJson(std::string_view text) {
    return FromDocument(Json::Parse(text, "replay"));
}

Bytes Replay::ToBson() const {
    return WriteFlatBson(ToDocument(*this));
}

Replay Replay::FromBson(ByteView bytes) {
    return FromDocument(ReadFlatBson(bytes, "replay"));
}

std::string ChecksumsToJson(const Checksums& checksums) {
    return WriteJson(ChecksumDocument{checksums});
}

Checksums ChecksumsFromJson(std::string_view text) {
    Checksums checksums = ReadJson<ChecksumDocument>(text, JsonNames::Exact, "checksums").Checksums;
    // ReplaySource finds its checksums by binary search, which would miss some if they were out of
    // order.
    if (!std::ranges::is_sorted(checksums, {}, &TickChecksum::Tick)) throw FormatError("checksums: not in tick order");
    return checksums;
}

}  // namespace fizzwick::lockstep
