/*
 * Chooses the virtual camera of highest priority on a channel and eases a real camera towards its
 * pose. In each frame the brain picks the winner, asks it to advance, blends the result with the
 * pose from which the move began, and writes that to its own node and camera. The virtual camera
 * trails its targets, then may back off to fit a box, then adds noise. App-wide rosters, filled on
 * enabling, let brains find virtual cameras without references between them.
 */
#include "engine/render/cameras/virtual_camera.h"

#include <numbers>

#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace fizzwick {
namespace {

constexpr float kMarginHeight = 720;

/// Draws `place` after `target`, or forgets it without one.
void Trail(std::optional<Vec3>& place, const Ref<Node>& target, float share) {
    // Without a remembered place the lerp starts at the target itself, so the first step after a
    // snap lands there at once.
    place = target ? std::optional(Lerp(place.value_or(target->Position()), target->Position(), share)) : std::nullopt;
}

CameraPose Blend(const CameraPose& from, const CameraPose& to, float share) {
    const float eased = glm::smoothstep(0.0f, 1.0f, share);
    return {Lerp(from.position, to.position, eased), Slerp(from.rotation, to.rotation, eased),
            Lerp(from.fieldOfView, to.fieldOfView, eased)};
}

}  // namespace

void VirtualCamera::Describe(Fields& fields) {
    fields.Optional("priority", priority);
    fields.Optional("channel", channel);
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("blendSeconds", blendSeconds);
    fields.Optional("follow", follow);
    fields.Optional("followOffset", followOffset);
    fields.Optional("lookAt", lookAt);
    fields.Optional("lookOffset", lookOffset);
    fields.Optional("damping", damping);
    fields.Optional("fit", fit);
    fields.Optional("fitShare", fitShare);
    fields.Optional("fitMargin", fitMargin);
    fields.Optional("fitOnlyBack", fitOnlyBack);
    fields.Action("Snap", &VirtualCamera::Snap);
}

void VirtualCamera::OnEnable() {
    AppState<Roster<VirtualCamera>>().Add(*this);
    // Places remembered from before it was disabled would otherwise make it glide in from there.
    Snap();
}

CameraPose VirtualCamera::Advance(const Camera& camera, float seconds) {
    // A target that is destroyed, like a bomb that went off, leaves the camera where it is.
    const float share = damping > 0 ? 1 - std::exp(-seconds / damping) : 1;
    Trail(followed_, follow, share);
    Trail(watched_, lookAt, share);
    Node& node = GetNode();
    // The node moves before it turns, since the aim depends on where it stands.
    if (followed_) node.SetPosition(*followed_ + followOffset);
    if (watched_) node.LookAt(*watched_ + lookOffset);

    // Fit and noise change only this pose, not the node, so neither builds up from frame to frame.
    CameraPose pose{node.Position(), node.Rotation(), fieldOfView};
    if (fit != Vec3(0) && !camera.orthographic) Fit(camera, pose);
    if (const Ref<CameraNoise> noise = Get<CameraNoise>(); noise && noise->IsActiveAndEnabled()) {
        pose.position += pose.rotation * Vec3(noise->Advance(seconds), 0);
    }
    return pose;
}

void VirtualCamera::Fit(const Camera& camera, CameraPose& pose) const {
    // Takes this viewpoint's own field of view, as the real camera's may still be in the middle of
    // a blend.
    const Vec2 half = camera.HalfView(AspectOf(camera.PixelRect()), fieldOfView);
    // Turns margins into slopes, that is, units sideways for each unit ahead. If half.y is 0.3, a
    // margin of 72 becomes 0.06.
    const Vec4 margin = fitMargin * (2 * half.y / kMarginHeight);
    // Towards the left and the bottom, and towards the right and the top.
    const Vec2 lowSlope = half * fitShare - Vec2(margin.x, margin.w);
    // However large the margins are, the two slopes add up to at least 2% of `half`, so the
    // division below stays positive.
    const Vec2 highSlope = glm::max(half * fitShare - Vec2(margin.z, margin.y), 0.02f * half - lowSlope);
    // The lowest and highest lines, sloping as the picture's edges do, that touch a corner of the box.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 seen = glm::inverse(pose.rotation) * (fit * (Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f));
        low = glm::min(low, Vec2(seen) + lowSlope * seen.z);
        high = glm::max(high, Vec2(seen) - highSlope * seen.z);
    }
    // The lines through the outermost corners meet at the nearest camera place that still sees
    // both. Width and height each demand a distance, and the larger one satisfies both.
    const Vec2 distances = (high - low) / (lowSlope + highSlope);
    const float distance = std::max(distances.x, distances.y);
    const Vec3 centre = watched_.value_or(Vec3(0)) + lookOffset;
    if (fitOnlyBack && distance <= glm::dot(centre - pose.position, pose.rotation * Vec3(0, 0, 1))) return;
    // Unequal margins push the box off the centre of the picture. On the axis that has room to
    // spare, this splits the spare room evenly.
    const Vec2 aside = (low + high + (lowSlope - highSlope) * distance) / 2.0f;
    pose.position = centre + pose.rotation * Vec3(aside, -distance);
}

void CameraNoise::Describe(Fields& fields) {
    fields.Optional("amplitude", amplitude);
    fields.Optional("frequency", frequency);
    fields.Optional("amplitudeGain", amplitudeGain);
    fields.Optional("frequencyGain", frequencyGain);
}

Vec2 CameraNoise::Advance(float seconds) {
    // Summing the phase, rather than multiplying by the total time, keeps the shake from jumping
    // when a frequency changes.
    phase_ += 2 * std::numbers::pi * frequency * frequencyGain * seconds;
    // Waves whose lengths share no measure never repeat.
    const auto wobble = [this](double slow, double fast) {
        // The weights add up to 1, so the offset on each axis stays within `amplitude` x
        // `amplitudeGain`.
        return static_cast<float>(0.65 * std::sin(phase_ * slow) + 0.35 * std::sin(phase_ * fast + 1));
    };
    return Vec2(wobble(0.83, 1.37), wobble(1, 0.59)) * amplitude * amplitudeGain;
}

void CameraBrain::Describe(Fields& fields) {
    fields.Needs<Camera>();
    fields.Optional("channel", channel);
    fields.Action("Cut", &CameraBrain::Cut);
}

void CameraBrain::OnEnable() {
    AppState<Roster<CameraBrain>>().Add(*this);
    live_ = nullptr;
}

VirtualCamera* CameraBrain::Highest() const {
    VirtualCamera* highest = nullptr;
    AppState<Roster<VirtualCamera>>().ForEach([&](VirtualCamera& each) {
        // With >=, a later one in the roster replaces an earlier one of equal priority.
        if (each.channel == channel && (!highest || each.priority >= highest->priority)) highest = &each;
    });
    return highest;
}

void CameraBrain::Advance(float seconds) {
    VirtualCamera* highest = Highest();
    if (highest && highest != live_.Get()) {
        // Starting from the pose last shown, even one in mid-blend, avoids a jump when the winner
        // changes again.
        from_ = shown_;
        // With no previous viewpoint there is nothing to move from, so the first one is cut to.
        blend_ = live_ ? 0 : 1;
        highest->Snap();
    }
    live_ = highest;
    // The request is used up even when there is no viewpoint to show, so it cannot cut a later
    // move.
    const bool cut = std::exchange(cutDue_, false);
    if (!highest) return;

    Camera& camera = *Get<Camera>();
    // With `blendSeconds` at 0.8, 0.2 seconds bring this to 0.25, which Blend eases to about 0.16.
    blend_ = cut || highest->blendSeconds <= 0 ? 1 : Clamp01(blend_ + seconds / highest->blendSeconds);
    shown_ = Blend(from_, highest->Advance(camera, seconds), blend_);
    GetNode().SetPosition(shown_.position);
    GetNode().SetRotation(shown_.rotation);
    camera.fieldOfView = shown_.fieldOfView;
}

}  // namespace fizzwick
