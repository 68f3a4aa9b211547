/*
 * Shows the key or pad control bound to each action and lets the player replace it. A click on a
 * row starts a capture in the PlayerActionManager, whose events then lead back here to refill the
 * rows and end the capture. During a capture the event system is off and listeningForBindings_ is
 * set, and both last until the pressed key is released. The rows are split into keyboard and
 * gamepad by the page they lie in.
 */
#include "frontend/settings/settings_controls_view.h"

#include "engine/host.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "framework/buttons/open_close_button.h"
#include "framework/collections/sprite_collection_database.h"
#include "framework/framework.h"
#include "framework/layers/focus.h"
#include "framework/localization/script_localization.h"
#include "framework/widgets/option_selector.h"

namespace fizzwick {
namespace {

// An index into pages_. It also decides which rows count as the gamepad's.
constexpr int kGamepadPage = 2;

void ShowBinding(const BindingEntry& entry, const PlayerAction& action) {
    // Only the first binding is shown. An action without one gets an empty text and no picture.
    const std::vector<InputBinding>& bindings = action.Bindings();
    if (entry.Text) entry.Text->SetText(bindings.empty() ? "" : bindings.front().Name());
    if (!entry.Image) return;
    const PadControl control = bindings.empty() ? PadControl::None : bindings.front().GetPadControl();
    const Sprite picture = SpriteCollectionDatabase::Instance()->GetControllerSprite(control);
    entry.Image->SetSprite(picture);
    // An image without a sprite is made transparent rather than left as a blank patch.
    entry.Image->color.a = picture ? 1 : 0;
}

}  // namespace

void BindingEntry::Describe(Fields& fields) {
    fields.Needs<Button>();
    fields.Required("Action", Action);
    fields.Optional("Text", Text);
    fields.Optional("Image", Image);
}

void SettingsControlsView::Describe(Fields& fields) {
    fields.Required("controlType", controlType_);
    fields.Required("pages", pages_);
    fields.Required("restoreButton", restoreButton_);
    fields.Required("backButton", backButton_);
}

void SettingsControlsView::OnEnable() {
    Preferences::Current().Delete("GamepadBindings");
    PlayerActionManager& manager = *PlayerActionManager::Instance();
    Listen(manager.BindingsChangedEvent, &SettingsControlsView::Fill);
    Listen(manager.BindingEndedEvent, [this] { StartRoutine(EndCapture()); });
    Listen(controlType_->OnOptionChanged, &SettingsControlsView::ShowPage);
    Listen(restoreButton_->onClick, &SettingsControlsView::OnRestore);
    Listen(Localization::Current().OnLocalizeEvent, &SettingsControlsView::NamePages);
    for (const bool forKeyboard : {true, false}) {
        for (const Ref<BindingEntry>& entry : Entries(forKeyboard)) {
            // The lambda keeps its own reference to the row, as it runs long after the loop.
            Listen(entry->Get<Button>()->onClick, [this, entry, forKeyboard] { Capture(*entry, forKeyboard); });
        }
    }
}

// The menus are deaf while a key is awaited, so a click is the mouse's way out.
void SettingsControlsView::Update() {
    if (listeningForBindings_ && RawInput::Current().WasPressed(MouseButton::Left)) BindingCapture::Current().Stop();
}

void SettingsControlsView::onShow() {
    NamePages();
    Fill(true);
    Fill(false);
}

void SettingsControlsView::OnCancel(UiEvent&) {
    // During a capture, cancel must not leave the page, as the press may be the new binding.
    if (!listeningForBindings_) ClickBack(backButton_);
}

void SettingsControlsView::NamePages() {
    const std::string keyboard = ScriptLocalization::Menu_SettingsControls::KeyboardText();
    // Init selects the first keyboard page again, also after a change of language, so ShowPage
    // must follow to bring the pages into line.
    controlType_->Init({keyboard + " (A)", keyboard + " (B)"}, keyboard + " (A)");
    ShowPage();
}

void SettingsControlsView::ShowPage() {
    for (int page = 0; page < std::ssize(pages_); ++page)
        pages_[page]->SetActive(page == controlType_->CurrentSelection());
    UpdateRestoreButton();
}

bool SettingsControlsView::ShowsKeyboard() const {
    return controlType_->CurrentSelection() != kGamepadPage;
}

std::vector<Ref<BindingEntry>> SettingsControlsView::Entries(bool forKeyboard) const {
    std::vector<Ref<BindingEntry>> entries = GetNode().FindAllInChildren<BindingEntry>(Among::All);
    // Drops the rows on the wrong side: for the keyboard those inside the gamepad page, for the
    // gamepad those outside it. Rows on hidden pages are searched too.
    std::erase_if(entries,
                  [&](const auto& entry) { return entry->GetNode().IsInside(*pages_[kGamepadPage]) == forKeyboard; });
    return entries;
}

void SettingsControlsView::Fill(bool forKeyboard) {
    // Reads the stored bindings into a set of its own. The actions found below point into it, so
    // it has to live until the loop ends.
    const std::unique_ptr<InputActions> stored = PlayerActionManager::LoadBindings(forKeyboard);
    for (const Ref<BindingEntry>& entry : Entries(forKeyboard)) {
        if (const PlayerAction* action = PlayerActionManager::Find(*stored, entry->Action)) {
            ShowBinding(*entry, *action);
        } else {
            // Such a row keeps what it showed before, and the others are still filled.
            LogError("[SettingsControlsView] Unhandled binding type {}", EnumName(entry->Action));
        }
    }
    UpdateRestoreButton();
}

void SettingsControlsView::UpdateRestoreButton() {
    // The button shows only while the kind of device on the current page has bindings of its own
    // to undo.
    restoreButton_->SetActive(PlayerActionManager::HasCustomBindings(ShowsKeyboard()));
}

void SettingsControlsView::OnRestore() {
    PlayerActionManager::Instance()->RestoreDefaults(ShowsKeyboard());
    // The restore button hides once no custom binding is left, so the focus moves to a control
    // that stays.
    Focus(controlType_);
}

void SettingsControlsView::Capture(BindingEntry& entry, bool forKeyboard) {
    // Sets the flag and tests its old value in one step: a second click during a capture changes
    // nothing.
    if (std::exchange(listeningForBindings_, true)) return;
    if (entry.Text) entry.Text->SetTerm("Menu/SettingsControls/PressKeyText");
    if (entry.Image) entry.Image->color.a = 0;
    // What the player presses now is the binding, and must not also work the page.
    EventSystem::Current().SetEnabled(false);
    PlayerActionManager::Instance()->ListenForBinding(entry.Action, forKeyboard);
}

Routine SettingsControlsView::EndCapture() {
    // Bindings can end without a capture begun here, and then the event system is not this page's
    // to switch on.
    if (!listeningForBindings_) co_return;
    // Also replaces the "press a key" prompt when the capture ended without a new binding.
    Fill(ShowsKeyboard());
    // The key just bound is still down. Were input back on at once, the same press could also work
    // the page, so it waits for the release and the frame's end. The flag falls last and keeps
    // Capture and OnCancel blocked until then.
    co_await Until([] { return !RawInput::Current().AnyHeld(); });
    co_await EndOfFrame();
    EventSystem::Current().SetEnabled(true);
    listeningForBindings_ = false;
}

}  // namespace fizzwick
