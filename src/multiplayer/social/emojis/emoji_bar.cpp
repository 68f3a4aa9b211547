/*
 * Shows the player's chosen emojis as buttons and sends one on a click or a shortcut. Once the
 * player is initialized, the loadout fills the buttons and the table of shortcut actions. Clicks
 * arrive through each button's event, while Update polls the shortcuts; both end in ShowEmoji,
 * which picks the robot and passes the emoji to EmojiManager.
 */
#include "multiplayer/social/emojis/emoji_bar.h"

#include "backend/play_fab_manager.h"
#include "base/log.h"
#include "engine/animation.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/collections/sprite_collection_database.h"
#include "framework/records/emoji_message.h"
#include "framework/session/match_game.h"
#include "multiplayer/social/emojis/emoji_manager.h"

namespace fizzwick {
namespace {

// Must match the actions EmojiShortcut1 to EmojiShortcut8, which have to be numbered
// consecutively: a button's action is EmojiShortcut1 plus its index, so index 2 gives
// EmojiShortcut3.
constexpr int kShortcuts = 8;

/// A digit typed into a field is no shortcut.
bool IsTyping() {
    const Ref<Node> selected = EventSystem::Current().Selected();
    const Ref<InputField> field = selected ? selected->Get<InputField>() : Ref<InputField>();
    return field && field->IsEditing();
}

}  // namespace

// A button.

void EmojiButton::Describe(Fields& fields) {
    fields.Required("image", image_);
    fields.Required("text", text_);
    fields.Optional("emoji", emoji_);
}

void EmojiButton::OnCreate() {
    button_ = Get<Button>();
    // The emoji is read at the time of the click, so Init can change it without a new
    // subscription.
    Listen(button_->onClick, [this] { OnButtonClicked.Raise(emoji_); });
}

void EmojiButton::Init(Emojis emoji) {
    emoji_ = emoji;
    image_->SetSprite(SpriteCollectionDatabase::Instance()->GetEmojiSprite(emoji));
    text_->SetText(EmojiLabel(emoji));
}

// The bar.

void EmojiBar::Describe(Fields& fields) {
    fields.Required("animator", animator_);
    fields.Optional("showEmojiTriggerName", showEmojiTriggerName_);
    fields.Required("emojiBarButton", emojiBarButton_);
    fields.Required("emojiButtons", emojiButtons_);
    fields.Optional("inGame", inGame_);
}

void EmojiBar::OnCreate() {
    Listen(PlayFabManager::Instance()->OnPlayerInitialized, &EmojiBar::OnPlayerInitialized);
    Listen(emojiBarButton_->onClick, &EmojiBar::ToggleDrawer);
}

void EmojiBar::ToggleDrawer() {
    // Clears a trigger the animator hasn't consumed yet, so the new one starts from a clean state.
    animator_->ResetTrigger(showEmojiTriggerName_);
    animator_->SetTrigger(showEmojiTriggerName_);
}

void EmojiBar::OnPlayerInitialized() {
    const std::vector<Emojis>& loadout = PlayFabManager::Instance()->EmojiLoadout.EmojiBar;
    // This runs at each sign-in. Without ending the old handlers, a click after the second one
    // would send the emoji twice and toggle the drawer twice.
    for (Subscription& handler : clickHandlers_) handler.End();
    clickHandlers_.clear();
    // The shorter list sets the limit: with 8 buttons and 5 emojis, the last 3 buttons are left as
    // they were.
    for (size_t i = 0; i < emojiButtons_.size() && i < loadout.size(); ++i) {
        EmojiButton& button = *emojiButtons_[i];
        button.Init(loadout[i]);
        clickHandlers_.push_back(Listen(button.OnButtonClicked, &EmojiBar::OnEmojiButtonClicked));
        // A ninth button gets its emoji and click handler above; it only lacks a shortcut.
        if (i >= kShortcuts) {
            LogError("[EmojiBar] Unhandled index: {}", i);
            continue;
        }
        // The first sign-in of a run decides; later ones keep it.
        actionDictionary_.try_emplace(static_cast<Actions>(static_cast<int>(Actions::EmojiShortcut1) + i), loadout[i]);
    }
}

void EmojiBar::Update() {
    const PlayerActionManager& input = *PlayerActionManager::Instance();
    // The player list must be checked before the first entry is used below. Shortcuts listen to
    // that first player only, even when several share the device.
    if (input.PlayerActions.empty() || IsTyping()) return;
    InputActions& actions = *input.PlayerActions[0];
    for (const auto& [action, emoji] : actionDictionary_) {
        const PlayerAction* shortcut = PlayerActionManager::Find(actions, action);
        if (action < Actions::EmojiShortcut1 || action > Actions::EmojiShortcut8 || !shortcut) {
            LogError("[EmojiBar] Unhandled Action: {}", static_cast<int>(action));
            continue;
        }
        if (shortcut->WasPressed()) ShowEmoji(emoji);
    }
}

void EmojiBar::OnEmojiButtonClicked(Emojis emoji) {
    // The drawer toggles even if ShowEmoji then sends nothing; a shortcut leaves it alone.
    ToggleDrawer();
    ShowEmoji(emoji);
}

void EmojiBar::ShowEmoji(Emojis emoji) {
    // -1 means no robot and is sent when the bar is used outside a match. In a match, the first
    // local player's robot shows the emoji.
    int playerRef = -1;
    if (inGame_) {
        const MatchGame* game = RunningGame();
        // A spectator has no robot to show it over.
        if (!game || game->LocalPlayers().empty()) return;
        playerRef = game->LocalPlayers().front().Index();
    }
    EmojiManager::Instance()->SendEmoji(emoji, playerRef);
}

}  // namespace fizzwick
