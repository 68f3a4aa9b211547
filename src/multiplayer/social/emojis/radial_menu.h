#pragma once

// The emoji wheel: while the pad's emoji trigger is held it opens, the right stick points at one of its emojis, and
// letting the stick go sends that one. A click or a tap on an emoji sends it too.

#include <vector>

#include "engine/scene.h"
#include "framework/records/emojis.h"

namespace fizzwick {

class Button;
class Image;
class Label;
class Kessa_RadialMenu;

/// One emoji of a wheel.
class Kessa_RadialMenuElement : public Component {
public:
    void Describe(Fields& fields) override;

    void SetEmoji(Emojis emoji);
    Emojis GetEmoji() const { return emoji_; }

    Ref<Kessa_RadialMenu> parentRM;
    Ref<Button> button;
    Ref<Image> icon;
    /// Degrees clockwise from the top.
    float angleMin = 0;
    float angleMax = 0;
    float angleOffset = 0;
    /// Highlighted.
    bool active = false;
    int assignedIndex = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnClicked();

    /// How far from the wheel's centre it stands.
    float radius_ = 120;
    Emojis emoji_ = Emojis::None;
};

class Kessa_RadialMenu : public Component {
public:
    void Describe(Fields& fields) override;

    /// Opens the wheel with the player's emojis, unless it is kept from the pad, its screen is not shown or a dialog
    /// lies over it.
    void Init();
    void SelectButton(int i);

    /// Pad play needs both.
    bool useGamepad = true;
    bool useLazySelection = true;
    bool useSelectionFollower = true;
    /// Degrees clockwise by which the first element stands from the top.
    float globalOffset = 0;
    /// How far the stick must be pushed to point.
    float selectJoystickThreshold = 0.5f;

    std::vector<Ref<Kessa_RadialMenuElement>> elements;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    /// A layer above its canvas lies over the middle of where it opens.
    bool IsCovered() const;

    Ref<Node> selectionFollowerContainer_;
    Ref<Label> textLabel_;
    float currentAngle_ = 0;
    int index_ = 0;
    int elementCount_ = 0;
    float angleOffset_ = 0;
    int previousActiveIndex_ = -1;
    float lastJoystickValue_ = 0;
};

}  // namespace fizzwick
