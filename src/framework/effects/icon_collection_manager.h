#pragma once

#include <deque>
#include <vector>

#include "engine/animation.h"
#include "framework/core/singleton.h"

namespace fizzwick {

class IconCollectionComponent;
class Widget;

/// Sends a burst of small icons from where a reward was collected to the counter that receives it.
class IconCollectionManager : public SceneSingleton<IconCollectionManager> {
public:
    enum class IconKind { Coins, XP, SP, DoubleXP, DoubleSP, RP };

    struct IconInfo {
        void Describe(Fields& fields);

        IconKind Kind{};
        int IconAmount = 0;
        Ref<Node> IconTemplate;
        /// Those that are not flying.
        std::deque<Ref<Node>> IconQueue;
    };

    void Describe(Fields& fields) override;

    /// One icon for each of `amount`, up to 20, and as far as there are any left.
    void CollectIcons(Widget& origin, Widget& target, IconKind iconKind, int amount);

    /// Null without one.
    IconInfo* GetIconInfo(IconKind kind);

    /// The landing effects that no icon is on its way to.
    std::deque<Ref<Node>> targetFxQueue;

    Ref<Widget> mainMenuSPTarget;
    Ref<Widget> mainMenuXPTarget;
    Ref<Widget> mainMenuRPTarget;

private:
    void OnCreate() override;
    std::deque<Ref<Node>> MakeCopies(const Ref<Node>& original, int count);

    std::vector<IconInfo> iconAmounts_;
    Ref<IconCollectionComponent> iconCollectionComponent_;
    Ref<Node> targetFx_;
    int targetFxPoolSize_ = 0;
};

/// Runs the flights, in the widget on its node.
class IconCollectionComponent : public Component {
public:
    void Describe(Fields& fields) override;

    void AddIcons(Widget& origin, Widget& target, IconCollectionManager::IconKind kind, int amount);

    /// How many have ever arrived.
    int Icons = 0;

private:
    void Launch(IconCollectionManager::IconInfo& info, Vec3 from, Vec3 to);
    void Land(IconCollectionManager::IconInfo& info, const Ref<Node>& icon, const Ref<Node>& effect);

    float minAnimDuration_ = 0.5f;
    float maxAnimDuration_ = 1;
    Ease easeType_ = Ease::InBack;
    bool activeSpread_ = true;
    float spread_ = 0;
};

/// The middle of `widget`, as a position for the children of `frame`.
Vec3 CentreIn(Widget& frame, Widget& widget);

}  // namespace fizzwick
