#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "base/crypto.h"
#include "base/error.h"

namespace fizzwick {
namespace {

namespace fs = std::filesystem;

/// Throws std::system_error.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags, mode_t mode = 0)
        : descriptor_(Retry([&] { return open(path.c_str(), flags | O_CLOEXEC, mode); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor_); }

    std::string ReadAll() const {
        std::string content;
        char block[1 << 16];
        while (const ssize_t size = Retry([&] { return read(descriptor_, block, sizeof block); })) {
            content.append(block, size);
        }
        return content;
    }

    void WriteAll(ByteView content) const {
        while (!content.empty()) {
            content = content.subspan(Retry([&] { return write(descriptor_, content.data(), content.size()); }));
        }
        Sync();
    }

    void Sync() const {
        Retry([&] { return fsync(descriptor_); });
    }

private:
    template <class Call>
    static std::invoke_result_t<Call> Retry(Call call) {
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

void ReplaceFile(const fs::path& file, ByteView content, FileAccess access) {
    const fs::path aside = fmt::format("{}.{}.tmp", file.string(), RandomToken(4));
    try {
        if (file.has_parent_path()) fs::create_directories(file.parent_path());
        OpenFile(aside, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0666).WriteAll(content);
        fs::rename(aside, file);
        // Until its folder is on the disk too, a power cut could still bring back the old content.
        OpenFile(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY).Sync();
    } catch (const std::system_error& error) {
        std::error_code ignored;
        fs::remove(aside, ignored);
        throw Error("cannot write {}: {}", file.string(), error.code().message());
    }
}

void ReplaceFile(const fs::path& file, std::string_view content, FileAccess access) {
    ReplaceFile(file, AsBytes(content), access);
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

fs::path ProgramFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

fs::path AssetPath(const fs::path& relative) {
    static const fs::path folder = fs::weakly_canonical(ProgramFolder().parent_path() / "assets");
    return relative.empty() ? folder : folder / relative;
}

fs::path GeneratedPath(const fs::path& relative) {
    const fs::path folder = ProgramFolder().parent_path() / "generated";
    return relative.empty() ? folder : folder / relative;
}

}  // namespace fizzwick
