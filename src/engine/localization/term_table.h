#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace fizzwick {

/// One language's texts by term, from files like this:
///
///     # A comment.
///     [Menu/Main]
///     ShopButton = Shop
///     Greeting = Hello, {0}!\nReady?
///     Prefix = "Quotes keep the blank at the end: "
class TermTable {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    /// From every .txt file in the folder.
    static TermTable Load(const std::filesystem::path& folder);

    /// Throws a FormatError that names the file and the line, also for a term that is there already.
    void Add(std::string_view text, std::string_view fileName);

    const std::string* Find(std::string_view term) const;
    const Texts& All() const { return texts_; }

private:
    void AddLine(std::string_view line, std::string& family);

    Texts texts_;
};

}  // namespace fizzwick
