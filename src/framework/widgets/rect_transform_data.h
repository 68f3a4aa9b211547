/*
 * Plain values that place a canvas, each with a default and described as an optional field.
 */
#pragma once

#include "engine/math.h"
#include "engine/scene.h"

namespace fizzwick {

/// Where a canvas stands, as the AR glasses are told.
struct RectTransformData {
    void Describe(Fields& fields) {
        fields.Optional("Position", Position);
        fields.Optional("SizeDelta", SizeDelta);
        // The keys are spelled as the members are, so data has to say AchorMin and AchorMax.
        fields.Optional("AchorMin", AchorMin);
        fields.Optional("AchorMax", AchorMax);
        fields.Optional("Pivot", Pivot);
        fields.Optional("Rotation", Rotation);
        fields.Optional("Scale", Scale);
    }

    Vec3 Position{0};
    Vec2 SizeDelta{0};
    Vec2 AchorMin{0};
    Vec2 AchorMax{1};
    Vec2 Pivot{0.5f};
    Quat Rotation = kNoRotation;
    Vec3 Scale{1};
};

}  // namespace fizzwick
