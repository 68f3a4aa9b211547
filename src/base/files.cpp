/*
 * Reads files whole, replaces them so that a reader finds either the old content or the new, and
 * cleans up after writes that were cut short. OpenFile does the system calls and throws
 * std::system_error, which the functions around it turn into an Error or a WriteProblem. Temporary
 * names made here must keep the shape that TemporaryOf recognises. Two process-wide records, each
 * behind its own mutex, hold the simulated write errors and the first broken install.
 */
#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <system_error>

#include "base/crypto.h"
#include "base/error.h"
#include "base/log.h"

namespace fizzwick {
namespace {

namespace fs = std::filesystem;

/// The random part of a temporary file's name, in hex digits.
constexpr std::size_t kTemporaryTokenBytes = 4;
/// What FindWriteProblem writes: enough that a disk with only a few blocks left counts as full.
constexpr std::size_t kProbeBytes = 64 << 10;

// Gives one spelling per path, so that paths can be compared element by element. "/a/b/" has an
// empty last element, which the parent path drops, leaving "/a/b". Symbolic links are not
// resolved.
fs::path Normal(const fs::path& path) {
    fs::path normal = fs::absolute(path).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

struct SimulatedWriteErrors {
    std::mutex mutex;
    std::vector<std::pair<fs::path, int>> folders;

    // The error number set for the folder that holds this file, or 0. If several folders match,
    // the one set earliest wins.
    int For(const fs::path& file) {
        std::scoped_lock lock(mutex);
        if (folders.empty()) return 0;
        const fs::path absolute = Normal(file);
        for (const auto& [folder, error] : folders) {
            // Compares whole path elements, so "/data/save" covers "/data/save/x" but not
            // "/data/saves/x".
            const auto [end, unused] = std::ranges::mismatch(folder, absolute);
            if (end == folder.end()) return error;
        }
        return 0;
    }
};

SimulatedWriteErrors& TheSimulatedWriteErrors() {
    static SimulatedWriteErrors errors;
    return errors;
}

/// Throws std::system_error.
class OpenFile {
public:
    // A simulated error sets errno and returns -1, so Retry handles it just like a real one. It
    // applies only to opening for writing; reading goes on as usual. The mode matters only with
    // O_CREAT.
    OpenFile(const fs::path& path, int flags, mode_t mode = 0)
        : descriptor_(Retry([&] {
              const int simulated = (flags & (O_WRONLY | O_RDWR)) ? TheSimulatedWriteErrors().For(path) : 0;
              if (simulated == 0) return open(path.c_str(), flags | O_CLOEXEC, mode);
              errno = simulated;
              return -1;
          })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor_); }

    std::string ReadAll() const {
        std::string content;
        char block[1 << 16];
        // A size of 0 means the end of the file and ends the loop; errors have already thrown in
        // Retry.
        while (const ssize_t size = Retry([&] { return read(descriptor_, block, sizeof block); })) {
            content.append(block, size);
        }
        return content;
    }

    void WriteAll(ByteView content) const {
        while (!content.empty()) {
            // One write may take only part of the content, so the loop goes on with the rest.
            content = content.subspan(Retry([&] { return write(descriptor_, content.data(), content.size()); }));
        }
        // Some write errors surface only when the data reaches the disk, so success is not
        // reported before this.
        Sync();
    }

    void Sync() const {
        Retry([&] { return fsync(descriptor_); });
    }

private:
    template <class Call>
    static std::invoke_result_t<Call> Retry(Call call) {
        // A signal can interrupt a call before it has done anything; EINTR therefore means to try
        // again, and any other error throws.
        while (true) {
            if (const auto result = call(); result >= 0) return result;
            if (errno != EINTR) throw std::system_error(errno, std::generic_category());
        }
    }

    int descriptor_;
};

}  // namespace

std::string ReadTextFile(const fs::path& file) {
    try {
        return OpenFile(file, O_RDONLY).ReadAll();
    } catch (const std::system_error& error) {
        throw Error("cannot read {}: {}", file.string(), error.code().message());
    }
}

Bytes ReadFile(const fs::path& file) {
    return ToBytes(AsBytes(ReadTextFile(file)));
}

// Writes a temporary beside the file, syncs it, then renames it over the file. Being in the same
// folder keeps it on the same file system, which the rename needs. If only the final sync of the
// folder fails, the Error comes although the new content is already in place.
void ReplaceFile(const fs::path& file, ByteView content, FileAccess access) {
    const fs::path aside = fmt::format("{}.{}.tmp", file.string(), RandomToken(kTemporaryTokenBytes));
    try {
        if (file.has_parent_path()) fs::create_directories(file.parent_path());
        // O_EXCL refuses a name that exists, so no other file is overwritten. The umask still
        // narrows 0666. The file is closed at the end of this statement, before the rename.
        OpenFile(aside, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0666).WriteAll(content);
        fs::rename(aside, file);
        // Until its folder is on the disk too, a power cut could still bring back the old content.
        OpenFile(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY).Sync();
    } catch (const std::system_error& error) {
        // A separate error code keeps a failed removal from hiding the error that is reported.
        std::error_code ignored;
        fs::remove(aside, ignored);
        throw Error("cannot write {}: {}", file.string(), error.code().message());
    }
}

void ReplaceFile(const fs::path& file, std::string_view content, FileAccess access) {
    ReplaceFile(file, AsBytes(content), access);
}

namespace {

/// The name of the file that this one is a temporary of, as `ReplaceFile` names them (NAME.TOKEN.tmp), or as the
/// journals of a database built under such a name; none when it is no such thing.
std::optional<std::string_view> TemporaryOf(std::string_view name) {
    // In "save.db.0a1b2c3d.tmp-wal" this finds 16. What follows is "-wal", the 8 digits start at
    // 8, the dot is at 7, and the result is "save.db". The result is a view into the argument.
    const std::size_t end = name.rfind(".tmp");
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view after = name.substr(end + 4);
    if (!after.empty() && after != "-wal" && after != "-shm" && after != "-journal") return std::nullopt;
    constexpr std::size_t kDigits = 2 * kTemporaryTokenBytes;
    // Requires 8 digits, the dot and at least one character of a name before it, which also keeps
    // the index below from wrapping.
    if (end < kDigits + 2 || name[end - kDigits - 1] != '.') return std::nullopt;
    if (name.substr(end - kDigits, kDigits).find_first_not_of("0123456789abcdef") != std::string_view::npos) {
        return std::nullopt;
    }
    return name.substr(0, end - kDigits - 1);
}

void RemoveStale(const fs::directory_entry& entry) {
    std::error_code ignored;
    if (fs::remove(entry.path(), ignored)) {
        LogInfo("Took away {}, left by a write that was cut short", entry.path().filename().string());
    }
}

}  // namespace

// Call it only while nothing is writing the file, as a temporary in use looks the same as a stale
// one. A folder that cannot be opened yields no entries.
void RemoveStaleTemporaries(const fs::path& file) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        // TemporaryOf returns a view into a temporary string, which lives just until this
        // condition has been evaluated.
        if (TemporaryOf(entry.path().filename().string()) == file.filename().string()) RemoveStale(entry);
    }
}

void RemoveStaleTemporariesBelow(const fs::path& folder) {
    std::vector<fs::directory_entry> stale;
    std::error_code error;
    // A folder that cannot be read is passed over, and so is what is below it.
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        std::error_code unknown;
        if (entry->is_regular_file(unknown) && TemporaryOf(entry->path().filename().string())) stale.push_back(*entry);
    }
    // Removal waits until the walk is over, so that the folders do not change under the iterator.
    std::ranges::for_each(stale, RemoveStale);
}

// Renames the file to a free name that carries the date of its last write, and its companions with
// it. Companions are endings added to the file's full name, such as "-wal". Returns the new path,
// or throws if the file itself cannot be moved.
fs::path SetAsideDamagedFile(const fs::path& file, std::string_view problem,
                             std::initializer_list<std::string_view> companions) {
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    std::string date = "unknown";
    if (!error) {
        const std::chrono::year_month_day day(
            std::chrono::floor<std::chrono::days>(std::chrono::file_clock::to_sys(written)));
        date = fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                           static_cast<unsigned>(day.day()));
    }
    const std::string base = fmt::format("{}.damaged-{}", file.string(), date);
    fs::path aside = base;
    // A name is free only if no companion's name is taken either, so that the set stays together.
    // The second file of a day gets "-2", the next "-3".
    const auto taken = [&](const fs::path& name) {
        return fs::exists(name) || std::ranges::any_of(companions, [&](std::string_view end) {
                   return fs::exists(name.string() + std::string(end));
               });
    };
    for (int number = 2; taken(aside); ++number) aside = fmt::format("{}-{}", base, number);

    // The rename does not go through OpenFile, so a simulated error has to be looked up here.
    if (const int simulated = TheSimulatedWriteErrors().For(file)) {
        error = std::error_code(simulated, std::generic_category());
    } else {
        fs::rename(file, aside, error);
    }
    if (error) throw Error("{} is damaged ({}) and cannot be set aside: {}", file.string(), problem, error.message());
    for (const std::string_view end : companions) {
        if (fs::exists(file.string() + std::string(end))) {
            fs::rename(file.string() + std::string(end), aside.string() + std::string(end), error);
        }
    }
    LogWarning("{} is damaged ({}) and was set aside as {}", file.string(), problem, aside.string());
    return aside;
}

// Finds out by really writing and syncing a file, which also meets full disks and quotas that
// permissions do not show. The folder is created if need be. A probe left by a crash has a name
// that RemoveStaleTemporariesBelow recognises.
std::optional<WriteProblem> FindWriteProblem(const fs::path& folder) {
    const fs::path probe = folder / fmt::format(".write-test.{}.tmp", RandomToken(kTemporaryTokenBytes));
    try {
        fs::create_directories(folder);
        OpenFile(probe, O_WRONLY | O_CREAT | O_EXCL, 0600).WriteAll(Bytes(kProbeBytes));
        fs::remove(probe);
        return std::nullopt;
    } catch (const std::system_error& error) {
        std::error_code ignored;
        fs::remove(probe, ignored);
        // A used-up quota counts as a full disk.
        const bool full = error.code() == std::errc::no_space_on_device || error.code().value() == EDQUOT;
        return WriteProblem{.diskFull = full, .reason = error.code().message()};
    }
}

// Replaces any earlier setting for the same folder; an error of 0 just removes it.
void SimulateWriteError(const fs::path& folder, int error) {
    SimulatedWriteErrors& errors = TheSimulatedWriteErrors();
    std::scoped_lock lock(errors.mutex);
    const fs::path absolute = Normal(folder);
    std::erase_if(errors.folders, [&](const auto& entry) { return entry.first == absolute; });
    if (error != 0) errors.folders.emplace_back(absolute, error);
}

int SimulatedWriteErrorAt(const fs::path& file) {
    return TheSimulatedWriteErrors().For(file);
}

// The extension includes its dot. A folder that cannot be opened gives an empty list. Sorting
// makes the order the same on every run, as directories list their entries in no fixed order.
std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

namespace {

struct FirstBrokenInstall {
    std::mutex mutex;
    std::optional<std::string> message;
};

FirstBrokenInstall& TheFirstBrokenInstall() {
    static FirstBrokenInstall first;
    return first;
}

}  // namespace

BrokenInstall::BrokenInstall(const fs::path& file, std::string_view reason)
    : Error("The game's file {} is missing or damaged ({}). Install the game again.", file.string(), reason) {}

// Keeps the message before throwing, so that BrokenInstallMessage can still give it after the
// exception has been caught. Only the first is kept; later ones are thrown but not recorded.
void ThrowBrokenInstall(const fs::path& file, std::string_view reason) {
    BrokenInstall broken(file, reason);
    FirstBrokenInstall& first = TheFirstBrokenInstall();
    std::scoped_lock lock(first.mutex);
    if (!first.message) first.message = broken.what();
    throw broken;
}

std::optional<std::string> BrokenInstallMessage() {
    FirstBrokenInstall& first = TheFirstBrokenInstall();
    std::scoped_lock lock(first.mutex);
    return first.message;
}

// Follows the link to the running program, so the result does not depend on the working directory.
// It is looked up once.
fs::path ProgramFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

// Assets sit beside the program's folder: a program in "/opt/game/bin" uses "/opt/game/assets". An
// empty path returns the folder itself, as appending it would leave a trailing slash.
fs::path AssetPath(const fs::path& relative) {
    static const fs::path folder = fs::weakly_canonical(ProgramFolder().parent_path() / "assets");
    return relative.empty() ? folder : folder / relative;
}

fs::path GeneratedPath(const fs::path& relative) {
    const fs::path folder = ProgramFolder().parent_path() / "generated";
    return relative.empty() ? folder : folder / relative;
}

}  // namespace fizzwick
