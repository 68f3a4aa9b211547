/*
 * Looks up shared pictures and template nodes by key. Common sprites and templates are searched in
 * lists, while keyboard, controller and emoji pictures come from dictionaries through FindOr. The
 * helper functions first choose between two keys, from an item's name or the account's boosts,
 * then ask the database singleton through Either.
 */
#include "framework/collections/sprite_collection_database.h"

#include "engine/host.h"
#include "engine/scene.h"
#include "framework/core/account.h"

namespace fizzwick {
namespace {

// Returns a copy, because the default for otherwise is a temporary that is gone once the call
// ends.
template <class Key>
Sprite FindOr(const std::map<Key, Sprite>& sprites, Key key, const Sprite& otherwise = {}) {
    const auto found = sprites.find(key);
    return found == sprites.end() ? otherwise : found->second;
}

Sprite Either(bool condition, SpriteKeys then, SpriteKeys otherwise) {
    return SpriteCollectionDatabase::Instance()->GetCommonSpriteByKey(condition ? then : otherwise);
}

}  // namespace

void SpriteByKey::Describe(Fields& fields) {
    fields.Required("key", key);
    fields.Required("sprite", sprite);
}

void TemplateByKey::Describe(Fields& fields) {
    fields.Required("key", key);
    fields.Required("original", original);
}

void SpriteCollectionDatabase::Describe(Fields& fields) {
    fields.Optional("commonSpriteSet", commonSpriteSet_);
    fields.Optional("commonTemplateSet", commonTemplateSet_);
    fields.Optional("keyboardSpritesSet", keyboardSpritesSet_);
    fields.Optional("controllerSpritesSet", controllerSpritesSet_);
    fields.Optional("emojiSpriteSet", emojiSpriteSet_);
    fields.Optional("nullSprite", nullSprite);
}

// The three dictionaries need this step after their fields change; the two lists are searched just
// as they were read.
void SpriteCollectionDatabase::OnFieldsChanged() {
    keyboardSpritesSet_.OnAfterDeserialize();
    controllerSpritesSet_.OnAfterDeserialize();
    emojiSpriteSet_.OnAfterDeserialize();
}

Sprite SpriteCollectionDatabase::GetCommonSpriteByKey(SpriteKeys key) const {
    // If a key is listed twice, the first entry wins.
    const auto found = std::ranges::find(commonSpriteSet_, key, &SpriteByKey::key);
    return found == commonSpriteSet_.end() ? nullSprite : found->sprite;
}

Sprite SpriteCollectionDatabase::GetEmojiSprite(Emojis emoji) const {
    return FindOr(emojiSpriteSet_, emoji, nullSprite);
}

Ref<Node> SpriteCollectionDatabase::GetCommonTemplateByKey(TemplateKeys key) const {
    const auto found = std::ranges::find(commonTemplateSet_, key, &TemplateByKey::key);
    return found == commonTemplateSet_.end() ? nullptr : found->original;
}

Sprite SpriteCollectionDatabase::GetKeyboardSprite(Key key) const {
    // On a keyboard that labels the Q key "A", this finds the picture for Key::A. A label that
    // names no Key falls back to the key itself.
    return FindOr(keyboardSpritesSet_, ParseEnum<Key>(Host::Current().KeyLabel(key)).value_or(key));
}

Sprite SpriteCollectionDatabase::GetControllerSprite(PadControl control) const {
    return FindOr(controllerSpritesSet_, control);
}

// Case does not matter: "Double XP" gives the XP picture. Every name without "xp", even an empty
// one, gives the SP picture.
Sprite SpriteCollectionHelper::GetBoostByName(std::string_view itemName) {
    return Either(Contains(ToLower(itemName), "xp"), SpriteKeys::XpBoost, SpriteKeys::SpBoost);
}

Sprite SpriteCollectionHelper::GetCorrectSeasonStarSprite() {
    const Account* account = Account::Find();
    // Without an account or a season the plain star is shown, and a multiplier of exactly 1 is not
    // a boost.
    const bool boosted = account && account->HasSeason() && account->Inventory().GetSPBoostMultiplier() > 1;
    return Either(boosted, SpriteKeys::SeasonStarBoosted, SpriteKeys::SeasonStar);
}

Sprite SpriteCollectionHelper::GetCorrectXpIconSprite() {
    const Account* account = Account::Find();
    const bool boosted = account && account->Inventory().GetXPBoostMultiplier() > 1;
    return Either(boosted, SpriteKeys::XpIconBoosted, SpriteKeys::XpIcon);
}

}  // namespace fizzwick
