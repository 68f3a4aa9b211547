/*
 * Puts a picture on an image in one of two ways: as the image's own sprite, or as a swatch node
 * placed under it. Both go through ShowPicture first, which replaces the sprite and clears the
 * children, so one image can be reused for different items.
 */
#include "progression/shop/item_pictures.h"

#include "framework/collections/sprite_collection_database.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/util/node_helpers.h"
#include "progression/robot/character_creator.h"
#include "progression/robot/rig_helpers.h"

namespace fizzwick {
namespace {

template <class BotColor>
void AddSwatch(Node& parent, const Ref<Node>& swatch, const std::vector<BotColor>& colors, std::string_view colorId) {
    const auto color = std::ranges::find(colors, colorId, &BotColor::id);
    if (color != colors.end()) Instantiate(swatch, parent)->Get<SprayCanUI>()->SetColor(*color);
}

}  // namespace

void ShowPicture(Image& image, const Sprite& sprite) {
    TransformExtensions::DestroyImmediateChildren(image.GetNode());
    image.SetSprite(sprite);
    // An image without a sprite is disabled, and a later call with a sprite enables it again.
    image.SetEnabled(static_cast<bool>(sprite));
}

void ShowSwatch(Image& image, std::string_view colorId) {
    const SpriteCollectionDatabase& sprites = *SpriteCollectionDatabase::Instance();
    const Config& config = *Config::Instance();
    // Must precede AddSwatch, since it destroys the children, which is where the swatches go. An
    // id found in neither list leaves the image empty.
    ShowPicture(image, {});
    AddSwatch(image.GetNode(), sprites.GetBaseColorTemplateForUi(), config.botBaseColors, colorId);
    AddSwatch(image.GetNode(), sprites.GetEmissionColorTemplateForUi(), config.botEmissionColors, colorId);
}

Sprite PartIcon(std::string_view partId) {
    const Ref<BodyPart> part = CharacterCreator::Instance()->FindBodyPart(partId);
    return part ? part->Icon() : Sprite();
}

PictureSource ShowCatalogPicture(Image& image, std::string_view key) {
    if (Contains(key, "base_") || Contains(key, "emission_")) {
        ShowSwatch(image, key);
        return PictureSource::Swatch;
    }
    const Sprite shopImage = Config::Instance()->FindShopImage(key);
    ShowPicture(image, shopImage ? shopImage : PartIcon(key));
    if (shopImage) return PictureSource::ShopImage;
    // The shop image was missing, so a sprite now on the image can only have come from PartIcon.
    return image.GetSprite() ? PictureSource::BodyPart : PictureSource::None;
}

}  // namespace fizzwick
