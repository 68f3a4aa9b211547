// The pictures for the arena's advertising boards. Each is fetched once and kept under its name, whatever its address.

#include "backend/play_fab_manager.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/host.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "framework/config/config.h"

namespace fizzwick {
namespace {

bool IsPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name.find_first_of("/\\\0"sv) == std::string_view::npos && !Contains(name, "..");
}

/// Empty when there is none. One that is damaged is fetched again.
Bitmap LoadCached(const std::filesystem::path& file) {
    try {
        if (!std::filesystem::exists(file)) return {};
        LogInfo("user cached version");
        return Bitmap::Load(file);
    } catch (const std::exception& error) {
        LogWarning("The cached banner cannot be used: {}", error.what());
        return {};
    }
}

/// Empty unless the download is a picture.
Bitmap DecodeAndCache(const WebResponse& download, const std::filesystem::path& file) {
    Bitmap picture;
    try {
        if (!download.Succeeded()) throw Error("{}", download.ErrorText());
        picture = Bitmap::Decode(AsBytes(download.body));
        LogInfo("download complete");
        LogInfo("save to: {}", file.string());
        ReplaceFile(file, picture.EncodePng());
    } catch (const Error& error) {
        LogWarning("The banner {} is not cached: {}", file.filename().string(), error.what());
    }
    return picture;
}

}  // namespace

Routine PlayFabManager::DownloadBanner(std::string image, std::string url) {
    if (!IsPlainFileName(image)) co_return;
    const std::filesystem::path file = Host::Current().DataFolder() / "AdvertisementBanners" / (image + ".png");
    Bitmap picture = LoadCached(file);
    if (picture.Empty() && ParseWebAddress(url)) {
        LogInfo("start download: {}", url);
        const WebCall call = Web::Current().Get(url);
        co_await Until([call] { return call.IsDone(); });
        picture = DecodeAndCache(call.Response(), file);
    }
    if (picture.Width() > 2)
        Config::Instance()->CustomTextures.emplace_back(std::move(picture), Sampling{.mipmaps = true});
}

}  // namespace fizzwick
