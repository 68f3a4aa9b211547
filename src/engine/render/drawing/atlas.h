#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/math.h"
#include "engine/render/texture.h"

namespace fizzwick {

/// Keeps the words, sprites and corners that have been drawn, packed into few textures so that a screen takes few
/// draw calls. When it has grown too large it forgets everything, and refills with what is still in use.
class Atlas {
public:
    enum class Kind { Corner, Word, Sprite };

    struct Key {
        Kind kind;
        glm::ivec3 numbers;
        std::string name;

        bool operator==(const Key&) const = default;
    };

    struct Entry {
        Texture texture;
        Rect uv;
        /// Where its pixels lie, from the point that the picture is drawn at.
        Rect box;
    };

    /// Entries stay valid until the next call of this.
    void BeginFrame();

    const Entry* Find(const Key& key) const;
    const Entry& Add(Key key, const Bitmap& bitmap, Vec2 offset = Vec2(0));

private:
    struct Hash {
        size_t operator()(const Key& key) const;
    };

    struct Shelf {
        int top;
        int height;
        int used;
    };

    struct Usage {
        int pages = 0;
        int64_t lonePixels = 0;  ///< Of the pictures too large to share a page.
    };

    glm::ivec2 Reserve(glm::ivec2 size);

    std::unordered_map<Key, Entry, Hash> entries_;
    Texture page_;
    std::vector<Shelf> shelves_;
    Usage used_;
    std::optional<Usage> allowed_;  ///< None during the first frame after forgetting.
};

}  // namespace fizzwick
