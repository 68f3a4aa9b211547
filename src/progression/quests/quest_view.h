#pragma once

// What the quest card and the quest list share.

#include <string>
#include <vector>

#include "engine/scene.h"
#include "framework/layers/view.h"
#include "services/protocol/backend/progression_records.h"

namespace fizzwick {

class Image;
class Label;

/// Both translate a term and fill in the target. What is no term is shown as the server sent it.
std::string QuestTitle(const services::Quest& quest);
std::string QuestDescription(const services::Quest& quest);

/// The furthest first, and equals in the order in which they came.
std::vector<services::Quest> ByProgress(std::vector<services::Quest> quests);

/// The view of the layer Quests. It counts down to the daily refill of the empty slots, and remembers in two
/// preferences whether that refill is overdue.
class QuestView : public View {
public:
    static Ref<QuestView> Shared();

    void Describe(Fields& fields) override;
    void onShow() override { onShown_.Raise(); }

    void StartCountdown();

    /// After each answer that lists the quests.
    void SetTimerStatus(bool slotsAreFull);

    /// The refill is due, and no answer has shown it yet.
    static bool AreQuestsUpdating();

    double TotalSecondsUntilUpdate = 0;

private:
    void Update() override;

    Event<> onShown_;
    bool timerIsRunning_ = false;
};

inline namespace QuestSystem {

/// Shows the QuestView's countdown in hours and minutes, and as a clock face.
class QuestTimerComponent : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Ref<Image> fillImageIcon_;
    Ref<Label> timerText_;
};

}  // namespace QuestSystem

/// The same as a row of the list.
class QuestListTimer : public QuestTimerComponent {};

}  // namespace fizzwick
