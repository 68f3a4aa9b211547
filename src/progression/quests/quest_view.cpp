/*
 * Turns quest terms into text and runs the countdown to the next refill. Each list of quests from
 * the server reaches SetTimerStatus, which stops the clock when the slots are full and otherwise
 * starts it. QuestView::Update then counts down and marks the refill as overdue in the
 * preferences, where QuestTimerComponent reads it to swap the clock for the updating text.
 */
#include "progression/quests/quest_view.h"

#include "base/sorting.h"
#include "engine/host.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/util/epoch.h"

namespace fizzwick {
namespace {

constexpr std::string_view kUpdatingKey = "QuestsAreUpdating";
constexpr std::string_view kLastFullKey = "QuestSlotsLastFullAt";

std::string QuestText(const std::string& text, const services::Quest& quest) {
    if (!Localization::Current().HasTerm(text)) return text;
    return ReplaceAll(Translate(text), "{NUMBER}", std::to_string(quest.targetValue));
}

bool WereLastFullBeforeTheRefill() {
    const Preferences& preferences = Preferences::Current();
    const int refill = Epoch::DateTimeToEpochInSeconds(Epoch::DateTimeOfLastQuestUpdate());
    return preferences.Has(kLastFullKey) && preferences.GetFloat(kLastFullKey) < static_cast<float>(refill);
}

}  // namespace

std::string QuestTitle(const services::Quest& quest) {
    return QuestText(quest.name, quest);
}

std::string QuestDescription(const services::Quest& quest) {
    return QuestText(quest.description, quest);
}

// The negated key sorts downwards: progress 0.2, 1 and 0.5 become -0.2, -1 and -0.5, so the result
// is 1, 0.5, 0.2.
std::vector<services::Quest> ByProgress(std::vector<services::Quest> quests) {
    StableSortBy(quests, [](const services::Quest& quest) { return -quest.progress; });
    return quests;
}

Ref<QuestView> QuestView::Shared() {
    return GetView<QuestView>(Layer::Quests);
}

void QuestView::Describe(Fields& fields) {
    fields.Optional("onShown", onShown_);
}

void QuestView::StartCountdown() {
    timerIsRunning_ = true;
    TotalSecondsUntilUpdate = std::chrono::duration<double>(Epoch::TimeUntilNextQuestUpdate()).count();
}

void QuestView::SetTimerStatus(bool slotsAreFull) {
    Preferences& preferences = Preferences::Current();
    if (slotsAreFull) {
        timerIsRunning_ = false;
        preferences.SetFloat(kLastFullKey, static_cast<float>(Epoch::Current()));
    } else {
        StartCountdown();
    }
    // Once set, the mark survives further answers with free slots and falls when the slots are
    // full. It is also set when the slots were last full before the latest refill and are not full
    // now. Without a stored time that second test is false.
    preferences.SetInt(kUpdatingKey, !slotsAreFull && (AreQuestsUpdating() || WereLastFullBeforeTheRefill()));
}

bool QuestView::AreQuestsUpdating() {
    return Preferences::Current().GetInt(kUpdatingKey) == 1;
}

void QuestView::Update() {
    if (!timerIsRunning_) return;
    if (TotalSecondsUntilUpdate > 0 && !AreQuestsUpdating()) {
        TotalSecondsUntilUpdate -= Time::RealDelta();
        return;
    }
    // Reached at zero, or at once if the refill was already overdue when the countdown started.
    // Clearing timerIsRunning_ keeps this from being written again in each frame.
    Preferences::Current().SetInt(kUpdatingKey, 1);
    TotalSecondsUntilUpdate = 0;
    timerIsRunning_ = false;
}

void QuestTimerComponent::Describe(Fields& fields) {
    fields.Required("fillImageIcon", fillImageIcon_);
    fields.Required("timerText", timerText_);
}

void QuestTimerComponent::LateUpdate() {
    constexpr double kDay = 86400;
    const double seconds = QuestView::Shared()->TotalSecondsUntilUpdate;
    if (seconds > 0 && !QuestView::AreQuestsUpdating()) {
        const int minutes = static_cast<int>(seconds / 60);
        // With 21600 seconds left this gives 360 minutes, "06:00" and a fill of 0.75. A full day
        // wraps to "00:00" with a fill of 0.
        timerText_->SetText(fmt::format("{:02}:{:02}", minutes / 60 % 24, minutes % 60));
        fillImageIcon_->fill = static_cast<float>(1 - seconds / kDay);
        return;
    }
    LogInfo("Quest: Seconds: {}, PP Value: {}", seconds, Preferences::Current().GetInt(kUpdatingKey));
    timerText_->SetTerm(ScriptTerms::Shared::Updating.key);
    // Switching itself off keeps the log line and the text from being repeated each frame.
    SetEnabled(false);
}

}  // namespace fizzwick
