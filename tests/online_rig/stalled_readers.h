#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fizzwick {

/// Connections to a plain HTTP server on loopback, from `addresses` of loopback's addresses in turn, each of which
/// sends `requests` calls for the catalog at once, with `ticket`, and reads none of the answers. They come ten from
/// each address at a time, a little after the last, so that the answers of those before have piled up.
class StalledReaders {
public:
    StalledReaders(uint16_t port, const std::string& ticket, int addresses, int perAddress, int requests);
    ~StalledReaders();
    StalledReaders(const StalledReaders&) = delete;
    StalledReaders& operator=(const StalledReaders&) = delete;

private:
    std::vector<int> sockets_;
};

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FIZZWICK_SANITIZED_SERVER
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define FIZZWICK_SANITIZED_SERVER
#endif

/// How long a player waits for the health: a sanitized server answers several times slower under the same flood.
#ifdef FIZZWICK_SANITIZED_SERVER
inline constexpr int kHealthPatience = 15;
#else
inline constexpr int kHealthPatience = 3;
#endif

/// Asks the server on loopback for its health, and gives what it answered within `patience` seconds: nothing if it
/// answered nothing.
std::string AskForHealth(uint16_t port, int patience = kHealthPatience);

}  // namespace fizzwick
