#pragma once

// The bases of components that change their node at certain quality levels: `quality="Low Medium"`. A change is never
// undone.

#include <string_view>

#include "engine/scene.h"

namespace fizzwick::inline Brackwen::inline Framework {

enum class EGraphicsQuality { None, Low, Medium, High, Ultra };

/// A set of levels.
struct EGraphicsQualityPreset {
    static EGraphicsQualityPreset Parse(std::string_view levels);

    /// Throws Error for what is not one of the four.
    bool Has(EGraphicsQuality level) const;

    int bits = 0;
};

class IGraphicsQualityPreset : public Component {
public:
    void Describe(Fields& fields) override;
    EGraphicsQualityPreset Quality() const { return quality_; }

protected:
    /// None stands for the family's level.
    bool AppliesAt(EGraphicsQuality level, EGraphicsQuality familyLevel) const;

private:
    EGraphicsQualityPreset quality_;
};

/// Applies itself when it wakes, and whenever the player chooses a level.
class GraphicsQualityPreset : public IGraphicsQualityPreset {
public:
    struct Family {
        EGraphicsQuality DefaultQuality = EGraphicsQuality::Ultra;
        Signal<> OnGraphicsQualityChanged;
    };

    /// For all of them; 0 is Low.
    static void SetQuality(int index);
    void SetQuality(EGraphicsQuality level);

protected:
    virtual void Process() = 0;

private:
    void OnCreate() override;
};

/// Applies itself only when it wakes, and may wait for loads. Its family has a level of its own.
class GraphicsQualityPresetAsAddressable : public IGraphicsQualityPreset {
public:
    struct Family {
        EGraphicsQuality DefaultQuality = EGraphicsQuality::Ultra;
    };

    static void SetQuality(int index);
    void SetQuality(EGraphicsQuality level);

protected:
    virtual Routine Process() = 0;

private:
    void OnCreate() override { SetQuality(EGraphicsQuality::None); }
};

}  // namespace fizzwick::inline Brackwen::inline Framework
