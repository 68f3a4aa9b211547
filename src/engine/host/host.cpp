/*
 * Prepares the data folder at construction and reports what goes wrong with files there, without
 * stopping the game for a folder that merely cannot be written. The outcome decides whether
 * preferences, credentials and the device id are saved or live in memory until the end. Problems
 * from all of these gather in one locked list, which the game empties with `TakeFileProblems`.
 */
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

// Each byte is two digits, so an id has 64 characters. Capitals are refused, as is any other
// length.
bool IsDeviceId(std::string_view text) {
    return text.size() == 2 * kDeviceIdBytes && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// Makes the folder, finds whether it can be written, and if so takes away what writes that were cut short left in
/// it. Throws Error when the folder cannot be made for another reason than a disk that is full or read-only: the
/// wrong place, such as below a file.
std::optional<WriteProblem> PrepareDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // With these failures the game can go on unsaved. The system's own code is turned into a
    // portable condition below, so that it compares with them.
    const auto playable = {std::errc::read_only_file_system, std::errc::permission_denied,
                           std::errc::no_space_on_device};
    if (error && std::ranges::find(playable, error.default_error_condition()) == playable.end()) {
        throw Error("Cannot make the data folder {}: {}", folder.string(), error.message());
    }
    // Asked even when the folder was made or already there, since an existing one may still refuse
    // writing.
    std::optional<WriteProblem> problem = FindWriteProblem(folder);
    if (problem) {
        LogWarning("[Host] Nothing can be saved in {} ({}): this run keeps what changes until it ends", folder.string(),
                   problem->reason);
    } else {
        RemoveStaleTemporariesBelow(folder);
    }
    return problem;
}

}  // namespace

// Members are built in the order of their declaration, and this relies on it: the settings give
// `DataFolder()`, the folder's check gives the flag for saving, and the mutex and list exist
// before either `Preferences`, which may report a damaged file while it is being built. In
// reverse, both are destroyed, with their last save, while the list can still take a report.
Host::Host(HostSettings settings)
    : settings_(std::move(settings)),
      dataFolderProblem_(PrepareDataFolder(DataFolder())),
      preferences_(
          DataFolder() / "preferences.json", FileAccess::Normal,
          [this](FileProblem problem) { ReportFileProblem(std::move(problem)); }, !dataFolderProblem_),
      credentials_(
          DataFolder() / "credentials.json", FileAccess::OwnerOnly,
          [this](FileProblem problem) { ReportFileProblem(std::move(problem)); }, !dataFolderProblem_) {
    if (dataFolderProblem_) {
        ReportFileProblem({.kind = FileProblem::Kind::NotWritable,
                           .file = DataFolder(),
                           .diskFull = dataFolderProblem_->diskFull,
                           .reason = dataFolderProblem_->reason});
    }
}

Host::~Host() = default;

std::string Host::PlatformName() const {
    return EnumName(GetPlatform());
}

bool Host::IsMobile() const {
    return GetPlatform() == Platform::Android || GetPlatform() == Platform::IPhonePlayer;
}

// Settles the id once and then answers from memory. A valid stored id is used even when the folder
// cannot be written. A damaged file is replaced by a new id only after it was set aside; if that
// throws, the new id stays in memory.
const std::string& Host::DeviceId() {
    if (!deviceId_.empty()) return deviceId_;
    const std::filesystem::path file = DataFolder() / "device_id";
    bool keep = !dataFolderProblem_;
    if (std::filesystem::exists(file)) {
        try {
            const std::string stored(Trim(ReadTextFile(file)));
            if (IsDeviceId(stored)) return deviceId_ = stored;
            const auto copy = SetAsideDamagedFile(file, "it holds no device id");
            ReportFileProblem({.kind = FileProblem::Kind::Damaged, .file = file, .copy = copy});
        } catch (const Error& error) {
            // What cannot be read or set aside is never overwritten.
            LogWarning("[Host] {}; this device plays as a new guest until the game ends", error.what());
            ReportFileProblem({.kind = FileProblem::Kind::Damaged, .file = file});
            keep = false;
        }
    }
    deviceId_ = RandomToken(kDeviceIdBytes);
    if (!keep) return deviceId_;
    try {
        ReplaceFile(file, deviceId_ + "\n", FileAccess::OwnerOnly);
    } catch (const Error& error) {
        LogWarning("[Host] {}", error.what());
        // Looked at afresh, because the disk may have filled up since the start. If the folder now
        // seems writable, the exception's text is the reason.
        const std::optional<WriteProblem> problem = FindWriteProblem(DataFolder());
        ReportFileProblem({.kind = FileProblem::Kind::NotSaved,
                           .file = file,
                           .diskFull = problem && problem->diskFull,
                           .reason = problem ? problem->reason : error.what()});
    }
    return deviceId_;
}

std::vector<FileProblem> Host::TakeFileProblems() {
    std::scoped_lock lock(fileProblemsMutex_);
    // Emptied under the same lock that reports take, so one arriving meanwhile is in this batch or
    // the next, never lost.
    return std::exchange(fileProblems_, {});
}

void Host::ReportFileProblem(FileProblem problem) {
    std::scoped_lock lock(fileProblemsMutex_);
    fileProblems_.push_back(std::move(problem));
}

// An offset of 3600 seconds turns 12:00 UTC into 13:00.
LocalTime Host::ToLocal(UtcTime time) const {
    return LocalTime(time.time_since_epoch() + UtcOffset(time));
}

// The digit keys drop all but the last character of their name, so "Key7" becomes "7". Other keys
// show their whole name.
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
