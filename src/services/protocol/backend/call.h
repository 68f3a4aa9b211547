#pragma once

// What travels between the backend's client and the backend, in the game's process and over HTTP alike.
//
// A request is a record with a `kName` and a `Result`. Over HTTP it is `POST /api/NAME` with the record as its body
// and the session ticket as a bearer token. The reply is 200 and the result, or another status and a BackendError.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/json_record.h"

namespace fizzwick::services {

/// Whole seconds since 1970-01-01 00:00 UTC.
using UnixTime = int64_t;

constexpr std::string_view kDefaultTitleId = "FIZZ";
constexpr std::string_view kApiPath = "/api/";
constexpr uint16_t kDefaultPort = 7460;
constexpr size_t kMaxRequestBytes = 256 * 1024;

struct BackendCall {
    std::string name;
    std::string ticket;
    std::string body;
};

struct BackendReply {
    int status = 200;
    std::string body;
};

enum class ErrorCode {
    InvalidParams = 1000,
    NameNotAvailable = 1058,

    Unreachable = 1100,
    BadReply,
    ServerFault,
    UnknownCall,
    TooLarge,
    TooManyRequests,
    NotSignedIn,
    Forbidden,
    AccountNotFound,
    WrongCredentials,
    AlreadyTaken,
    NotFound,
    InsufficientFunds,
    /// Well formed, but against the rules of the game as things stand.
    NotAllowed,
};

}  // namespace fizzwick::services

template <>
inline constexpr std::pair<int, int> fizzwick::kEnumRange<fizzwick::services::ErrorCode> = {1000, 1127};

namespace fizzwick::services {

struct BackendError {
    /// 503 when the server could not be reached. Never 400 unless the server itself refused.
    int httpStatus = 503;
    ErrorCode code = ErrorCode::Unreachable;
    /// A sentence fit to show to the player.
    std::string message;
    /// The name of the request that failed.
    std::string request;

    /// All of the above in one line, for the log.
    std::string Report() const;

    void Members(JsonMembers& member) {
        member.Required("code", code);
        member.Required("message", message);
    }
};

/// The reply that carries this error, under the status that goes with its code.
BackendReply ErrorReply(ErrorCode code, std::string message);

struct EmptyResult {
    void Members(JsonMembers&) {}
};

}  // namespace fizzwick::services
