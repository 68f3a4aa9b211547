#pragma once

// The three quests on the main menu.

#include "framework/core/singleton.h"
#include "services/protocol/backend/progression_records.h"

namespace fizzwick {

class Button;
class Image;
class Label;
class ProgressBar;

inline namespace QuestSystem {
class QuestTimerComponent;
}

class QuestComponent : public Component {
public:
    void Describe(Fields& fields) override;

    const services::Quest& GetQuest() const { return quest_; }
    void SetQuest(services::Quest quest);

    Ref<Button> redeemButton;
    /// Optional.
    Ref<Button> rerollButton;

private:
    void OnStart() override;
    void ShowTexts();

    services::Quest quest_;
    Ref<Label> titleText_;
    Ref<Label> descriptionText_;
    Ref<Label> rewardAmountText_;
    Ref<ProgressBar> fillImageProgressBar_;
    Ref<Image> fillImageIcon_;
    Ref<Image> imageGlow_;
};

/// Its children are the quests that are furthest along, and a countdown while there are fewer than three.
class QuestHandlerComponent : public SceneSingleton<QuestHandlerComponent> {
public:
    void Describe(Fields& fields) override;

    void DisplayQuestList();
    void RedeemQuest(QuestComponent& button);
    void RerollQuest(QuestComponent& button) const;
    static void UpdateQuestInventory();

private:
    void OnCreate() override;
    void Build(const services::QuestListContainer& container);
    void SelectAnotherQuestButton(const QuestComponent& button) const;

    Ref<QuestComponent> buttonPrefab_;
    Ref<QuestTimerComponent> timerPrefab_;
    int rerollsLeft_ = 0;
};

}  // namespace fizzwick
