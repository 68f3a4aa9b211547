/*
 * Labels the emoji shortcuts' rows with the translated headline and a number, once on creation and
 * again at each language change.
 */
#include "multiplayer/social/emojis/emoji_key_binding_headline_controller.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/localization.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/localization/script_localization.h"

namespace fizzwick {

void EmojiKeyBindingHeadlineController::Describe(Fields& fields) {
    fields.Optional("headlines", headlines_);
}

void EmojiKeyBindingHeadlineController::OnCreate() {
    headlines_.OnAfterDeserialize();
    Listen(Localization::Current().OnLocalizeEvent, &EmojiKeyBindingHeadlineController::Relabel);
    Relabel();
}

void EmojiKeyBindingHeadlineController::Relabel() {
    using Actions = PlayerActionManager::Actions;
    const std::string headline = ScriptLocalization::Menu_SettingsControls::EmojiShortcutText();
    for (const auto& [action, label] : headlines_) {
        // An action outside the eight shortcuts would get a number below 1 or above 8, so its
        // label is left as it was.
        if (action < Actions::EmojiShortcut1 || action > Actions::EmojiShortcut8) {
            LogError("[EmojiKeyBinding] Unhandled action: {}", static_cast<int>(action));
            continue;
        }
        // Counted from the first shortcut: EmojiShortcut1 gives 0 + 1 = 1 and EmojiShortcut8 gives
        // 8, as the enumerators follow one another.
        const int number = static_cast<int>(action) - static_cast<int>(Actions::EmojiShortcut1) + 1;
        label->SetText(fmt::format("{} {}", headline, number));
    }
}

}  // namespace fizzwick
