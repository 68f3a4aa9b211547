#pragma once

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace fizzwick {

/// What all our code throws. The message says what went wrong, and where, in words fit for the log.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

/// Bytes or text from outside are truncated or malformed.
class FormatError : public Error {
public:
    using Error::Error;
};

}  // namespace fizzwick
