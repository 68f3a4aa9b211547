/*
 * Compares hashing, key derivation and encryption with published results, and checks that damaged
 * input and a wrong key size are refused.
 */
#include "base/crypto.h"

#include "support/throws.h"

namespace fizzwick {
namespace {

TEST(Crypto, MatchesThePublishedVectors) {
    // FIPS 180-2, RFC 4231, RFC 7914 and NIST SP 800-38A.
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const HmacSha256 hmac(AsBytes("Jefe"));
    // The second pass shows that Of leaves the keyed object as it was, so it can serve several
    // messages.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(ToHex(hmac.Of(AsBytes("what do ya want for nothing?"))),
                  "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    }
    EXPECT_EQ(ToHex(Scrypt("password", AsBytes("NaCl"), {1024, 8, 16}, 16)), "fd3c2ce8522a9d309bf979817bc61a3c");

    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const Bytes cipher = EncryptAes256Cbc(plain, key, iv);
    // The plain text fills two blocks exactly, so padding adds a third. Only the first two are
    // compared here.
    EXPECT_THAT(ToHex(cipher), testing::StartsWith("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"));
    EXPECT_EQ(DecryptAes256Cbc(cipher, key, iv), plain);

    // 40 bytes are not a whole number of 16-byte blocks; 32 bytes are, but the block with the
    // padding is gone.
    EXPECT_THROW(DecryptAes256Cbc(ByteView(cipher).first(40), key, iv), FormatError);
    EXPECT_THROW(DecryptAes256Cbc(ByteView(cipher).first(32), key, iv), FormatError);
    // The 16-byte vector stands in the key's place.
    EXPECT_THAT([&] { EncryptAes256Cbc(plain, iv, iv); }, FailsSaying("a key of 32 bytes"));
}

TEST(Crypto, GuidsAreWellFormedAndDiffer) {
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace fizzwick
