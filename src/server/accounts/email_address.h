#pragma once

#include "server/backend/refusal.h"

namespace fizzwick::server {

/// Refuses what cannot be an e-mail address, or could be read as more than one in a mail's header.
inline void ExpectEmailAddress(std::string_view address) {
    ExpectText("e-mail address", address, 3, 254);
    const size_t at = address.find('@');
    if (at == 0 || at >= address.size() - 1 || at != address.rfind('@') ||
        address.find_first_of(" ,;:<>\"") != std::string_view::npos) {
        throw Refusal(ErrorCode::InvalidParams, "That is not an e-mail address.");
    }
}

}  // namespace fizzwick::server
