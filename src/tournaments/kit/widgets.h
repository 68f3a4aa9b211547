#pragma once

// Small widgets that the tournament screens share.

#include <array>
#include <string>
#include <vector>

#include "base/clock.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {

class CanvasGroup;
class Label;

/// Writes the time that is left into a label, once a second.
class GUITimer : public Component {
public:
    /// "{0}" in the text stands for the time.
    void StartCountdown(Composer countdownMergeText, UtcTime target, Ref<Label> label);
    void StopCountdown() { CountdownTextTarget = nullptr; }

    Ref<Label> CountdownTextTarget;
    Duration Countdown{};

private:
    void OnEnable() override { StartRoutine(Run()); }
    Routine Run();
    void ProcessCountdown();

    UtcTime countdownTimeTarget_{};
    Composer countdownMergeText_;
};

/// All labels are of one kind here.
using GUITimerTMP = GUITimer;

/// A block that looks different before, during and after its time.
class GUIProgressHandlerComponent : public Component {
public:
    virtual void OnPreProgress() = 0;
    virtual void OnInProgress() = 0;
    virtual void OnPostProgress() = 0;
};

class GUITimelineProgressHandler : public GUIProgressHandlerComponent {
public:
    void Describe(Fields& fields) override;
    void OnPreProgress() override { Show(Pre); }
    void OnInProgress() override { Show(In); }
    void OnPostProgress() override { Show(Post); }

private:
    enum Stage { Pre, In, Post };

    void Show(Stage stage);

    Ref<Label> title_;
    Ref<Label> status_;
    float normalFontSize_ = 22;
    float postProgressFontSize_ = 18;
    std::vector<Ref<CanvasGroup>> timelineCanvasGroups_;
    float postProgressAlpha_ = 0.75f;
    std::array<std::vector<Ref<Node>>, 3> activateOn_;
};

/// Shows one of its phrases, which are terms, each time it is enabled.
class GUILoadingText : public Component {
public:
    GUILoadingText();
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    std::vector<std::string> loadingPhrases_;
};

/// A line that is there only while it has something to say.
class GUINoticeController : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Show(std::string text);

private:
    Ref<Label> text_;
};

class GUIWarningController : public GUINoticeController {
public:
    void ShowWarning(std::string text) { Show(std::move(text)); }
    void HideWarning() { SetActive(false); }
};

class GUIErrorController : public GUINoticeController {
public:
    void ShowError(std::string text) { Show(std::move(text)); }
    void HideError() { SetActive(false); }
};

/// An image that shows a picture from the web, or with "game:" before its name one of the game's own sprites. Its own
/// sprite stands in until then, and when the picture cannot be had.
class GUIUrlImage : public Component {
public:
    void Describe(Fields& fields) override;

    /// Nothing while it is switched off. The newest request wins.
    void LoadImage(const std::string& url);

private:
    Routine Download(std::string url);
    void OnDisable() override { requestedUrl_ = loadedImageUrl_; }

    Ref<Node> loadingIndicator_;
    std::string requestedUrl_;
    std::string loadedImageUrl_;
};

}  // namespace fizzwick
