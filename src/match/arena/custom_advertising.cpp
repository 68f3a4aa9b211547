/*
 * Shows the configured banners on a board, changing every 20 real seconds. Boards share a counter
 * in AppState: each takes its starting index from it and moves it on, and the end of a match sets
 * it back to 0.
 */
#include "match/arena/custom_advertising.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "framework/config/config.h"
#include "framework/core/events.h"

namespace fizzwick {
namespace {

constexpr size_t kBannerSlot = 1;
constexpr float kSecondsPerBanner = 20;

struct Boards {
    /// Where the next one begins.
    size_t bannerID = 0;
};

}  // namespace

void CustomAdvertising::Describe(Fields& fields) {
    fields.Needs<MeshRenderer>();
}

void CustomAdvertising::OnStart() {
    Listen(Events::Instance()->OnMatchGameDestroyed, [] { AppState<Boards>().bannerID = 0; });
    if (!Config::Instance()->CustomTextures.empty()) StartRoutine(Rotate(AppState<Boards>().bannerID++));
}

Routine CustomAdvertising::Rotate(size_t currentIndex) {
    for (;; ++currentIndex) {
        // Fetched anew on every turn, since the list may have changed during the wait. The index
        // is checked before use: with 3 banners, a board that starts at 5 shows banner 0.
        const std::vector<Texture>& banners = Config::Instance()->CustomTextures;
        if (currentIndex >= banners.size()) currentIndex = 0;
        if (!banners.empty()) SetTexture(banners[currentIndex]);
        co_await RealSeconds(kSecondsPerBanner);
    }
}

void CustomAdvertising::SetTexture(const Texture& texture) {
    const Material material = Get<MeshRenderer>()->OwnMaterial(kBannerSlot);
    material->baseMap = material->emissionMap = texture;
    material->emissionColor = Color() * 2.5f;
}

}  // namespace fizzwick
