/*
 * Reads term files into one map, file by file in `Load`, line by line in `Add`. An error gains its
 * context on the way up: `AddLine` says what is wrong, `Add` puts file and line before it, and
 * `Load` reports a broken install.
 */
#include "engine/localization/term_table.h"

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"

namespace fizzwick {
namespace {

std::string ReadValue(std::string_view written) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    const bool quoted = written.size() >= 2 && written.front() == '"' && written.back() == '"';
    if (quoted) written = written.substr(1, written.size() - 2);

    std::string text;
    for (std::size_t at = 0; at < written.size(); ++at) {
        if (written[at] != '\\') {
            text += written[at];
            continue;
        }
        // Takes the backslash and the character after it, and steps past the first; the loop steps
        // past the second. A backslash at the very end gives an escape of one character, which
        // throws.
        const std::string_view escape = written.substr(at++, 2);
        if (escape != "\\n" && escape != "\\\\") throw FormatError(R"(unknown escape {}: there are \n and \\)", escape);
        text += escape == "\\n" ? '\n' : '\\';
    }
    return text;
}

}  // namespace

TermTable TermTable::Load(const std::filesystem::path& folder) {
    TermTable table;
    for (const std::filesystem::path& file : ListFiles(folder, ".txt")) {
        try {
            table.Add(ReadTextFile(file), file.string());
        } catch (const FormatError& error) {
            ThrowBrokenInstall(file, error.what());
        }
    }
    return table;
}

void TermTable::Add(std::string_view text, std::string_view fileName) {
    // Carried from line to line but not from text to text. After [Menu/Main], ShopButton becomes
    // Menu/Main/ShopButton; before any heading a name stands alone.
    std::string family;
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++number;
        try {
            AddLine(Trim(line), family);
        } catch (const FormatError& error) {
            throw FormatError("{}:{}: {}", fileName, number, error.what());
        }
    }
}

void TermTable::AddLine(std::string_view line, std::string& family) {
    if (line.empty() || line.starts_with('#')) return;
    if (!IsValidUtf8(line)) throw FormatError("this is not UTF-8");
    if (line.starts_with('[') && line.ends_with(']')) {
        family = fmt::format("{}/", Trim(line.substr(1, line.size() - 2)));
        return;
    }
    // Only the first equals sign divides, so a text may contain more of them.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) throw FormatError("expected [Family] or Name = text");
    const std::string term = family + std::string(Trim(line.substr(0, equals)));
    if (!texts_.emplace(term, ReadValue(Trim(line.substr(equals + 1)))).second) {
        throw FormatError("the term \"{}\" is defined twice", term);
    }
}

const std::string* TermTable::Find(std::string_view term) const {
    const auto found = texts_.find(term);
    return found == texts_.end() ? nullptr : &found->second;
}

}  // namespace fizzwick
