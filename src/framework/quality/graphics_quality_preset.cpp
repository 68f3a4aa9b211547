#include "framework/quality/graphics_quality_preset.h"

#include "engine/scene.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

int BitOf(EGraphicsQuality level) {
    if (level < EGraphicsQuality::Low || level > EGraphicsQuality::Ultra) {
        throw Error("The quality level {} is not implemented", EnumName(level));
    }
    return 1 << (static_cast<int>(level) - 1);
}

}  // namespace

EGraphicsQualityPreset EGraphicsQualityPreset::Parse(std::string_view levels) {
    EGraphicsQualityPreset set;
    for (const std::string_view word : SplitWords(levels)) set.bits |= BitOf(ParseField<EGraphicsQuality>(word));
    return set;
}

bool EGraphicsQualityPreset::Has(EGraphicsQuality level) const {
    return (bits & BitOf(level)) != 0;
}

void IGraphicsQualityPreset::Describe(Fields& fields) {
    fields.Required("quality", quality_);
}

bool IGraphicsQualityPreset::AppliesAt(EGraphicsQuality level, EGraphicsQuality familyLevel) const {
    if (level == EGraphicsQuality::None) level = familyLevel;
    return quality_.Has(level == EGraphicsQuality::None ? EGraphicsQuality::Ultra : level);
}

void GraphicsQualityPreset::SetQuality(int index) {
    Family& family = AppState<Family>();
    family.DefaultQuality = static_cast<EGraphicsQuality>(index + 1);
    family.OnGraphicsQualityChanged.Raise();
}

void GraphicsQualityPreset::SetQuality(EGraphicsQuality level) {
    if (AppliesAt(level, AppState<Family>().DefaultQuality)) Process();
}

void GraphicsQualityPreset::OnCreate() {
    SetQuality(EGraphicsQuality::None);
    Listen(AppState<Family>().OnGraphicsQualityChanged, [this] { SetQuality(EGraphicsQuality::None); });
}

void GraphicsQualityPresetAsAddressable::SetQuality(int index) {
    AppState<Family>().DefaultQuality = static_cast<EGraphicsQuality>(index + 1);
}

void GraphicsQualityPresetAsAddressable::SetQuality(EGraphicsQuality level) {
    if (AppliesAt(level, AppState<Family>().DefaultQuality)) StartRoutine(Process());
}

}  // namespace fizzwick::inline Brackwen::inline Framework
