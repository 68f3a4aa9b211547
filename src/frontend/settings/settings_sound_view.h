#pragma once

#include <string_view>

#include "engine/ui.h"
#include "framework/layers/view.h"

namespace fizzwick {

class Button;
class Slider;

/// The three volumes. It also applies the stored ones when the game starts.
class SettingsSoundView : public View, public CancelHandler {
public:
    /// Each names both a preference and the mixer's level.
    static constexpr std::string_view SFX = "SFX_vol";
    static constexpr std::string_view MUSIC = "Music_vol";
    static constexpr std::string_view AMBIENCE = "Ambience_vol";

    void Describe(Fields& fields) override;
    void OnCancel(UiEvent& event) override;

private:
    void OnStart() override;
    void Connect(Slider& slider, std::string_view channel, float defaultVolume);

    Ref<Slider> soundSlider_;
    Ref<Slider> musicSlider_;
    Ref<Slider> ambienceSlider_;
    Ref<Button> backButton_;
};

}  // namespace fizzwick
