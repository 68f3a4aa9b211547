/*
 * Runs the emoji wheel. OnCreate() shares the circle out among the elements, Init() opens the
 * wheel and fills it from the loadout, and Update() turns the stick's direction into an index,
 * highlights that element and submits its button when the stick is let go. That ends in the
 * element's OnClicked(), as a click does, which sends the emoji through EmojiManager and closes
 * the wheel. Angles run clockwise from the top, in degrees.
 */
#include "multiplayer/social/emojis/radial_menu.h"

#include <algorithm>
#include <cmath>

#include "backend/play_fab_manager.h"
#include "base/log.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/collections/sprite_collection_database.h"
#include "framework/input/player_action_manager.h"
#include "framework/records/emoji_message.h"
#include "framework/session/match_game.h"
#include "multiplayer/social/emojis/emoji_manager.h"

namespace fizzwick {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// fmod keeps the sign of its argument, so a negative remainder is moved up by a full turn: -30
// gives 330, and 400 gives 40.
float Wrapped(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

/// A node of the screen turned clockwise.
void Turn(Node& node, float degrees) {
    node.SetLocalRotation(FromEuler({0, 0, degrees}));
}

const InputActions* FirstActions() {
    const PlayerActionManager& input = *PlayerActionManager::Instance();
    return input.PlayerActions.empty() ? nullptr : input.PlayerActions[0].get();
}

}  // namespace

// Elements.

void Kessa_RadialMenuElement::Describe(Fields& fields) {
    fields.Required("parentRM", parentRM);
    fields.Required("button", button);
    fields.Required("icon", icon);
    fields.Optional("radius", radius_);
}

void Kessa_RadialMenuElement::OnCreate() {
    if (!Get<Widget>()) {
        LogError(
            "Radial Menu: Rect Transform for radial element {} could not be found. Please ensure this is an object "
            "parented to a canvas.",
            GetNode().Name());
    }
    if (!button) return LogError("Radial Menu: No button attached to {}!", GetNode().Name());
    Listen(button->onClick, &Kessa_RadialMenuElement::OnClicked);
}

void Kessa_RadialMenuElement::OnStart() {
    // Placed round the centre instead of turned about it, so that the emoji stays upright.
    const float radians = angleOffset / kDegreesPerRadian;
    // Relies on angleOffset, which the wheel's OnCreate() sets. With a radius of 120, an angle of
    // 0 gives (0, -120) and one of 90 gives (120, 0).
    if (const Ref<Widget> widget = Get<Widget>())
        widget->offset = Vec2(std::sin(radians), -std::cos(radians)) * radius_;
}

void Kessa_RadialMenuElement::SetEmoji(Emojis emoji) {
    emoji_ = emoji;
    icon->SetSprite(SpriteCollectionDatabase::Instance()->GetEmojiSprite(emoji));
}

void Kessa_RadialMenuElement::OnClicked() {
    int playerRef = -1;
    if (const MatchGame* game = RunningGame()) {
        // A spectator has no robot to show it over.
        if (game->LocalPlayers().empty()) return;
        // With several local players the emoji goes to the first one's robot. Outside a match
        // playerRef stays -1, which SendEmoji() takes as the podium in the menus.
        playerRef = game->LocalPlayers().front().Index();
    }
    EmojiManager::Instance()->SendEmoji(emoji_, playerRef);
    parentRM->GetNode().SetActive(false);
}

// The wheel.

void Kessa_RadialMenu::Describe(Fields& fields) {
    fields.Optional("useGamepad", useGamepad);
    fields.Optional("useLazySelection", useLazySelection);
    fields.Optional("useSelectionFollower", useSelectionFollower);
    fields.Optional("selectionFollowerContainer", selectionFollowerContainer_);
    fields.Optional("textLabel", textLabel_);
    fields.Required("elements", elements);
    fields.Optional("globalOffset", globalOffset);
    fields.Optional("selectJoystickThreshold", selectJoystickThreshold);
}

void Kessa_RadialMenu::OnCreate() {
    const std::string& name = GetNode().Name();
    if (!Get<Widget>()) {
        LogError(
            "Radial Menu: Rect Transform for radial menu {} could not be found. Please ensure this is an object "
            "parented to a canvas.",
            name);
    }
    if (useSelectionFollower && !selectionFollowerContainer_) {
        LogError(
            "Radial Menu: Selection follower container is unassigned on {}, which has the selection follower "
            "enabled.",
            name);
    }
    elementCount_ = static_cast<int>(elements.size());
    // angleOffset_ stays 0 for an empty wheel, and Update() tests for that before it divides by
    // it.
    if (elementCount_ == 0) return;
    angleOffset_ = 360.0f / static_cast<float>(elementCount_);
    for (int i = 0; i < elementCount_; ++i) {
        Kessa_RadialMenuElement* element = elements[i].Get();
        // A null element keeps its share of the circle, so the others stand where they would with
        // it.
        if (!element) {
            LogError("Radial Menu: element {} in the radial menu {} is null!", i, name);
            continue;
        }
        element->assignedIndex = i;
        // With 8 elements and no global offset each gets 45 degrees: element 2 stands at 90 and
        // spans 67.5 to 112.5.
        element->angleOffset = angleOffset_ * static_cast<float>(i) + globalOffset;
        element->angleMin = element->angleOffset - angleOffset_ / 2;
        element->angleMax = element->angleOffset + angleOffset_ / 2;
    }
}

void Kessa_RadialMenu::OnStart() {
    if (useGamepad && useSelectionFollower && selectionFollowerContainer_)
        Turn(*selectionFollowerContainer_, globalOffset);
}

void Kessa_RadialMenu::Init() {
    const Ref<Node> parent = GetNode().Parent();
    // The wheel's own node is inactive while closed, so the parent tells whether its screen is
    // shown.
    if (!useGamepad || !parent || !parent->ActiveInHierarchy()) return;
    if (!GetNode().ActiveSelf()) {
        // Not under a dialog or the pause menu, whose focus it would take.
        if (IsCovered()) return;
        // It is called for as long as the trigger is held: the stick may point meanwhile.
        for (const Ref<Kessa_RadialMenuElement>& element : elements) {
            // SelectButton() returns early for an active element, so a flag left from the last
            // opening would keep it from being selected and named.
            if (element) element->active = false;
        }
        previousActiveIndex_ = -1;
        // A strength left from the last opening would look like a stick just let go and send an
        // emoji at once.
        lastJoystickValue_ = 0;
        if (textLabel_) textLabel_->SetText({});
        GetNode().SetActive(true);
        EventSystem::Current().Select(GetNode());
    }
    // Done on each call, not just on opening, so a loadout that changes during the hold shows up.
    const std::vector<Emojis>& emojis = PlayFabManager::Instance()->EmojiLoadout.EmojiRadialMenu;
    // A loadout and a wheel of different lengths fill what both have.
    for (size_t i = 0; i < emojis.size() && i < elements.size(); ++i) {
        if (elements[i]) elements[i]->SetEmoji(emojis[i]);
    }
}

bool Kessa_RadialMenu::IsCovered() const {
    const Ref<Canvas> canvas = Get<Canvas>();
    const Ref<Widget> area = GetNode().Parent()->Get<Widget>();
    if (!canvas || !canvas->order || !area) return false;
    const Vec2 centre = area->ScreenRect().Center();
    return std::ranges::any_of(Ui::Current().Shown(), [&](const ShownWidget& shown) {
        // Only a strictly higher order counts, so widgets of the wheel's own layer never cover it.
        // The parent's centre stands in for the wheel, which is not shown yet.
        return shown.order > *canvas->order && shown.solid && shown.Contains(centre);
    });
}

void Kessa_RadialMenu::Update() {
    const InputActions* actions = FirstActions();
    if (!actions) return;
    const Vec2 stick = actions->Rotate.Value();
    // The larger axis counts, not the length: a stick at (0.4, 0.4) has a strength of 0.4 and
    // stays below a threshold of 0.5.
    const float strength = std::max(std::abs(stick.x), std::abs(stick.y));
    const float stickAngle = std::atan2(stick.y, stick.x) * kDegreesPerRadian;
    const bool pointing = strength > selectJoystickThreshold;

    // atan2 runs counterclockwise from the right; 90 minus it runs clockwise from the top. Half a
    // share is added so that the division below cuts midway between elements: with 8 and no
    // offset, a stick to the right gives 90 + 22.5 = 112.5, and 112.5 / 45 truncates to 2. The
    // angle is kept while the stick rests, so letting go still finds the last element pointed at.
    if (pointing) currentAngle_ = Wrapped(90 - stickAngle - globalOffset + angleOffset_ / 2);
    if (angleOffset_ != 0 && useLazySelection) {
        index_ = static_cast<int>(currentAngle_ / angleOffset_);
        // Rounding can bring the angle to a full 360, whose index is one past the last element.
        if (index_ >= 0 && index_ < elementCount_ && elements[index_]) {
            if (pointing) SelectButton(index_);
            // True for the one frame in which the stick falls back, say from 0.9 to 0.1; the next
            // frame compares with 0.1.
            const bool letGo = lastJoystickValue_ >= selectJoystickThreshold && !pointing;
            if (letGo)
                EventSystem::Current().Send(Ref<Node>(&elements[index_]->button->GetNode()), &SubmitHandler::OnSubmit);
        }
    }
    // Stored after the test above, which needs the strength of the frame before.
    lastJoystickValue_ = strength;
    // The follower turns with the stick itself instead of snapping to an element, and globalOffset
    // is not taken off because this is an angle on the screen.
    if (useSelectionFollower && selectionFollowerContainer_ && pointing)
        Turn(*selectionFollowerContainer_, 90 - stickAngle);
}

// The caller makes sure that the index is in range and the element not null, as Update() does.
void Kessa_RadialMenu::SelectButton(int i) {
    Kessa_RadialMenuElement& element = *elements[i];
    // Update() calls this in each frame of pointing; an element already highlighted is not
    // selected again.
    if (element.active) {
        previousActiveIndex_ = i;
        return;
    }
    EventSystem::Current().Select(element.button);
    element.active = true;
    if (textLabel_) textLabel_->SetText(EmojiLabel(element.GetEmoji()));
    // The index is -1 right after opening, when there is no earlier highlight to clear. Otherwise
    // the old element's flag must go, or it could not be selected on the way back.
    if (previousActiveIndex_ >= 0 && previousActiveIndex_ != i && previousActiveIndex_ < elementCount_ &&
        elements[previousActiveIndex_]) {
        elements[previousActiveIndex_]->active = false;
    }
    previousActiveIndex_ = i;
}

}  // namespace fizzwick
