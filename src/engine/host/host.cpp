#include "engine/host/host.h"

#include "base/crypto.h"
#include "base/enum_names.h"
#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"

namespace fizzwick {
namespace {

constexpr std::size_t kDeviceIdBytes = 32;

HostSettings WithDataFolderMade(HostSettings settings) {
    std::error_code error;
    std::filesystem::create_directories(settings.dataFolder, error);
    if (error) throw Error("Cannot make the data folder {}: {}", settings.dataFolder.string(), error.message());
    return settings;
}

bool IsDeviceId(std::string_view text) {
    return text.size() == 2 * kDeviceIdBytes && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string LoadOrMakeDeviceId(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) {
        const std::string stored(Trim(ReadTextFile(file)));
        if (IsDeviceId(stored)) return stored;
        SetAsideDamagedFile(file, "it holds no device id");
    }
    const std::string id = RandomToken(kDeviceIdBytes);
    ReplaceFile(file, id + "\n", FileAccess::OwnerOnly);
    return id;
}

}  // namespace

Host::Host(HostSettings settings)
    : settings_(WithDataFolderMade(std::move(settings))),
      preferences_(DataFolder() / "preferences.json"),
      credentials_(DataFolder() / "credentials.json", FileAccess::OwnerOnly) {}

Host::~Host() = default;

std::string Host::PlatformName() const {
    return EnumName(GetPlatform());
}

bool Host::IsMobile() const {
    return GetPlatform() == Platform::Android || GetPlatform() == Platform::IPhonePlayer;
}

const std::string& Host::DeviceId() {
    if (deviceId_.empty()) deviceId_ = LoadOrMakeDeviceId(DataFolder() / "device_id");
    return deviceId_;
}

LocalTime Host::ToLocal(UtcTime time) const {
    return LocalTime(time.time_since_epoch() + UtcOffset(time));
}

std::string Host::KeyLabel(Key key) const {
    const std::string name = EnumName(key);
    return key >= Key::Key0 && key <= Key::Key9 ? name.substr(name.size() - 1) : name;
}

bool Host::OpenUrl(std::string_view url) {
    if (ParseWebAddress(url)) return LaunchBrowser(std::string(url));
    LogWarning("[Host] Not opening \"{}\": it is no http or https address", url);
    return false;
}

std::string LoadTextResource(std::string_view name) {
    return ReadTextFile(AssetPath("resources") / fmt::format("{}.json", name));
}

}  // namespace fizzwick
