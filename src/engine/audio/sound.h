#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fizzwick {

/// A named clip, one of those that the build makes from assets/sounds/. It is a cheap value, and as a field it is
/// checked when the scene loads. A Sound made with no name is none: false, silent and of no length.
class Sound {
public:
    Sound() = default;

    /// Throws Error for an unknown name. The empty name gives none.
    static Sound Parse(std::string_view name);
    /// None for an unknown name.
    static Sound Find(std::string_view name);
    /// Sorted by name.
    static std::vector<Sound> All();

    explicit operator bool() const { return entry_ != nullptr; }
    auto operator<=>(const Sound&) const = default;

    const std::string& Name() const { return GetEntry().name; }
    const std::filesystem::path& File() const { return GetEntry().file; }
    /// In seconds, at pitch 1.
    float Length() const { return GetEntry().length; }

private:
    struct Entry {
        std::string name;
        std::filesystem::path file;
        float length = 0;
    };

    explicit Sound(const Entry* entry) : entry_(entry) {}

    static const std::vector<Entry>& Catalogue();
    const Entry& GetEntry() const;

    const Entry* entry_ = nullptr;
};

}  // namespace fizzwick
