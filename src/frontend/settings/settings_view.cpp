/*
 * Fills the language list and decides which entries of the hub are shown. The entries are settled
 * in three steps at the start: a common base, then the platform's changes, then those of the
 * partner's edition, so a later step overrides an earlier one. Language changes run both ways
 * between the selector and the localization. The server entry opens its page only when the player
 * is neither in a room nor in ranked mode.
 */
#include "frontend/settings/settings_view.h"

#include "backend/integrations/partner/pelvaro_manager.h"
#include "engine/host.h"
#include "engine/ui.h"
#include "framework/buttons/open_close_button.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/net/realtime.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "framework/widgets/option_selector.h"

namespace fizzwick {

void SettingsView::Describe(Fields& fields) {
    fields.Required("languageSelector", languageSelector_);
    // The enum member's name is also the field's name, and its value the index into the array. A
    // new member therefore needs a node assigned under that name, and the last member sets the
    // array's size.
    for (const EnumMember& entry : EnumMembers<Entry>()) fields.Required(entry.name, entries_[entry.value]);
}

void SettingsView::OnEnable() {
    Listen(languageSelector_->OnOptionChanged, [this] { OnLanguageChanged(); });
    Listen(NodeOf(Entry::server)->Get<Button>()->onClick, &SettingsView::OnServerButtonClicked);
    Listen(Localization::Current().OnLocalizeEvent,
           [this] { languageSelector_->SetCurrentValue(Localization::Current().Language()); });
}

void SettingsView::OnCreate() {
    const Localization& localization = Localization::Current();
    std::vector<std::string> names;
    for (const std::string& language : localization.Languages()) names.push_back(localization.NativeName(language));
    // The two lists run in parallel: the name at index 2 belongs to the language at index 2, so
    // both must keep the same order.
    languageSelector_->Init(localization.Languages(), localization.Language(), names);
}

void SettingsView::OnStart() {
    using enum Entry;
    ShowEntries({pelvaroPrivacyPolicy, pelvaroTermsOfUse, switchLocalPlayers}, false);
    // In the editor the platform's step is skipped, so the entries of every platform can stay
    // visible there.
    if (!Host::Current().IsEditor()) FitEntriesToPlatform();
    if (!PelvaroManager::Instance()->Pelvaro) return;
    ShowEntries({graphics, tiltFive, controls, account, goOnline, exit, privacyPolicy, termsOfUse}, false);
    ShowEntries({pelvaroPrivacyPolicy, pelvaroTermsOfUse}, true);
}

void SettingsView::FitEntriesToPlatform() const {
    using enum Entry;
    switch (Host::Current().GetPlatform()) {
        case Platform::Linux:
        case Platform::Mac:
        case Platform::Windows: return ShowEntries({goOnline, mobileControls}, false);
        case Platform::Android:
        case Platform::IPhonePlayer: return ShowEntries({goOnline, tiltFive, controls, exit}, false);
        case Platform::Switch:
            ShowEntries({graphics, tiltFive, controls, mobileControls, exit}, false);
            return ShowEntries({switchLocalPlayers}, true);
        // An unlisted platform is logged, and its entries stay as the base step left them.
        default: LogError("[SettingsView] Unhandled Plattform: {}", Host::Current().PlatformName());
    }
}

void SettingsView::ShowEntries(std::initializer_list<Entry> entries, bool shown) const {
    for (const Entry entry : entries) NodeOf(entry)->SetActive(shown);
}

void SettingsView::OnLanguageChanged() const {
    // From now on the partner's launcher no longer chooses the language.
    Preferences::Current().SetInt("LanguageSet", 1);
    Localization::Current().SetLanguage(languageSelector_->CurrentValue());
}

void SettingsView::OnServerButtonClicked() {
    namespace Toasts = ScriptLocalization::ToastNotifications;
    // The room is checked first, so a player who is in a room during ranked mode is told to leave
    // the room.
    if (Realtime().InRoom()) return ToastNotificationsManager::Instance()->ShowInfo(Toasts::LeaveRoomForServerChange);
    if (Config::Instance()->CurrentGameMode() == GameMode::Ranked) {
        return ToastNotificationsManager::Instance()->ShowInfo(Toasts::LeaveRankedForServerChange);
    }
    const Ref<OpenCloseButton> timing = NodeOf(Entry::server)->Get<OpenCloseButton>();
    // With a blend the button's delay is the wait before the switch; the switch itself takes the usual time.
    const auto open = [] {
        HideLayer(Layer::Settings);
        ShowLayer(Layer::SettingsServer);
    };
    // The cast gives both branches the type void, which the conditional needs. `open` captures
    // nothing, so the delayed call does not depend on this view.
    timing->UseBlend ? void(After(timing->Delay, open)) : open();
}

}  // namespace fizzwick
