#pragma once

#include <string_view>

#include "framework/layers/view.h"

namespace fizzwick {

class Label;
class RewardedAdsButton;

/// For each kind of boost, the time that it still runs or the ad that earns one. It also takes boosts out of the
/// inventory as they expire, so it sits on a node that is always active.
class BoostsComponent : public Component {
public:
    void Describe(Fields& fields) override;

private:
    struct BoostIds {
        std::string_view bought;
        /// Its cooldown is an item too: this id and "_Ad_Timer".
        std::string_view fromAd;
    };

    struct BoostPanel {
        void Describe(Fields& fields);
        void Show(const BoostIds& ids) const;

        Ref<RewardedAdsButton> watchAdToGetButton;
        /// Shown while the boost runs.
        Ref<Node> comeBackInLayer;
        Ref<Label> timerText;
        Ref<Node> info;
        /// Optional: says how long an ad's boost lasts.
        Ref<Node> adMinuteText;
    };

    void OnEnable() override;
    void Update() override;
    void UpdateView();
    void NoteXpMultiplier(int multiplier);
    static void ValidateXPBoost();
    static void ValidateSPBoost();

    Ref<Node> boostsLayer_;
    BoostPanel xpBoost_;
    BoostPanel spBoost_;
    /// 0 until it is first known, which is no news.
    int currentXpBoostMultiplier_ = 0;
};

/// A short notice that matches now earn more XP.
class DoubleXpOwnedView : public View {
public:
    void onShow() override;
};

}  // namespace fizzwick
