/*
 * Turns names and textures into sprites, and sprites into pixels. Parse settles on a source once:
 * a name with a slash loads SVG text and measures it, and a bare one is looked up in the icon
 * table. Copies of a sprite share that source through a pointer to const. Rasterize draws from it
 * at the size asked for, and Fitted uses the native size to keep proportions.
 */
#include "engine/render/drawing/sprite.h"

#include <charconv>
#include <map>

#include <pugixml.hpp>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/render/text/font_file.h"
#include "engine/render/theme.h"

namespace fizzwick {
namespace {

using IconTable = std::map<std::string, char32_t, std::less<>>;

/// The font's package lists its icons in lines such as `"play_arrow": e037,`.
IconTable ReadIconTable() {
    IconTable icons;
    const std::filesystem::path file = GeneratedPath("fonts/icon_names.scss");
    std::string list;
    try {
        list = ReadTextFile(file);
    } catch (const Error& error) {
        ThrowBrokenInstall(file, error.what());
    }
    for (const std::string_view line : Split(list, '\n')) {
        const std::vector<std::string_view> parts = Split(line, '"');
        // Cut at its quotes, an icon's line has three parts: what precedes the name, play_arrow,
        // and ': e037,'. Other lines are skipped.
        if (parts.size() != 3 || !parts[2].starts_with(": ")) continue;
        uint32_t code = 0;
        // Reading starts after the colon and space and stops at the comma, so e037 becomes 0xE037.
        std::from_chars(parts[2].data() + 2, parts[2].data() + parts[2].size(), code, 16);
        icons.emplace(parts[1], code);
    }
    return icons;
}

char32_t IconNamed(std::string_view name) {
    // Read once, at the first icon asked for; if that throws, the next call tries again.
    static const IconTable icons = ReadIconTable();
    if (const auto found = icons.find(name); found != icons.end()) return found->second;
    throw Error("there is no Material icon '{}' (a sprite file is named with its folder, as in 'common/coin')", name);
}

Vec2 SizeOfSvg(const std::string& svg, const std::filesystem::path& file) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(svg.c_str()); !parsed) {
        throw Error("{}: {}", file.string(), parsed.description());
    }
    const pugi::xml_node root = document.child("svg");
    Vec2 size(root.attribute("width").as_float(), root.attribute("height").as_float());
    const std::vector<std::string_view> box = SplitWords(root.attribute("viewBox").value());
    // The viewBox counts only when neither width nor height gives a number: '0 0 24 16' then
    // yields 24 by 16. A width alone leaves the height at 0 and is refused below.
    if (size == Vec2(0) && box.size() == 4) {
        size = {ParseNumber<float>(box[2]).value_or(0), ParseNumber<float>(box[3]).value_or(0)};
    }
    if (size.x <= 0 || size.y <= 0) throw Error("{}: <svg> needs a viewBox, or a width and a height", file.string());
    return size;
}

Bitmap DrawIcon(char32_t icon, int side) {
    const Lettering lettering = FontFile(Typeface::Icons).Draw(EncodeUtf8({&icon, 1}), static_cast<float>(side));
    Bitmap square(side, side, {255, 255, 255, 0});
    square.Paste(lettering.bitmap, lettering.left, side + lettering.top);
    return square;
}

}  // namespace

struct Sprite::Source {
    std::string name;
    Vec2 size{0};
    std::string svg;
    char32_t icon = 0;
    Texture texture;
};

Sprite::Sprite(Texture texture) {
    // Without a texture source_ stays null, so the sprite tests as false.
    if (texture) source_ = std::make_shared<Source>(Source{.texture = std::move(texture)});
}

Sprite Sprite::Parse(std::string_view name) {
    if (name.empty()) return {};
    Source source{.name = std::string(name)};
    if (Contains(name, "/")) {
        const std::filesystem::path file = AssetPath("sprites/" + source.name + ".svg");
        try {
            source.svg = ReadTextFile(file);
            source.size = SizeOfSvg(source.svg, file);
        } catch (const Error& error) {
            ThrowBrokenInstall(file, error.what());
        }
    } else {
        source.icon = IconNamed(name);
        source.size = Vec2(Theme::Get().iconSize);
    }
    Sprite sprite;
    sprite.source_ = std::make_shared<Source>(std::move(source));
    return sprite;
}

const Sprite::Source& Sprite::Get() const {
    // Stands in for a null source_, so that the accessors work on an empty sprite too.
    static const Source none;
    return source_ ? *source_ : none;
}

const std::string& Sprite::Name() const {
    return Get().name;
}

bool Sprite::IsIcon() const {
    return Get().icon != 0;
}

const Texture& Sprite::AsTexture() const {
    return Get().texture;
}

Vec2 Sprite::NativeSize() const {
    return AsTexture() ? Vec2(AsTexture().Width(), AsTexture().Height()) : Get().size;
}

Bitmap Sprite::Rasterize(int width, int height) const {
    // An icon is square, so 30 by 20 gives 20 by 20, and the side is at least 1.
    if (IsIcon()) return DrawIcon(Get().icon, std::max(1, std::min(width, height)));
    if (!Get().svg.empty()) {
        try {
            return Bitmap::FromSvg(Get().svg, width, height);
        } catch (const Error& error) {
            ThrowBrokenInstall(AssetPath("sprites/" + Get().name + ".svg"), error.what());
        }
    }
    return AsTexture().Pixels();
}

Rect Fitted(const Sprite& sprite, const Rect& room) {
    // The floor keeps an empty sprite from dividing by zero. A 40 by 20 sprite in a room of 100 by
    // 100 is scaled by min(2.5, 5), to 100 by 50.
    const Vec2 native = glm::max(sprite.NativeSize(), 1e-3f);
    const Vec2 half = native * std::min(room.Size().x / native.x, room.Size().y / native.y) / 2.0f;
    return {room.Center() - half, room.Center() + half};
}

}  // namespace fizzwick
