#pragma once

#include <string>

#include "framework/effects/icon_collection_manager.h"

namespace fizzwick {

class Image;
class Label;
class Sprite;

using IconKind = IconCollectionManager::IconKind;

/// The double form of XP and SP while the player has such a boost.
IconKind Boosted(IconKind kind);

/// One line of a match's rewards.
class XPBonus : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const std::string& title, int counter, const Sprite& icon, IconKind kind);

    /// One icon for each `worth` of the counter.
    void FlyIcons(Widget& target, int worth) const;
    /// To the main menu's counter of its kind, if that has one.
    void FlyIconsToMenu() const;

private:
    Ref<Label> titleText_;
    Ref<Label> counterText_;
    Ref<Image> iconImage_;
    IconKind iconKind_{};
    int counter_ = 0;
};

}  // namespace fizzwick
