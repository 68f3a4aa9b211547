/*
 * Makes an arrow bob and swing around a resting pose. Init stores that pose, and Update works out
 * each frame's place and turn from it and the clock, not from the frame before, so the arrow does
 * not drift.
 */
#include "match/views/arrow_bounce.h"

#include <cmath>

#include "engine/scene.h"

namespace fizzwick {
namespace {

using Simulation::Direction;

// Degrees of yaw counted from Left, which is also what an unsupported direction falls back to
// after the error.
float YawOf(Direction direction) {
    switch (direction) {
        case Direction::Right: return 180;
        case Direction::Up: return 90;
        case Direction::Down: return -90;
        case Direction::Left: return 0;
        default: LogError("[ArrowBounce] Unsupported Direction."); return 0;
    }
}

// Runs between -1 and 1. The speed is an angle in radians for each unit of time, so at speed 2 a
// full swing takes about 3.14 units.
float Wave(float speed) {
    return static_cast<float>(std::sin(Time::Now() * speed));
}

}  // namespace

void ArrowBounce::Describe(Fields& fields) {
    fields.Optional("heightSpeed", heightSpeed_);
    fields.Optional("heightRange", heightRange_);
    fields.Optional("rotationSpeed", rotationSpeed_);
    fields.Optional("rotationRange", rotationRange_);
    fields.Optional("autoInit", autoInit_);
    fields.Optional("autoInitDirection", autoInitDirection_);
    fields.Optional("ignoreRotation", ignoreRotation_);
}

void ArrowBounce::Init(Vec3 startPos, Direction direction) {
    startPosition_ = startPos;
    startRotation_ = {90, YawOf(direction), 0};
    GetNode().SetLocalPosition(startPos);
    if (!ignoreRotation_) GetNode().SetLocalRotation(FromEuler(startRotation_));
}

void ArrowBounce::OnStart() {
    // Without autoInit_ the pose has to come from a call to Init, as Update builds on it in any
    // case.
    if (autoInit_) Init(GetNode().LocalPosition(), autoInitDirection_);
}

void ArrowBounce::Update() {
    // The range is half of the whole travel: 0.5 moves the arrow from 0.5 below its start to 0.5
    // above.
    GetNode().SetLocalPosition(startPosition_ + kUp * heightRange_ * Wave(heightSpeed_));
    if (!ignoreRotation_)
        GetNode().SetLocalRotation(FromEuler(startRotation_ + kUp * rotationRange_ * Wave(rotationSpeed_)));
}

}  // namespace fizzwick
