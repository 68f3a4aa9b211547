/*
 * Gets a picture for an address, from the game's own sprites or from the web, and remembers those
 * from the web in a map kept with the app's state. The map is asked first, and a failure leaves
 * the caller's picture untouched.
 */
#include "tournaments/kit/resource_cache.h"

#include <map>

#include "base/bytes.h"
#include "base/files.h"
#include "engine/host.h"
#include "engine/scene.h"

namespace fizzwick {

namespace {

constexpr std::string_view kOwnSprite = "game:";
// With 64 held, the next download empties the map before its own picture goes in, so it never
// grows beyond that.
constexpr size_t kMostPictures = 64;

struct Pictures {
    std::map<std::string, Sprite> byUrl;
};

}  // namespace

Routine ResourceCache::LoadResourceTextureFromCacheOrUrl(std::string url, Sprite* picture) {
    auto& cache = AppState<Pictures>().byUrl;
    if (const auto known = cache.find(url); known != cache.end()) {
        *picture = known->second;
    } else if (url.starts_with(kOwnSprite)) {
        // The name is the server's word, and may come from a newer game.
        try {
            // "game:cup" becomes "tournaments/cup". A ".." is refused below, as it could lead out
            // of that folder.
            const std::string name = "tournaments/" + url.substr(kOwnSprite.size());
            if (!Contains(url, "..") && std::filesystem::exists(AssetPath("sprites/" + name + ".svg"))) {
                *picture = Sprite::Parse(name);
            }
        } catch (const Error& error) {
            LogInfo("No picture {}: {}", url, error.what());
        }
    } else {
        co_await Download(url, picture);
        if (cache.size() == kMostPictures) cache.clear();
        // An empty picture is not remembered, so a failed download is tried again next time.
        if (*picture) cache[url] = *picture;
    }
}

Routine ResourceCache::Download(std::string url, Sprite* picture) {
    const WebCall call = Web::Current().Get(url);
    co_await Until([&call] { return call.IsDone(); });
    if (!call.Response().Succeeded()) co_return;
    try {
        *picture = Sprite(Texture(Bitmap::Decode(AsBytes(call.Response().body))));
    } catch (const Error& error) {
        LogInfo("No picture at {}: {}", url, error.what());
    }
}

}  // namespace fizzwick
