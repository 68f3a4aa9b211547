#pragma once

#include <string_view>
#include <vector>

#include "engine/host.h"
#include "framework/layers/layer.h"
#include "framework/layers/view.h"

namespace fizzwick {

class Button;
class Label;
class OptionSelector;

/// The quality level and the frame rate, which count once they are applied, and on a desktop the window's size and full
/// screen. It also applies the stored ones when the game starts, and keeps the menus at 30 frames a second.
class SettingsGraphicsView : public View {
public:
    static constexpr std::string_view QUALITY_KEY = "QUALITY";
    static constexpr std::string_view LIMIT_KEY = "LIMITFPS";

    void Describe(Fields& fields) override;
    void onShow() override;

    /// 0 is Low. It is stored too.
    static void ApplyQuality(int index);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnEnvironmentChange(GameEnvironment environment);
    void OnApply();
    void FillQualities();
    void FillScreenOptions();

    Ref<OptionSelector> qualityOptions_;
    Ref<OptionSelector> limitFramesOptions_;
    Ref<Button> applyButton_;
    Ref<Label> fpsNote_;

    /// Only where the game has a window, and at once.
    Ref<OptionSelector> resolutionsOptions_;
    Ref<OptionSelector> fullScreenOptions_;
    std::vector<Resolution> filteredResolutions_;
};

}  // namespace fizzwick
