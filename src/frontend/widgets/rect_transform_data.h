#pragma once

#include "engine/math.h"

namespace fizzwick {

/// Where a canvas stands, as the AR glasses are told.
struct RectTransformData {
    Vec3 Position{0};
    Vec2 SizeDelta{0};
    Vec2 AchorMin{0};
    Vec2 AchorMax{1};
    Vec2 Pivot{0.5f};
    Quat Rotation = kNoRotation;
    Vec3 Scale{1};
};

}  // namespace fizzwick
