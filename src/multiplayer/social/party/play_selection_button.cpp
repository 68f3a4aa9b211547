/*
 * Shows two lines of text on a button and turns a click into a signal that says whether this
 * device's first player is ready. Each setter takes finished text together with its term and keeps
 * the term. When the language changes, the kept terms are translated again and replace the texts.
 * A click changes no state here; what it leads to is up to the signal's listeners.
 */
#include "multiplayer/social/party/play_selection_button.h"

#include "engine/animation.h"
#include "framework/framework.h"
#include "match/session/local_runtime_player_manager.h"

namespace fizzwick {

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
    // Without a first local player this passes false, the same as for one who isn't ready.
    OnButtonClicked.Raise(player && player->Ready);
}

void PlaySelectionButton::OnLocalizeEvent() {
    // An empty term marks a text that can't be translated again, so that line keeps what it shows.
    if (!currentHeadlineTerm_.empty()) headLineText_->SetText(Translate(currentHeadlineTerm_));
    if (!currentSublineTerm_.empty()) SetSubLineText(Translate(currentSublineTerm_), currentSublineTerm_, false);
}

}  // namespace fizzwick
