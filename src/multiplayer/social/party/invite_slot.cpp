/*
 * Switches the controls and robot of a podium between free, searching and occupied, and keeps
 * widgets over points of the world. Init must come before the slot's other calls that touch the
 * podium, because they use the pointer it stores. The two ids decide whether a slot counts as
 * free, whatever is drawn on it. The anchor shares no state with the slots and works out its place
 * anew on each late update.
 */
#include "multiplayer/social/party/invite_slot.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "multiplayer/lobby/remote_player_slot.h"
#include "progression/robot/character_component.h"
#include "progression/robot/podium.h"

namespace fizzwick {

void InviteSlot::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("CancelButton", CancelButton);
    fields.Required("Checkmark", Checkmark);
    fields.Required("LoadingImage", LoadingImage);
    fields.Required("AbilityLayer", AbilityLayer);
    fields.Required("ReadyLayer", ReadyLayer);
}

void InviteSlot::Init(fizzwick::RemotePlayerSlot& podiumSlot) {
    RemotePlayerSlot = &podiumSlot;
    Reset();
}

void InviteSlot::Reset() {
    playerPlayfabId.clear();
    localPlayerId.clear();
    RemotePlayerSlot->Clear(false);
    EnableCancelButton(false);
    SetButtonState(true);
    SetCheckmarkState(false);
    for (const Ref<Node>& part : {LoadingImage, AbilityLayer, ReadyLayer}) part->SetActive(false);
}

void InviteSlot::SetSearching(const std::string& id) {
    RemotePlayerSlot->ObservedUserID = playerPlayfabId = id;
    RemotePlayerSlot->slot->SetActive(true);
    SetButtonState(false);
    LoadingImage->SetActive(true);
    EnableCancelButton(true);
}

// Sets no id and leaves the cancel button as it was, so a slot that was searching can still be
// cancelled.
void InviteSlot::ShowRobot(const Character& look) const {
    RemotePlayerSlot->slot->SetActive(true);
    RemotePlayerSlot->LoadCharacter(look);
    SetButtonState(false);
    LoadingImage->SetActive(false);
}

void InviteSlot::SetCheckmarkState(bool enabled) const {
    Checkmark->SetActive(enabled);
    RemotePlayerSlot->SetReadyLight(enabled);
}

void InviteSlot::SetButtonState(bool enabled) const {
    Button->SetActive(enabled);
}

void InviteSlot::EnableCancelButton(bool enabled) const {
    CancelButton->SetActive(enabled);
}

void WorldAnchor::Describe(Fields& fields) {
    fields.Required("target", target_);
    fields.Optional("worldOffset", worldOffset_);
    fields.Optional("sideMargins", sideMargins_);
    fields.Optional("topMargin", topMargin_);
    fields.Optional("bottomMargin", bottomMargin_);
    fields.Optional("pointAt", pointAt_);
    fields.Optional("fullSizeAt", fullSizeAt_);
}

void WorldAnchor::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Widget> widget = Get<Widget>();
    Widget* parent = widget->ParentWidget();
    // Without a camera or parent the widget keeps its last place.
    if (!camera || !parent) return;
    const Vec3 point = target_->ToWorld(worldOffset_);
    const auto onParent = [&](Vec3 world) { return parent->FromScreen(Vec2(camera->WorldToScreen(world))); };
    Vec2 at = onParent(point);
    float scale = 1;
    if (fullSizeAt_ > 0) {
        // Projects a point one unit higher to measure the target's size on screen. With
        // fullSizeAt_ 80, a length of 60 gives 0.75, and 120 is capped at 1.
        scale = std::min(1.0f, glm::length(onParent(point + Vec3(0, 1, 0)) - at) / fullSizeAt_);
        if (GetNode().LocalScale() != Vec3(scale, scale, 1)) GetNode().SetLocalScale(Vec3(scale, scale, 1));
    }

    const Vec2 half = widget->Size() * scale / 2.0f;
    // Turns the target's point into the widget's centre. For pointAt_ (0.5, 0) and half (100, 40)
    // the shift is (0, 40), so the widget hangs below.
    at += (1.0f - 2.0f * pointAt_) * half;
    // The left margin wins when both cannot be kept: with width 400, half 150 and margins of 60,
    // the limits are 210 and 190, and 210 is taken.
    at.x = std::max(sideMargins_[0] + half.x, std::min(at.x, parent->Size().x - sideMargins_[1] - half.x));
    if (bottomMargin_ > 0) at.y = std::min(at.y, parent->Size().y - bottomMargin_ - half.y);
    // Comes after the bottom limit, so the top margin wins on a low screen.
    at.y = std::max(at.y, topMargin_ + half.y);
    // The offset counts from the parent's centre: 700 across a width of 1000 becomes 200.
    widget->offset = at - parent->Size() / 2.0f;
}

}  // namespace fizzwick
