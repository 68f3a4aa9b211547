#include "frontend/menu/big_buttons.h"

#include "engine/animation.h"
#include "engine/ui.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "frontend/menu/game_mode_terms.h"
#include "match/session/local_runtime_player_manager.h"
#include "multiplayer/realtime.h"
#include "multiplayer/rooms/room_manager.h"

namespace fizzwick {

void HighlightedButton::Describe(Fields& fields) {
    fields.Needs<Button>();
    fields.Optional("ActiveLayer", ActiveLayer);
}

void HighlightedButton::OnCreate() {
    Listen(Get<Button>()->onClick, [this] { OnClicked(); });
}

void HighlightedButton::SetInteractable(bool interactable) const {
    Get<Button>()->SetInteractable(interactable);
}

void HighlightedButton::Highlight(bool on) const {
    if (ActiveLayer) ActiveLayer->SetActive(on);
}

void ModeButton::Describe(Fields& fields) {
    HighlightedButton::Describe(fields);
    fields.Required("gameMode", gameMode);
}

void ButtonBig::Line::Set(const std::string& text, std::string_view newTerm) {
    term = newTerm;
    if (inactive) SetText(*inactive, text);
    if (active) SetText(*active, text);
}

void ButtonBig::Line::Retranslate() {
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
    const std::optional<GameMode> mode = ofRoom ? ofRoom->GameMode : Config::Instance()->CurrentGameMode();
    if (!mode) return LogError("CurrentRuntimeConfig is null.");
    OnGameModeSelected(*mode);
}

void ButtonBig::OnGameModeSelected(GameMode mode) {
    const std::string_view term = GameModeTerm(mode);
    if (term.empty()) return LogError("[ButtonBig] Unhandled GameMode: {}", EnumName(mode));
    SetSublineText(Translate(term), term);
}

void PlaySelectionButton::Describe(Fields& fields) {
    fields.Needs<Button>();
    fields.Needs<Animator>();
    fields.Required("headLineText", headLineText_);
    fields.Required("subLineText", subLineText_);
}

void PlaySelectionButton::OnCreate() {
    Listen(Get<Button>()->onClick, [this] { OnClicked(); });
    Listen(Localization::Current().OnLocalizeEvent, &PlaySelectionButton::OnLocalizeEvent);
}

void PlaySelectionButton::SetHeadLineText(const std::string& text, std::string_view locaTerm) {
    headLineText_->SetText(text);
    currentHeadlineTerm_ = locaTerm;
}

void PlaySelectionButton::SetSubLineText(const std::string& text, std::string_view locaTerm, bool constantShow) {
    Get<Animator>()->SetBool("SublineShow", constantShow);
    Get<Animator>()->SetTrigger("Normal");
    subLineText_->SetText(text);
    currentSublineTerm_ = locaTerm;
}

void PlaySelectionButton::SetInteractable(bool interactable) const {
    Get<Button>()->SetInteractable(interactable);
}

void PlaySelectionButton::OnClicked() const {
    const RuntimePlayer* player = LocalRuntimePlayerManager::Instance()->GetFirstPlayer();
    OnButtonClicked.Raise(player && player->Ready);
}

void PlaySelectionButton::OnLocalizeEvent() {
    if (!currentHeadlineTerm_.empty()) headLineText_->SetText(Translate(currentHeadlineTerm_));
    if (!currentSublineTerm_.empty()) SetSubLineText(Translate(currentSublineTerm_), currentSublineTerm_, false);
}

}  // namespace fizzwick
