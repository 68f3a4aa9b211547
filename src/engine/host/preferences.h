#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/files.h"
#include "engine/host/file_problem.h"

namespace fizzwick {

/// Small values by key, kept in one JSON file. A key holds one value; read as another type, it gives the fallback.
/// Changes are saved within a second and at the end, so `Save` is only for what must be on disk now.
class Preferences {
public:
    /// A damaged file is set aside, and the preferences start empty. Without `keep` nothing is written, and where a
    /// damaged file cannot be set aside it is not written either. What goes wrong goes to `report`.
    explicit Preferences(std::filesystem::path file, FileAccess access = FileAccess::Normal,
                         FileProblemReport report = {}, bool keep = true);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// The player's preferences in the current App.
    static Preferences& Current();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value);
    void SetText(std::string_view key, std::string value) { Set(key, std::move(value)); }

    bool Has(std::string_view key) const { return values_.contains(key); }
    void Delete(std::string_view key);

    /// Writes the file if anything has changed. A failure is logged and reported, the file keeps what it held, and the
    /// values stay for the next try.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Load();

    std::filesystem::path file_;
    FileAccess access_;
    FileProblemReport report_;
    bool keep_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    bool lastSaveFailed_ = false;
};

}  // namespace fizzwick
