/*
 * Ties three sliders to the mixer's levels and to the preferences that share their names. At the
 * start each slider takes its stored volume, or else the configured default, and applies it. After
 * that each change sets the level, stores the volume and rewrites the percentage beside the
 * slider.
 */
#include "frontend/settings/settings_sound_view.h"

#include "engine/audio.h"
#include "engine/host.h"
#include "engine/ui.h"
#include "framework/buttons/open_close_button.h"
#include "framework/config/config.h"
#include "framework/framework.h"

namespace fizzwick {
namespace {

/// -80 dB. A true zero has no level, and would be taken for a damaged preference.
constexpr float kSilence = 0.0001f;

void SetVolume(std::string_view channel, float volume) {
    volume = std::max(volume, kSilence);
    // The preference keeps the linear volume and the mixer gets decibels: 1 gives 0 dB, 0.5 about
    // -6 dB.
    AppState<Mixer>().SetLevel(Mixer::GroupOf(channel), 20 * std::log10(volume));
    Preferences::Current().SetFloat(channel, volume);
}

}  // namespace

void SettingsSoundView::Describe(Fields& fields) {
    fields.Required("soundSlider", soundSlider_);
    fields.Required("musicSlider", musicSlider_);
    fields.Required("ambienceSlider", ambienceSlider_);
    fields.Required("backButton", backButton_);
}

void SettingsSoundView::OnCancel(UiEvent&) {
    ClickBack(backButton_);
}

void SettingsSoundView::OnStart() {
    const Config& config = *Config::Instance();
    Connect(*soundSlider_, SFX, config.SFX);
    Connect(*musicSlider_, MUSIC, config.Music);
    Connect(*ambienceSlider_, AMBIENCE, config.Ambience);
}

void SettingsSoundView::Connect(Slider& slider, std::string_view channel, float defaultVolume) {
    const float stored = Preferences::Current().GetFloat(channel, defaultVolume);
    // A stored 1.5 or 0 gives way to the default, and so does NaN, which fails both comparisons.
    slider.SetValueSilently(stored >= kSilence && stored <= 1 ? stored : defaultVolume);
    SetVolume(channel, slider.Value());
    // The row's figure beside the slider, in percent.
    Label& shown = *slider.GetNode().Find("../Value")->Get<Label>();
    const auto show = [&shown](float volume) { shown.SetText(fmt::format("{}%", std::lround(volume * 100))); };
    show(slider.Value());
    // The listener outlives this call, so it copies `show`; the label that `show` refers to
    // belongs to the scene.
    Listen(slider.onValueChanged, [channel, show](float volume) {
        SetVolume(channel, volume);
        show(volume);
    });
}

}  // namespace fizzwick
