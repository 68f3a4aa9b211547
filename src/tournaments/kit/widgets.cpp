/*
 * Drives the small parts that the tournament screens share: a countdown label, a block styled by
 * stage, a loading phrase, a notice line and a web image. The timer and the image work in
 * routines; the others change their nodes directly when called or enabled. The image tracks two
 * addresses, the one last asked for and the one on show, which lets it drop repeated requests and
 * still retry failed ones.
 */
#include "tournaments/kit/widgets.h"

#include "framework/framework.h"
#include "tournaments/kit/resource_cache.h"
#include "tournaments/kit/service.h"

namespace fizzwick {

void GUITimer::StartCountdown(Composer countdownMergeText, UtcTime target, Ref<Label> label) {
    countdownMergeText_ = std::move(countdownMergeText);
    countdownTimeTarget_ = target;
    CountdownTextTarget = std::move(label);
    // Writes at once, so that the label need not wait up to a second for Run's next turn.
    ProcessCountdown();
}

Routine GUITimer::Run() {
    while (true) {
        ProcessCountdown();
        co_await Seconds(1);
    }
}

// By the service's clock, in which every tournament time is given: a device's own clock may be minutes off.
void GUITimer::ProcessCountdown() {
    // Stops at zero: a target 5 s in the past gives 0, not -5.
    Countdown = std::max(Duration(0), countdownTimeTarget_ - Spindrel().Client.ServerTime());
    // StopCountdown clears just the label, so Countdown goes on being updated without one.
    if (CountdownTextTarget)
        CountdownTextTarget->Compose([merge = countdownMergeText_, left = Countdown] {
            return ReplaceAll(merge(), "{0}", FormatRemaining(left));
        });
}

void GUITimelineProgressHandler::Describe(Fields& fields) {
    fields.Required("title", title_);
    fields.Required("status", status_);
    fields.Optional("normalFontSize", normalFontSize_);
    fields.Optional("postProgressFontSize", postProgressFontSize_);
    fields.Optional("timelineCanvasGroups", timelineCanvasGroups_);
    fields.Optional("postProgressAlpha", postProgressAlpha_);
    fields.Optional("activateOnPreProgress", activateOn_[Pre]);
    fields.Optional("activateOnInProgress", activateOn_[In]);
    fields.Optional("activateOnPostProgress", activateOn_[Post]);
}

void GUITimelineProgressHandler::Show(Stage stage) {
    for (const Ref<Label>& label : {title_, status_})
        label->SetTextSize(stage == Post ? postProgressFontSize_ : normalFontSize_);
    for (const Ref<CanvasGroup>& group : timelineCanvasGroups_) group->SetAlpha(stage == Post ? postProgressAlpha_ : 1);
    // Walks all three lists but tests each node against the list of the current stage. A node
    // listed under both Pre and In therefore stays on during In, whichever list is walked last.
    for (const std::vector<Ref<Node>>& nodes : activateOn_) {
        for (const Ref<Node>& node : nodes) {
            if (node) node->SetActive(std::ranges::count(activateOn_[stage], node) > 0);
        }
    }
}

namespace {

/// Of `Tournament/Loading`.
constexpr int kLoadingPhraseCount = 16;

}  // namespace

GUILoadingText::GUILoadingText() {
    for (int n = 1; n <= kLoadingPhraseCount; ++n)
        loadingPhrases_.push_back(fmt::format("Tournament/Loading/Phrase{}", n));
}

void GUILoadingText::Describe(Fields& fields) {
    fields.Needs<Label>();
    fields.Optional("loadingPhrases", loadingPhrases_);
}

void GUILoadingText::OnEnable() {
    // An empty list leaves the label's text alone, as there is no index to draw.
    if (loadingPhrases_.empty()) return;
    Get<Label>()->SetText(
        Translate(loadingPhrases_[Random::Shared().Range(0, static_cast<int>(loadingPhrases_.size()))]));
}

void GUINoticeController::Describe(Fields& fields) {
    fields.Required("text", text_);
}

void GUINoticeController::Show(std::string text) {
    SetActive(true);
    text_->SetText(std::move(text));
}

void GUIUrlImage::Describe(Fields& fields) {
    fields.Needs<Image>();
    fields.Optional("loadingIndicator", loadingIndicator_);
}

void GUIUrlImage::LoadImage(const std::string& url) {
    if (!IsActiveAndEnabled() || url.empty() || url == requestedUrl_) return;
    requestedUrl_ = url;
    // Ends an earlier download, whose picture could otherwise arrive late and replace the newer
    // one.
    StopAllRoutines();
    // The routine outlives this call, so Download takes its own copy of the address.
    StartRoutine(Download(url));
}

// The address shown is forgotten as soon as its picture is taken away: a load that then fails would otherwise leave an
// empty image that the same address could never fill again.
Routine GUIUrlImage::Download(std::string url) {
    loadedImageUrl_.clear();
    Get<Image>()->SetOverrideSprite({});
    if (loadingIndicator_) loadingIndicator_->SetActive(true);

    Sprite picture;
    co_await ResourceCache::LoadResourceTextureFromCacheOrUrl(url, &picture);
    if (loadingIndicator_) loadingIndicator_->SetActive(false);
    Get<Image>()->SetOverrideSprite(picture);
    // After a success both hold the address, and asking for it again does nothing. After a failure
    // both are empty, and the same address can be tried again.
    requestedUrl_ = loadedImageUrl_ = picture ? url : "";
}

}  // namespace fizzwick
