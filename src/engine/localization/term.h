#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace fizzwick {

/// Makes a text out of terms and figures, as `Translate` and `FormatNumber` do: made again when the language changes.
using Composer = std::function<std::string()>;

/// The key of a text that is known to exist. As a component's field it is checked when the scene loads.
class Term {
public:
    Term() = default;

    /// Throws Error for a term that does not exist. An empty key gives no term.
    static Term Parse(std::string_view key);

    const std::string& Key() const { return key_; }
    /// In the current language; empty for no term.
    std::string Text() const;

    explicit operator bool() const { return !key_.empty(); }
    bool operator==(const Term&) const = default;

private:
    std::string key_;
};

}  // namespace fizzwick
