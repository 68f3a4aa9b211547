#pragma once

#include <string>

#include "engine/math.h"
#include "engine/scene.h"

namespace fizzwick {

class Button;
class Character;
class RemotePlayerSlot;

/// One of the party's three podiums, with its controls. It is free, or shows an invited friend, a member, or a further
/// player at this or a member's device.
struct InviteSlot {
    void Describe(Fields& fields);

    void Init(fizzwick::RemotePlayerSlot& podiumSlot);
    void Reset();

    bool IsFree() const { return playerPlayfabId.empty() && localPlayerId.empty(); }
    bool IsOnlinePlayerAndSet() const { return !playerPlayfabId.empty(); }
    bool IsLocalPlayerAndSet() const { return !localPlayerId.empty(); }

    /// Invited, and not yet there.
    void SetSearching(const std::string& id);
    /// A robot that is already there is left standing.
    void ShowRobot(const Character& look) const;
    /// With the podium's light.
    void SetCheckmarkState(bool enabled) const;
    void SetButtonState(bool enabled) const;
    void EnableCancelButton(bool enabled) const;

    Ref<fizzwick::Button> Button;
    Ref<fizzwick::Button> CancelButton;
    Ref<Node> Checkmark;
    Ref<Node> LoadingImage;
    /// A further local player's abilities, and whether it is ready.
    Ref<Node> AbilityLayer;
    Ref<Node> ReadyLayer;

    std::string playerPlayfabId;
    /// Random, for a further player.
    std::string localPlayerId;
    fizzwick::RemotePlayerSlot* RemotePlayerSlot = nullptr;
};

/// Keeps its widget, which is anchored at its parent's centre, over a place in the world.
class WorldAnchor : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Ref<Node> target_;
    Vec3 worldOffset_{0};
    /// What its left and right edges keep from the screen's, so that a narrow screen's menus do not cover it.
    Vec2 sideMargins_{0};
    /// What its top edge keeps from the top, so that a place far back stays clear of the menu's top row.
    float topMargin_ = 0;
    /// Unless it is zero: what its bottom edge keeps from the bottom.
    float bottomMargin_ = 0;
    /// The point of the widget, in fractions of its size, that lies on the target: its top middle to hang under it.
    Vec2 pointAt_{0.5f};
    /// Unless it is zero: the length of one unit of the world at the target, in its parent's units, below which the
    /// widget shrinks with the target. A robot that stands smaller on a narrower screen keeps its controls close round
    /// it, as on a wider one, instead of spreading them over its neighbours.
    float fullSizeAt_ = 0;
};

}  // namespace fizzwick
