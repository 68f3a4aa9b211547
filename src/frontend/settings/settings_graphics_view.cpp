/*
 * Lets the player choose quality, frame limit, resolution and full screen, and applies the stored
 * choices at the start. Quality and limit wait for the apply button and are stored in the
 * preferences as indices, while resolution and full screen take effect as soon as they are
 * changed. The frame rate also follows the environment: the stored limit holds in a match and a
 * fixed rate in the menus. OnStart must drop outdated indices before it reads any.
 */
#include "frontend/settings/settings_graphics_view.h"

#include "engine/render.h"
#include "engine/ui.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/layers/focus.h"
#include "framework/localization/script_localization.h"
#include "framework/quality/graphics_quality_preset.h"
#include "framework/widgets/option_selector.h"

namespace fizzwick {
namespace {

// The selector's index and the stored one both point in here, so 0 means 30 and 1 means 60.
constexpr std::array kFrameRates = {30, 60};
constexpr int kMenuFrameRate = 30;

/// None for what is missing, or not among that many options.
std::optional<int> StoredIndex(std::string_view key, int count) {
    // A missing key reads as -1 and fails the same range check as a stale index.
    const int index = Preferences::Current().GetInt(key, -1);
    return index >= 0 && index < count ? std::optional(index) : std::nullopt;
}

std::optional<int> StoredQuality() {
    return StoredIndex(SettingsGraphicsView::QUALITY_KEY, RenderQuality::kLevels);
}

// Without a usable choice, a phone gets index 0, 30 frames, and other devices index 1, 60.
int StoredLimit() {
    return StoredIndex(SettingsGraphicsView::LIMIT_KEY, kFrameRates.size())
        .value_or(Host::Current().IsMobile() ? 0 : 1);
}

void ApplyLimit(int index) {
    Host& host = Host::Current();
    const bool inMatch = UIManager::Instance()->ActiveEnvironment == GameEnvironment::Default;
    // On a phone outside a match the choice is only stored. OnEnvironmentChange sets the rate when
    // the match begins.
    if (!host.IsMobile() || inMatch) host.SetTargetFrameRate(kFrameRates[index]);
    Preferences::Current().SetInt(SettingsGraphicsView::LIMIT_KEY, index);
}

void ForgetOutdatedChoices() {
    Preferences& preferences = Preferences::Current();
    // Runs once per version: an index saved under another one may point at a different option, so
    // both are deleted and the defaults return. The version is written last.
    if (preferences.GetInt(Config::GraphicsSettingsVersionKey) == Config::CurrentGraphicsSettingsVersion) return;
    preferences.Delete(SettingsGraphicsView::QUALITY_KEY);
    preferences.Delete(SettingsGraphicsView::LIMIT_KEY);
    preferences.SetInt(Config::GraphicsSettingsVersionKey, Config::CurrentGraphicsSettingsVersion);
}

/// A desktop's window can change its size and fill the screen; a phone's or a console's screen is what it is.
bool HasWindow(const Host& host) {
    const Platform platform = host.GetPlatform();
    return host.IsEditor() || platform == Platform::Linux || platform == Platform::Windows || platform == Platform::Mac;
}

/// "Quality_High" reads as the translation of its second word.
std::string QualityCaption(const std::string& name) {
    const std::vector<std::string_view> words = Split(name, '_');
    if (words.size() < 2) return name;
    // "Quality_High" gives the term "Menu/SettingsGraphics/QualityHighText". A name without an
    // underscore was returned unchanged above, and a word without a translation is logged and
    // shown as it is.
    const std::string term = fmt::format("Menu/SettingsGraphics/Quality{}Text", words[1]);
    if (Localization::Current().HasTerm(term)) return Translate(term);
    LogError("Unknown quality setting: {}", words[1]);
    return std::string(words[1]);
}

}  // namespace

void SettingsGraphicsView::Describe(Fields& fields) {
    fields.Required("qualityOptions", qualityOptions_);
    fields.Required("limitFramesOptions", limitFramesOptions_);
    fields.Required("resolutionsOptions", resolutionsOptions_);
    fields.Required("fullScreenOptions", fullScreenOptions_);
    fields.Required("applyButton", applyButton_);
    fields.Required("fpsNote", fpsNote_);
}

void SettingsGraphicsView::OnEnable() {
    Listen(Events::Instance()->OnEnvironmentChange, &SettingsGraphicsView::OnEnvironmentChange);
    Listen(applyButton_->onClick, &SettingsGraphicsView::OnApply);
    for (const auto& selector : {qualityOptions_, limitFramesOptions_, resolutionsOptions_, fullScreenOptions_}) {
        // Every selector brings up the apply button, including the two whose changes the handlers
        // below carry out at once.
        Listen(selector->OnOptionChanged, [this] { applyButton_->SetActive(true); });
    }
    Listen(resolutionsOptions_->OnOptionChanged,
           [this] { Host::Current().SetResolution(filteredResolutions_.at(resolutionsOptions_->CurrentSelection())); });
    Listen(fullScreenOptions_->OnOptionChanged,
           [this] { Host::Current().SetFullScreen(fullScreenOptions_->CurrentSelection() == 1); });
}

void SettingsGraphicsView::OnStart() {
    ForgetOutdatedChoices();
    // Without a stored choice the renderer keeps its current level and nothing is saved.
    if (const std::optional<int> quality = StoredQuality()) ApplyQuality(*quality);
    // The base rate, which ApplyLimit may then replace: a desktop with index 1 goes on to 60,
    // while a phone in the menu stays at 30. ApplyLimit also stores the default if there was no
    // choice yet.
    Host::Current().SetTargetFrameRate(kMenuFrameRate);
    ApplyLimit(StoredLimit());
    fpsNote_->SetActive(Host::Current().IsMobile());
}

void SettingsGraphicsView::OnEnvironmentChange(GameEnvironment environment) {
    // The stored limit, not the selector's, which may show a choice that was never applied.
    Host::Current().SetTargetFrameRate(environment == GameEnvironment::Default ? kFrameRates[StoredLimit()]
                                                                               : kMenuFrameRate);
}

void SettingsGraphicsView::onShow() {
    FillQualities();
    limitFramesOptions_->Init(std::vector(kFrameRates.begin(), kFrameRates.end()), kFrameRates[StoredLimit()]);
    const bool windowed = HasWindow(Host::Current());
    resolutionsOptions_->SetActive(windowed);
    fullScreenOptions_->SetActive(windowed);
    if (windowed) FillScreenOptions();
    // Hidden last, so that the page opens with nothing to apply, whatever filling the selectors
    // may have set off.
    applyButton_->SetActive(false);
}

void SettingsGraphicsView::FillQualities() {
    const RenderQuality& quality = AppState<RenderQuality>();
    std::vector<std::string> captions;
    // One caption per pipeline, in their order, so that the selected index can serve as the
    // quality level.
    for (const RenderPipeline& level : quality.Pipelines()) captions.push_back(QualityCaption(level.name));
    qualityOptions_->Init(captions, captions[StoredQuality().value_or(quality.Level())]);
}

void SettingsGraphicsView::FillScreenOptions() {
    const Host& host = Host::Current();
    // Kept as a member because the change handler looks up the chosen size by the selector's
    // index. The list and the options must therefore stay in the same order.
    filteredResolutions_ = host.Resolutions();
    resolutionsOptions_->Options.clear();
    for (const Resolution& size : filteredResolutions_) {
        resolutionsOptions_->Options.push_back(fmt::format("{} x {}", size.width, size.height));
    }
    const auto current = std::ranges::find(filteredResolutions_, host.ScreenSize());
    const bool listed = current != filteredResolutions_.end();
    // A window of a size that is not listed shows the first entry. This only sets the display; the
    // window keeps its size.
    resolutionsOptions_->SetCurrentSelection(listed ? static_cast<int>(current - filteredResolutions_.begin()) : 0);
    // Off has to be 0 and On 1, as the handler takes index 1 for full screen.
    fullScreenOptions_->Options = {ScriptLocalization::Shared::OffText(), ScriptLocalization::Shared::OnText()};
    fullScreenOptions_->SetCurrentSelection(host.IsFullScreen() ? 1 : 0);
}

void SettingsGraphicsView::OnApply() {
    ApplyQuality(qualityOptions_->CurrentSelection());
    ApplyLimit(limitFramesOptions_->CurrentSelection());
    applyButton_->SetActive(false);
    // The focus was on the button that has just gone.
    Focus(qualityOptions_);
}

void SettingsGraphicsView::ApplyQuality(int index) {
    RenderQuality& quality = AppState<RenderQuality>();
    quality.SetLevel(index);
    // The level is read back from the renderer, so the preset, the preference and the log all name
    // the level it really has.
    GraphicsQualityPreset::SetQuality(quality.Level());
    Preferences::Current().SetInt(QUALITY_KEY, quality.Level());
    LogInfo("set graphics quality to: {}", quality.Pipeline().name);
}

}  // namespace fizzwick
