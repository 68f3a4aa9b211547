#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "framework/core/singleton.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// The cipher of the save file: AES-256 in CBC mode, with the key and the IV taken from the device's id. It never
/// changes once made, so any thread may use it.
class Encrypt : public Singleton<Encrypt> {
public:
    /// For this device, with GameConfig's fallback.
    Encrypt();

    /// The key is the first of the two texts that begins with 32 ASCII characters. Without one, every operation fails.
    Encrypt(std::string_view deviceId, std::string_view fallbackKeyText);

    /// A failure is logged, gives false and leaves the output file as it was.
    bool EncryptFile(const std::filesystem::path& inputFile, const std::filesystem::path& outputFile) const;
    bool DecryptFile(const std::filesystem::path& inputFile, const std::filesystem::path& outputFile) const;

    /// These throw Error, also for nothing to work on.
    Bytes EncryptStringToBytes(std::string_view plainText) const;
    std::string DecryptStringFromBytes(ByteView cipherText) const;

private:
    ByteView Key() const;
    ByteView IV() const { return Key().first(16); }

    std::string keyText_;
};

}  // namespace fizzwick::inline Brackwen::inline Framework
