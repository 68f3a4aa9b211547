/*
 * Holds the pictures and template nodes that screens ask for by key instead of keeping their own
 * references. Data fills the private collections through Describe; the general getters search
 * them, and the named getters are shorthands that fix the key. SpriteCollectionHelper sits on top
 * and picks a key from the state of the account or from a name. A missing entry never throws:
 * depending on the getter, the result is nullSprite, an empty sprite or a null node.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/host.h"
#include "engine/render.h"
#include "framework/core/singleton.h"
#include "framework/records/emojis.h"
#include "framework/util/serializable_dictionary.h"

namespace fizzwick {

// A value here needs an entry in commonSpriteSet_ to have a picture of its own; until then the
// getters answer with nullSprite.
enum class SpriteKeys {
    Core,
    Coin,
    XpBoost,
    SpBoost,
    LootBox,
    GenericColor,
    SeasonStar,
    SeasonStarBoosted,
    ProgressBar,
    ProgressBarBoosted,
    XpIcon,
    XpIconBoosted,
    RpIcon,
    TournamentTicket,
    NCoin,
    SingleCoin,
    Diamonds,
};

// One base and one emission template each for sprite renderers and for the UI.
enum class TemplateKeys { BaseColorSpriteRenderer, EmissionColorSpriteRenderer, BaseColorUi, EmissionColorUi };

// One entry of the common list. Both fields are required when it is read, so the default key,
// which equals Core, does not stand in for a forgotten one.
struct SpriteByKey {
    void Describe(Fields& fields);

    SpriteKeys key{};
    Sprite sprite;
};

struct TemplateByKey {
    void Describe(Fields& fields);

    TemplateKeys key{};
    // GetCommonTemplateByKey hands out this reference itself and makes no clone.
    Ref<Node> original;
};

/// The pictures that many screens share, from assets/managers/sprite_collection.xml.
class SpriteCollectionDatabase : public SceneSingleton<SpriteCollectionDatabase> {
public:
    void Describe(Fields& fields) override;
    // Lets the dictionaries finish loading, so lookups in them rely on it having run.
    void OnFieldsChanged() override;

    /// Both give nullSprite for what the collection lacks.
    Sprite GetCommonSpriteByKey(SpriteKeys key) const;
    Sprite GetEmojiSprite(Emojis emoji) const;
    // Tells a missing emoji from a present one, which GetEmojiSprite cannot, as it answers with
    // nullSprite for the former.
    bool HasEmojiSprite(Emojis emoji) const { return emojiSpriteSet_.contains(emoji); }

    /// These three give none.
    Ref<Node> GetCommonTemplateByKey(TemplateKeys key) const;
    /// With the letter that the player's keyboard has on that key.
    Sprite GetKeyboardSprite(Key key) const;
    // A control without a picture gives an empty Sprite, not nullSprite, so callers can leave the
    // hint out.
    Sprite GetControllerSprite(PadControl control) const;

    // Each of these searches the list anew, so a changed entry shows at the next call.
    Sprite GetCoreSprite() const { return GetCommonSpriteByKey(SpriteKeys::Core); }
    Sprite GetCoinSprite() const { return GetCommonSpriteByKey(SpriteKeys::Coin); }
    Sprite GetXpBoostSprite() const { return GetCommonSpriteByKey(SpriteKeys::XpBoost); }
    Sprite GetSpBoostSprite() const { return GetCommonSpriteByKey(SpriteKeys::SpBoost); }
    Sprite GetLootBoxSprite() const { return GetCommonSpriteByKey(SpriteKeys::LootBox); }
    Sprite GetGenericColorSprite() const { return GetCommonSpriteByKey(SpriteKeys::GenericColor); }
    Sprite GetSeasonStarSprite() const { return GetCommonSpriteByKey(SpriteKeys::SeasonStar); }
    Sprite GetSeasonStarBoostedSprite() const { return GetCommonSpriteByKey(SpriteKeys::SeasonStarBoosted); }
    Sprite GetProgressBarSprite() const { return GetCommonSpriteByKey(SpriteKeys::ProgressBar); }
    Sprite GetProgressBarBoostedSprite() const { return GetCommonSpriteByKey(SpriteKeys::ProgressBarBoosted); }
    Sprite GetXpIconSprite() const { return GetCommonSpriteByKey(SpriteKeys::XpIcon); }
    Sprite GetXpIconBoostedSprite() const { return GetCommonSpriteByKey(SpriteKeys::XpIconBoosted); }
    Sprite GetRpIconSprite() const { return GetCommonSpriteByKey(SpriteKeys::RpIcon); }
    Sprite GetTournamentTicketSprite() const { return GetCommonSpriteByKey(SpriteKeys::TournamentTicket); }
    Sprite GetNCoinSprite() const { return GetCommonSpriteByKey(SpriteKeys::NCoin); }
    Sprite GetSingleCoinSprite() const { return GetCommonSpriteByKey(SpriteKeys::SingleCoin); }
    Sprite GetDiamondsSprite() const { return GetCommonSpriteByKey(SpriteKeys::Diamonds); }

    // These four give null if the template is not in the collection, so check before use.
    Ref<Node> GetBaseColorTemplateForUi() const { return GetCommonTemplateByKey(TemplateKeys::BaseColorUi); }
    Ref<Node> GetEmissionColorTemplateForUi() const { return GetCommonTemplateByKey(TemplateKeys::EmissionColorUi); }
    Ref<Node> GetBaseColorTemplateForSpriteRenderer() const {
        return GetCommonTemplateByKey(TemplateKeys::BaseColorSpriteRenderer);
    }
    Ref<Node> GetEmissionColorTemplateForSpriteRenderer() const {
        return GetCommonTemplateByKey(TemplateKeys::EmissionColorSpriteRenderer);
    }

    // Also what the named getters above return for a missing key.
    Sprite nullSprite;

private:
    // Plain lists, searched from the front; nothing stops a key from appearing twice, and the
    // later entry is then never found.
    std::vector<SpriteByKey> commonSpriteSet_;
    std::vector<TemplateByKey> commonTemplateSet_;
    SerializableDictionary<Key, Sprite> keyboardSpritesSet_;
    SerializableDictionary<PadControl, Sprite> controllerSpritesSet_;
    SerializableDictionary<Emojis, Sprite> emojiSpriteSet_;
};

/// Picks the boosted or the plain form of a picture.
struct SpriteCollectionHelper {
    static Sprite GetBoostByName(std::string_view itemName);
    static Sprite GetCorrectSeasonStarSprite();
    // Unlike the season star, this does not ask whether the account has a season.
    static Sprite GetCorrectXpIconSprite();
};

}  // namespace fizzwick
