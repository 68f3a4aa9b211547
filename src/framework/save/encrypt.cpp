#include "framework/save/encrypt.h"

#include "base/crypto.h"
#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/host.h"
#include "framework/startup/game_config.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

constexpr size_t kKeySize = 32;

bool MakesKey(std::string_view text) {
    return text.size() >= kKeySize &&
           std::ranges::all_of(AsBytes(text).first(kKeySize), [](uint8_t c) { return c < 128; });
}

bool Transform(std::string_view verb, const std::filesystem::path& input, const std::filesystem::path& output,
               const auto& cipher) {
    try {
        ReplaceFile(output, cipher(ReadFile(input)), FileAccess::OwnerOnly);
        return true;
    } catch (const Error& error) {
        LogWarning("failed to {} file: {}", verb, error.what());
        return false;
    }
}

}  // namespace

Encrypt::Encrypt() : Encrypt(Host::Current().DeviceId(), GameConfig::Instance()->FallbackKeyText) {}

Encrypt::Encrypt(std::string_view deviceId, std::string_view fallbackKeyText) {
    const std::string_view text = MakesKey(deviceId) ? deviceId : fallbackKeyText;
    if (MakesKey(text)) keyText_ = text.substr(0, kKeySize);
}

ByteView Encrypt::Key() const {
    if (keyText_.empty()) throw Error("There is no Key");
    return AsBytes(keyText_);
}

bool Encrypt::EncryptFile(const std::filesystem::path& inputFile, const std::filesystem::path& outputFile) const {
    return Transform("encrypt", inputFile, outputFile,
                     [this](ByteView in) { return EncryptAes256Cbc(in, Key(), IV()); });
}

bool Encrypt::DecryptFile(const std::filesystem::path& inputFile, const std::filesystem::path& outputFile) const {
    return Transform("decrypt", inputFile, outputFile,
                     [this](ByteView in) { return DecryptAes256Cbc(in, Key(), IV()); });
}

Bytes Encrypt::EncryptStringToBytes(std::string_view plainText) const {
    if (plainText.empty()) throw Error("The plainText is empty");
    return EncryptAes256Cbc(AsBytes(plainText), Key(), IV());
}

std::string Encrypt::DecryptStringFromBytes(ByteView cipherText) const {
    if (cipherText.empty()) throw Error("The cipherText is empty");
    return std::string(AsText(DecryptAes256Cbc(cipherText, Key(), IV())));
}

}  // namespace fizzwick::inline Brackwen::inline Framework
