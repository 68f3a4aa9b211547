/*
 * Gives each error code its HTTP status and builds the reply around it, whose JSON body holds just
 * the code and the message.
 */
#include "services/protocol/backend/call.h"

namespace fizzwick::services {
namespace {

int StatusOf(ErrorCode code) {
    switch (code) {
        case ErrorCode::NotSignedIn: return 401;
        case ErrorCode::Forbidden: return 403;
        case ErrorCode::UnknownCall: return 404;
        case ErrorCode::TooLarge: return 413;
        case ErrorCode::TooManyRequests: return 429;
        case ErrorCode::ServerFault: return 500;
        case ErrorCode::BadReply: return 502;
        case ErrorCode::Unreachable: return 503;
        // Codes without a status of their own share 400, so AlreadyTaken and InsufficientFunds are
        // told apart by the code in the body.
        default: return 400;
    }
}

}  // namespace

std::string BackendError::Report() const {
    return fmt::format("{}: {} ({}, HTTP {})", request, message, EnumName(code), httpStatus);
}

BackendReply ErrorReply(ErrorCode code, std::string message) {
    return {StatusOf(code), WriteJson(BackendError{.code = code, .message = std::move(message)})};
}

}  // namespace fizzwick::services
