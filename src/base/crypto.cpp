/*
 * Wraps OpenSSL's hashing, keyed hashing, random bytes, password hashing and AES in calls that
 * return values or throw. Results of OpenSSL calls go through Check, which turns a failure into an
 * exception and empties the thread's error queue. Both AES directions share RunAes, and tokens and
 * GUIDs are hex made from RandomBytes.
 */
#include "base/crypto.h"

#include <array>
#include <memory>
#include <utility>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include "base/error.h"

namespace fizzwick {
namespace {

constexpr size_t kAesKeySize = 32;
constexpr size_t kAesBlockSize = 16;
// In bytes, 256 MiB. Scrypt needs a little over 128 * r * n, which is 32 MiB at the default cost;
// a cost that needs more than the limit makes the call fail.
constexpr uint64_t kScryptMemoryLimit = 256 << 20;

// Only 1 counts as success. Callers choose the exception type, so that bad input can be told from
// a failed call.
template <class Failure = Error>
void Check(int result, std::string_view operation) {
    if (result == 1) return;
    const char* reason = ERR_reason_error_string(ERR_peek_last_error());
    ERR_clear_error();  // A stale error would confuse the next TLS call on this thread.
    throw Failure("{} failed: {}", operation, reason ? reason : "no reason given");
}

Bytes RunAes(ByteView input, ByteView key, ByteView iv, bool encrypt) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them whatever the views hold, so
    // the sizes must be checked first.
    if (key.size() != kAesKeySize || iv.size() != kAesBlockSize) {
        throw Error("AES-256 needs a key of 32 bytes and an IV of 16, not {} and {}", key.size(), iv.size());
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    Check(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt), "AES");

    // Padding adds 1 to 16 bytes: 20 bytes encrypt to 32, and 16 also to 32. One spare block
    // covers either direction.
    Bytes output(input.size() + kAesBlockSize);
    int body = 0;
    int tail = 0;
    Check(EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), static_cast<int>(input.size())), "AES");
    // When decrypting, a wrong length or wrong padding shows up only here, hence the FormatError.
    Check<FormatError>(EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail), "AES's last block");
    output.resize(body + tail);
    return output;
}

}  // namespace

Digest Sha256(ByteView data) {
    Digest digest{};
    Check(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_sha256(), nullptr), "SHA-256");
    return digest;
}

HmacSha256::HmacSha256(ByteView key) {
    EVP_MAC* mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    keyed_ = mac ? EVP_MAC_CTX_new(mac) : nullptr;
    EVP_MAC_free(mac);  // The context keeps its own reference.
    std::array<OSSL_PARAM, 2> parameters{
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, const_cast<char*>("SHA256"), 0),
        OSSL_PARAM_construct_end()};
    const bool ready = keyed_ && EVP_MAC_init(keyed_, key.data(), key.size(), parameters.data());
    // A constructor that throws gets no destructor call, so the context has to be freed before
    // Check throws.
    if (!ready) EVP_MAC_CTX_free(std::exchange(keyed_, nullptr));
    Check(ready, "HMAC-SHA-256");
}

HmacSha256::~HmacSha256() {
    EVP_MAC_CTX_free(keyed_);
}

/// A copy of the keyed context takes the message, which saves setting up the key each time.
Digest HmacSha256::Of(ByteView data) const {
    const std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> mac(EVP_MAC_CTX_dup(keyed_), EVP_MAC_CTX_free);
    Digest digest{};
    size_t size = 0;
    // The chain stops at the first failure, so a copy that could not be made is never used.
    Check(mac && EVP_MAC_update(mac.get(), data.data(), data.size()) &&
              EVP_MAC_final(mac.get(), digest.data(), &size, digest.size()),
          "HMAC-SHA-256");
    return digest;
}

std::string Sha256Hex(std::string_view text) {
    return ToHex(Sha256(AsBytes(text)));
}

Bytes RandomBytes(size_t count) {
    Bytes bytes(count);
    Check(RAND_bytes(bytes.data(), static_cast<int>(count)), "drawing random bytes");
    return bytes;
}

std::string RandomToken(size_t byteCount) {
    return ToHex(RandomBytes(byteCount));
}

std::string NewGuid() {
    Bytes bytes = RandomBytes(16);
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // Version 4.
    // The top two bits become 10, the UUID variant: FF turns into BF.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    std::string text = ToHex(bytes);
    // The positions count the dashes already put in, so they must go in ascending order.
    for (const size_t dash : {8, 13, 18, 23}) text.insert(dash, 1, '-');
    return text;
}

bool SecretsEqual(ByteView a, ByteView b) {
    // The sizes come first, as CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes Scrypt(std::string_view password, ByteView salt, ScryptCost cost, size_t size) {
    Bytes key(size);
    Check(EVP_PBE_scrypt(password.data(), password.size(), salt.data(), salt.size(), cost.n, cost.r, cost.p,
                         kScryptMemoryLimit, key.data(), key.size()),
          "scrypt");
    return key;
}

Bytes EncryptAes256Cbc(ByteView plain, ByteView key, ByteView iv) {
    return RunAes(plain, key, iv, true);
}

Bytes DecryptAes256Cbc(ByteView cipher, ByteView key, ByteView iv) {
    return RunAes(cipher, key, iv, false);
}

}  // namespace fizzwick
