/*
 * Converts colours from text, blends colours and rotations, and builds rotations from angles or
 * directions and back, with guards where a formula has no answer.
 */
#include "engine/math.h"

#include "base/bytes.h"
#include "base/error.h"

namespace fizzwick {

Color Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        throw FormatError("\"{}\" is not a colour such as #FFC93C", text);
    }
    Bytes bytes = fizzwick::FromHex(text.substr(1));
    // Six digits give three bytes, and the fourth is filled in as opaque; eight digits bring their
    // own alpha.
    bytes.resize(4, 0xFF);
    return Rgb(bytes[0] << 16 | bytes[1] << 8 | bytes[2], static_cast<float>(bytes[3]) / 255);
}

Color Lerp(Color from, Color to, float t) {
    const Vec4 mixed = Lerp(from.ToVec4(), to.ToVec4(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    // The rightmost factor acts first: roll, pitch, turn. `ToEuler` relies on this order.
    return glm::angleAxis(angle.y, kUp) * glm::angleAxis(angle.x, kRight) * glm::angleAxis(angle.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the value just past 1, where asin gives NaN.
    const float pitch = std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f));
    // Looking straight up or down, a roll is the same as a turn.
    if (std::abs(axes[2].y) > 0.999999f) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return kNoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // With `up` along `forward` the cross product vanishes, so another axis stands in: looking
    // straight up, right becomes kRight.
    if (right == Vec3(0)) right = std::abs(forward.x) < 0.9f ? glm::cross(forward, glm::cross(kRight, forward)) : kUp;
    right = glm::normalize(right - forward * glm::dot(right, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace fizzwick
