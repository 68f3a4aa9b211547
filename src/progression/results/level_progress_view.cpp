/*
 * Plays the screen after a match as a chain of routines. onShow locks the buttons and starts a
 * report unless one has already been made; Display waits for it, lists the bonuses, runs the XP
 * bar and unlocks the buttons. The bar moves XP from pendingXp_ into the player's progress step by
 * step and raises levels on the way. The player may leave or the screen may hide at any point in
 * this, so onHide stops the routine and credits what is still pending.
 */
#include "progression/results/level_progress_view.h"

#include "backend/integrations/ads/rewarded_ads_button.h"
#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/play_fab_manager.h"
#include "engine/host.h"
#include "framework/collections/sprite_collection_database.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "framework/sound/sound_manager.h"
#include "match/session/match_game.h"
#include "progression/results/match_rewards.h"
#include "progression/results/xp_bonus.h"

namespace fizzwick {
namespace {

namespace Terms = ScriptLocalization::Menu_LevelProgress;

constexpr int kXpPerIcon = 4;
// The pause after each bonus line, and the one before and after the level number changes.
constexpr float kBeat = 0.2f;
// The wait after each step of the bar: 20 steps take 0.6 seconds, level-ups not counted.
constexpr float kBarStepSeconds = 0.03f;

services::PlayerProgress& Progress() {
    return PlayFabManager::Instance()->Progress;
}

const services::XPBalancing& Levels() {
    return PlayFabManager::Instance()->Data.XPBalancing;
}

void GoToMainMenu() {
    ShowLayer(Layer::Main);
    UIManager::Instance()->Switch(GameEnvironment::PlayerMenu);
}

}  // namespace

void LevelProgressView::Describe(Fields& fields) {
    fields.Required("progressBar", progressBar_);
    fields.Required("levelText", levelText_);
    fields.Required("xpText", xpText_);
    fields.Required("okButton", okButton_);
    fields.Required("bonusParent", bonusParent_);
    fields.Required("bonusPrefab", bonusPrefab_);
    fields.Required("rewardEffect", rewardEffect_);
    fields.Required("iconCollectorXPTarget", iconCollectorXPTarget_);
    fields.Required("doubleXpButton", doubleXpButton_);
    fields.Required("doubleXpIconOrigin", doubleXpIconOrigin_);
}

void LevelProgressView::OnCreate() {
    const Host& host = Host::Current();
    // This decides only whether the button is there at all. Whether it can be pressed is up to
    // LockButtons and UnlockButtons.
    doubleXpButton_->SetActive(host.IsMobile() || (host.IsEditor() && host.GetPlatform() == Platform::Windows));
}

void LevelProgressView::OnEnable() {
    Listen(Events::Instance()->OnMatchGameStarted, &LevelProgressView::OnGameStarted);
    Listen(Events::Instance()->OnPlayerDied, &LevelProgressView::OnPlayerDied);
    Listen(SimulationEvent<Simulation::EventRoundFinished>(), &LevelProgressView::OnRoundFinished);
    // The progress has just been read, with everything in it.
    Listen(PlayFabManager::Instance()->OnPlayerInitialized, [this] { pendingXp_ = 0; });
    Listen(okButton_->onClick, &LevelProgressView::OnOkButtonClicked);
    Listen(doubleXpButton_->OnFinishWatching, &LevelProgressView::OnDoubleXpWatched);
}

void LevelProgressView::onShow() {
    rewardEffect_->SetActive(false);
    bonusParent_->DestroyChildren();
    // Both stay locked until Display is through, or until it leaves the screen by itself after a
    // failed report.
    LockButtons();
    ShowProgress();
    // A report that failed in the background is tried again while the player looks on.
    const bool reportedEarlier = alreadyReceivedXP_ && !reportFailed_;
    reportedEarlier ? LogInfo("Showing with already calculated xp") : StartReport();
    display_ = StartRoutine(Display(reportedEarlier));
}

void LevelProgressView::onHide() {
    display_.Stop();
    SoundManager::Stop(barSound_);
    // Comes after the routine has stopped, so that the bar cannot move the same XP as well.
    SettleXp();
    if (IsShown(Layer::Main)) {
        // Has to come before DestroyChildren, which removes the bonuses that the icons belong to.
        for (const Ref<XPBonus>& bonus : bonusParent_->FindAllInChildren<XPBonus>()) bonus->FlyIconsToMenu();
    }
    bonusParent_->DestroyChildren();
    // Unless the end of another match sets this again, the next showing starts a report of its
    // own.
    alreadyReceivedXP_ = false;
    LogInfo("GetSeasonData in LevelProgressView");
    PlayFabManager::Instance()->GetSeasonData();
}

Routine LevelProgressView::Display(bool reportedEarlier) {
    EventSystem::Current().ClearSelection();
    co_await report_.Finished();
    // Only a report started by this showing leads to the error box. If one from the match's end
    // was still running when the screen opened and fails now, the figures are shown all the same.
    if (reportFailed_ && !reportedEarlier) {
        HideLayer(Layer::LevelProgress);
        GoToMainMenu();
        InfoBoxManager::Instance()->ShowGeneric(ScriptLocalization::Shared::ErrorText,
                                                ScriptLocalization::InfoBox::LostConnectionToServer);
        co_return;
    }

    co_await Seconds(0.1f);
    co_await ShowBonuses(processedMatchResult_ ? *processedMatchResult_ : LocalFigures());
    co_await UpdateProgressBarFillAmount();
    killCount_ = drawCount_ = 0;
    rank_ = -1;
    // An ad is offered only for XP that it can double.
    UnlockButtons(xpEarned_ > 0 && !IsAtMaxLevel(Progress(), Levels()));
}

// The result is taken by value: the routine keeps its copy across the waits, even if the stored
// result changes meanwhile.
Routine LevelProgressView::ShowBonuses(services::ProcessedMatchResult result) {
    struct Line {
        bool shown;
        ScriptTerm title;
        int counter;
        Sprite icon;
        IconKind kind;
    };
    // At the maximum level the two XP lines are left out, while the others can still appear.
    const bool earnsXp = !IsAtMaxLevel(Progress(), Levels());
    // Ranking points get their line in every ranked match, even when they are zero or negative.
    // The other lines need a figure above zero.
    const bool ranked = Events::Instance()->GetGameplayStatus() == GameplayStatus::Ranked;
    const Sprite xp = SpriteCollectionHelper::GetCorrectXpIconSprite();
    const Line lines[] = {
        {result.SPBonus > 0, Terms::SPBonusText, result.SPBonus, SpriteCollectionHelper::GetCorrectSeasonStarSprite(),
         IconKind::SP},
        {earnsXp && result.PositionBonus > 0, Terms::RankBonusText, result.PositionBonus, xp, IconKind::XP},
        {earnsXp && result.KillBonus > 0, Terms::KillBonusText, result.KillBonus, xp, IconKind::XP},
        {ranked, Terms::RankingPointsText, result.RankingPoints,
         SpriteCollectionDatabase::Instance()->GetRpIconSprite(), IconKind::RP},
    };
    for (const Line& line : lines) {
        // A line that is skipped costs no beat, so the shown ones follow each other evenly, in the
        // order of the array.
        if (!line.shown) continue;
        const Ref<XPBonus> bonus = Instantiate(bonusPrefab_, *bonusParent_);
        bonus->Show(line.title(), line.counter, line.icon, line.kind);
        if (line.kind == IconKind::XP) bonus->FlyIcons(*iconCollectorXPTarget_, kXpPerIcon);
        co_await Seconds(kBeat);
    }
}

Routine LevelProgressView::UpdateProgressBarFillAmount() {
    // Fixed once from the whole amount, so the bar does not slow down as the rest shrinks. At a
    // speed of 3, 10 XP go in steps of 3, 3, 3 and 1.
    const int speed = XpBarSpeed(pendingXp_);
    // The same condition as the loop's, so the sound plays only if the bar will move.
    if (pendingXp_ > 0 && !IsAtMaxLevel(Progress(), Levels())) barSound_ = SoundManager::Instance()->Play("UI_XPBar");
    while (pendingXp_ > 0 && !IsAtMaxLevel(Progress(), Levels())) {
        // The last step adds only what is left, so that the bar ends on the XP that was granted.
        const int step = std::min(speed, pendingXp_);
        // The XP leaves the pending amount and enters the progress with no wait in between.
        // Wherever the routine is stopped, the two still add up, and SettleXp can finish the job.
        pendingXp_ -= step;
        Progress().TotalXP += step;
        ShowProgress();
        while (IsLevelUpDue(Progress(), Levels())) co_await HandleLevelUp();
        co_await Seconds(kBarStepSeconds);
    }
    // Whatever is left once the maximum level is reached is dropped.
    pendingXp_ = 0;
    SoundManager::Stop(barSound_);
}

Routine LevelProgressView::HandleLevelUp() {
    // Off and on again, so that the effect restarts at a second level-up, when it is still active
    // from the first.
    rewardEffect_->SetActive(false);
    rewardEffect_->SetActive(true);
    co_await Seconds(kBeat);
    RaiseLevel();
    // The number changes in the middle of the effect; the bar and the next threshold follow a beat
    // later.
    levelText_->SetText(fmt::format("{:02}", Progress().CurrentLevel));
    co_await Seconds(kBeat);
    ShowProgress();
}

void LevelProgressView::RaiseLevel() {
    LevelUp(Progress(), Levels());
    // Reaching the maximum level brings no loot box, so OK then skips the loot view.
    gotLootBox_ = !IsAtMaxLevel(Progress(), Levels());
    AnalyticsEventManager::Instance()->SendEvent(LevelUpEvent(Progress().CurrentLevel));
    Events::Instance()->FireOnHadLevelUp();
}

void LevelProgressView::SettleXp() {
    // Even with nothing pending the loop below matters: a routine stopped in HandleLevelUp before
    // RaiseLevel leaves a level-up due, which is made up for here without effects.
    const int xp = std::exchange(pendingXp_, 0);
    if (IsAtMaxLevel(Progress(), Levels())) return;
    Progress().TotalXP += xp;
    while (IsLevelUpDue(Progress(), Levels())) RaiseLevel();
}

void LevelProgressView::ShowProgress() const {
    const services::PlayerProgress& progress = Progress();
    const bool top = IsAtMaxLevel(progress, Levels());
    levelText_->SetText(fmt::format("{:02}", progress.CurrentLevel));
    xpText_->Compose([top, xp = progress.NextLevelXP] {
        return top ? ScriptLocalization::Shared::MaxLevelText()
                   : fmt::format("{} {}", xp, ScriptLocalization::Shared::XPText());
    });
    // With 30 of 120 XP the bar stands at 0.25. At the maximum level, or when no threshold is set,
    // it is empty, which also avoids dividing by zero.
    const bool fills = !top && progress.NextLevelXP > 0;
    progressBar_->value = fills ? static_cast<float>(progress.TotalXP) / static_cast<float>(progress.NextLevelXP) : 0;
}

void LevelProgressView::OnDoubleXpWatched() {
    // Until the answer comes, the player can neither leave by OK nor ask for the same XP twice.
    LockButtons();
    const auto answered = [this](bool granted) {
        if (!granted) {
            ToastNotificationsManager::Instance()->ShowWarning(ScriptLocalization::ToastNotifications::GenericError);
            // Nothing was granted, so the ad may be tried again.
            return UnlockButtons(true);
        }
        // Booked as pending before the animation starts, so that hiding the screen halfway still
        // credits it.
        pendingXp_ += xpEarned_;
        display_ = StartRoutine(ShowDoubleXp());
    };
    PlayFabManager::Instance()->RequestRewardedAdXp(xpEarned_, {this, answered});
}

Routine LevelProgressView::ShowDoubleXp() {
    // The icons are only for show: 30 XP send 30 / 4 = 7 of them, and less than 4 XP send none,
    // while the bar still adds the full amount.
    IconCollectionManager::Instance()->CollectIcons(*doubleXpIconOrigin_, *iconCollectorXPTarget_,
                                                    Boosted(IconKind::XP), xpEarned_ / kXpPerIcon);
    co_await UpdateProgressBarFillAmount();
    // The ad button stays locked after a grant, so the XP of a match is doubled only once.
    UnlockButtons(false);
}

void LevelProgressView::LockButtons() const {
    okButton_->SetInteractable(false);
    doubleXpButton_->GetButton()->SetInteractable(false);
}

void LevelProgressView::UnlockButtons(bool doubleXp) const {
    okButton_->SetInteractable(true);
    doubleXpButton_->GetButton()->SetInteractable(doubleXp);
    Focus(okButton_);
}

void LevelProgressView::OnOkButtonClicked() {
    // A second click would otherwise switch the screens again.
    LockButtons();
    UIManager& ui = *UIManager::Instance();
    // A new tier takes precedence over a loot box, and with neither the way leads to the main
    // menu.
    if (processedMatchResult_ && processedMatchResult_->DidRankUp) {
        LogInfo("Did rank up");
        ShowLayer(Layer::NewRank);
        ui.Switch(GameEnvironment::FinalRank);
    } else if (std::exchange(gotLootBox_, false)) {
        ShowLayer(Layer::LootView);
        HideLayer(Layer::Main);
        ui.Switch(GameEnvironment::LootBox);
    } else {
        GoToMainMenu();
    }
    // Last, so that the menu is there for the icons that fly to it.
    HideLayer(Layer::LevelProgress);
}

}  // namespace fizzwick
