#pragma once

// Thin calls into OpenSSL. Failures throw Error.

#include <array>
#include <string>
#include <string_view>

#include "base/bytes.h"

struct evp_mac_ctx_st;

namespace fizzwick {

using Digest = std::array<uint8_t, 32>;

Digest Sha256(ByteView data);
std::string Sha256Hex(std::string_view text);

/// HMAC-SHA-256 under one key, made ready once for many short messages. Each object belongs to one thread.
class HmacSha256 {
public:
    explicit HmacSha256(ByteView key);
    ~HmacSha256();
    HmacSha256(const HmacSha256&) = delete;
    HmacSha256& operator=(const HmacSha256&) = delete;

    Digest Of(ByteView data) const;

private:
    evp_mac_ctx_st* keyed_ = nullptr;
};

/// Unpredictable: fit for keys and tickets.
Bytes RandomBytes(size_t count);

/// That many random bytes, in hex.
std::string RandomToken(size_t byteCount = 32);

/// A random UUID in its usual 36 characters.
std::string NewGuid();

/// Takes as long wherever the two differ.
bool SecretsEqual(ByteView a, ByteView b);

struct ScryptCost {
    uint64_t n = 1 << 15;
    uint64_t r = 8;
    uint64_t p = 1;
};

Bytes Scrypt(std::string_view password, ByteView salt, ScryptCost cost = {}, size_t size = 32);

/// AES-256 in CBC mode with PKCS#7 padding: a key of 32 bytes, an IV of 16.
Bytes EncryptAes256Cbc(ByteView plain, ByteView key, ByteView iv);

/// Throws FormatError when the length or the padding is wrong, as it mostly is under another key.
Bytes DecryptAes256Cbc(ByteView cipher, ByteView key, ByteView iv);

}  // namespace fizzwick
