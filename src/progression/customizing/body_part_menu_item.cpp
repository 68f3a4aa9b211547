/*
 * Fills one entry of the customizing list, which shows either a part's icon or a colour swatch,
 * together with its name and its locked and equipped marks. Init comes first, since the list finds
 * the entry to mark by the id that it stores.
 */
#include "progression/customizing/body_part_menu_item.h"

#include "backend/notifications/notification_badges.h"
#include "framework/framework.h"

namespace fizzwick {

void BodyPartMenuItem::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("icon", icon_);
    fields.Required("metallicLayer", metallicLayer_);
    fields.Required("locked", locked_);
    fields.Required("equipped", equipped_);
    fields.Required("descriptionText", descriptionText_);
}

void BodyPartMenuItem::Init(const std::string& itemId, bool isLocked) {
    itemId_ = itemId;
    GetNode().SetName(itemId);
    locked_->SetActive(isLocked);
    // The style is set for a locked item and not put back for an unlocked one, so Init expects a
    // fresh entry.
    if (isLocked) button->SetStyle("row");
    // The badge is optional: a template without one just shows none.
    if (const Ref<NotificationItem> badge = GetNode().Get<NotificationItem>()) badge->SetNotificationState(itemId);
}

void BodyPartMenuItem::ShowIcon(const Sprite& sprite) const {
    icon_->SetSprite(sprite);
}

void BodyPartMenuItem::ShowColor(Color color, float metallic) const {
    icon_->color = color;
    // The metallic value becomes the layer's opacity: at 0 the plain colour shows, at 1 the layer
    // is at its strongest.
    metallicLayer_->color.a = metallic;
}

void BodyPartMenuItem::SetDescription(const std::string& description) const {
    descriptionText_->SetActive(!description.empty());
    descriptionText_->SetText(description);
}

void BodyPartMenuItem::SetEquipped(bool isEquipped) const {
    equipped_->SetActive(isEquipped);
}

}  // namespace fizzwick
