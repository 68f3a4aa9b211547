#pragma once

#include "base/error.h"
#include "services/protocol/backend/call.h"

namespace fizzwick::server {

using services::ErrorCode;

/// Thrown to turn a request down, which undoes whatever it had done. The player may be shown the message.
class Refusal : public Error {
public:
    template <class... Args>
    Refusal(ErrorCode code, fmt::format_string<const Args&...> format, const Args&... args)
        : Error(fmt::vformat(format, fmt::make_format_args(args...))), code_(code) {}

    ErrorCode Code() const { return code_; }

private:
    ErrorCode code_;
};

/// Refuses a text that has too few or too many characters, or any that cannot be shown.
void ExpectText(std::string_view what, std::string_view text, size_t least, size_t most);

}  // namespace fizzwick::server
