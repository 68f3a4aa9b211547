/*
 * Puts up a short message, keeps it for a given or computed time and takes it down again. Show
 * sets the icon and the text and starts Run, which plays both animations and then hides the layer.
 */
#include "framework/overlays/toast_notifications_view.h"

#include "engine/animation.h"
#include "framework/framework.h"

namespace fizzwick {
namespace {

constexpr size_t kCharactersPerSecond = 15;
constexpr float kHideSeconds = 0.5f;

float ReadingTime(std::string_view message) {
    // Counts decoded characters, not bytes, and the added 1 keeps the time above zero: 10
    // characters give 1 second, 15 give 2 and 40 give 3.
    const size_t seconds = DecodeUtf8(message).size() / kCharactersPerSecond + 1;
    return static_cast<float>(seconds);
}

}  // namespace

void ToastNotificationsView::Describe(Fields& fields) {
    fields.Required("messageText", messageText_);
    fields.Required("icon", icon_);
    fields.Required("warningIcon", warningIcon_);
    fields.Required("infoIcon", infoIcon_);
    fields.Required("anim", anim_);
}

void ToastNotificationsView::Show(const Sprite& icon, const Wording& message, float seconds) {
    icon_->SetSprite(icon);
    messageText_->Compose(message.AsComposer());
    // The hide that the last toast queued as it left would take this one away too.
    UIManager::Instance()->CancelQueued(Layer::ToastNotifications);
    if (!IsShown(Layer::ToastNotifications)) ShowLayer(Layer::ToastNotifications);
    // Otherwise the last toast's Run would go on and hide this one early.
    StopAllRoutines();
    // The length is read from the label, so this has to follow Compose.
    StartRoutine(Run(seconds > 0 ? seconds : ReadingTime(messageText_->Text())));
}

Routine ToastNotificationsView::Run(float seconds) {
    anim_->Play("Show");
    co_await Seconds(seconds);
    anim_->Play("Hide");
    co_await Seconds(kHideSeconds);
    HideLayer(Layer::ToastNotifications);
}

}  // namespace fizzwick
