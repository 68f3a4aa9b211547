/*
 * Fills the two text lines of a large menu button and keeps them in the current language. Each
 * line remembers the term behind its text, so a language change can translate it afresh. The
 * headline is set once at the start, while the subline follows the game mode, through the mode
 * event or a call to ResetToCurrentGameMode.
 */
#include "frontend/menu/big_buttons.h"

#include "engine/ui.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/localization/game_mode_terms.h"
#include "framework/net/realtime.h"
#include "multiplayer/rooms/room_manager.h"

namespace fizzwick {

// Writes to both looks, so the text is already right when the highlight switches. Either label may
// be absent.
void ButtonBig::Line::Set(const std::string& text, std::string_view newTerm) {
    term = newTerm;
    if (inactive) SetText(*inactive, text);
    if (active) SetText(*active, text);
}

void ButtonBig::Line::Retranslate() {
    // A line that was given no term keeps its text as it is.
    if (!term.empty()) Set(Translate(term), term);
}

void ButtonBig::Describe(Fields& fields) {
    HighlightedButton::Describe(fields);
    fields.Optional("InactiveHeadline", headline_.inactive);
    fields.Optional("ActiveHeadline", headline_.active);
    fields.Optional("InactiveSubline", subline_.inactive);
    fields.Optional("ActiveSubline", subline_.active);
}

void ButtonBig::OnCreate() {
    HighlightedButton::OnCreate();
    Listen(Events::Instance()->OnGameModeSet, &ButtonBig::OnGameModeSelected);
    Listen(Localization::Current().OnLocalizeEvent, [this] {
        headline_.Retranslate();
        subline_.Retranslate();
    });
}

void ButtonBig::OnStart() {
    SetHeadlineText(Translate("Shared/PlayText"), "Shared/PlayText");
}

void ButtonBig::SetText(Label& label, std::string newText) {
    label.SetText(std::move(newText));
}

void ButtonBig::ResetToCurrentGameMode() {
    const std::optional<RuntimeConfig> ofRoom =
        Realtime().InRoom() ? RoomManager::Instance()->GetRoomRuntimeConfig() : std::nullopt;
    // A room without a config falls back to this device's mode, just as being outside a room does.
    const std::optional<GameMode> mode = ofRoom ? ofRoom->GameMode : Config::Instance()->CurrentGameMode();
    if (!mode) return LogError("CurrentRuntimeConfig is null.");
    OnGameModeSelected(*mode);
}

void ButtonBig::OnGameModeSelected(GameMode mode) {
    const std::string_view term = GameModeTerm(mode);
    // An unknown mode leaves the previous subline standing.
    if (term.empty()) return LogError("[ButtonBig] Unhandled GameMode: {}", EnumName(mode));
    SetSublineText(Translate(term), term);
}

}  // namespace fizzwick
