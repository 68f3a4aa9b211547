#pragma once

// How the things that can be bought or won look. Each call replaces what an earlier one put on that image.

#include <string_view>

namespace fizzwick {

class Image;
class Sprite;

/// Without a sprite the image shows nothing.
void ShowPicture(Image& image, const Sprite& sprite);

/// A paint can or a light bulb in one of the robots' colours.
void ShowSwatch(Image& image, std::string_view colorId);

/// No sprite for an id that names no part.
Sprite PartIcon(std::string_view partId);

enum class PictureSource { None, Swatch, ShopImage, BodyPart };

/// By a catalog item's picture key: the name of a colour, a shop image or a part.
PictureSource ShowCatalogPicture(Image& image, std::string_view key);

}  // namespace fizzwick
