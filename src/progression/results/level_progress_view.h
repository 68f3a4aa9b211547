#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"
#include "framework/layers/view.h"
#include "services/protocol/backend/progression_records.h"

namespace fizzwick {

class AudioSource;
class Button;
class Label;
class ProgressBar;
class RewardedAdsButton;
class Widget;
class XPBonus;

namespace Simulation {
struct EventRoundFinished;
}

/// Reports each online match once, when it ends or when this screen opens, and shows what it earned. The report is in
/// level_progress_view_report.cpp.
///
/// The backend's progress is read only at start-up, so this view keeps the player's copy in step with it: whatever XP
/// was granted goes into it, on the bar or else unseen.
class LevelProgressView : public View {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnGameStarted();
    void OnPlayerDied(int rank, int killCount);
    void OnRoundFinished(const Simulation::EventRoundFinished& e);
    void StartReport();
    Routine Report(services::MatchResult report, bool ranked, std::optional<Bytes> replay);
    services::ProcessedMatchResult LocalFigures() const;

    Routine Display(bool reportedEarlier);
    Routine ShowBonuses(services::ProcessedMatchResult result);
    Routine UpdateProgressBarFillAmount();
    Routine HandleLevelUp();
    void ShowProgress() const;
    void RaiseLevel();
    void SettleXp();
    void OnDoubleXpWatched();
    Routine ShowDoubleXp();
    void UnlockButtons(bool doubleXp) const;
    void LockButtons() const;
    void OnOkButtonClicked();

    Ref<ProgressBar> progressBar_;
    Ref<Label> levelText_;
    Ref<Label> xpText_;
    Ref<Button> okButton_;
    Ref<Node> bonusParent_;
    Ref<XPBonus> bonusPrefab_;
    Ref<Node> rewardEffect_;
    Ref<Widget> iconCollectorXPTarget_;
    Ref<RewardedAdsButton> doubleXpButton_;
    Ref<Widget> doubleXpIconOrigin_;

    int killCount_ = 0;
    int drawCount_ = 0;
    /// 1 for the winner. Below 1 while there is no place: -10 at first, and -1 later.
    int rank_ = -10;
    int xpEarned_ = 0;
    /// The match's end was seen, and its report was started then.
    bool alreadyReceivedXP_ = false;
    RoutineHandle report_;
    bool reportFailed_ = false;
    /// None when the backend answered with nothing.
    std::optional<services::ProcessedMatchResult> processedMatchResult_;
    /// Granted, but not yet in the player's progress.
    int pendingXp_ = 0;
    bool gotLootBox_ = false;
    RoutineHandle display_;
    Ref<AudioSource> barSound_;
};

}  // namespace fizzwick
