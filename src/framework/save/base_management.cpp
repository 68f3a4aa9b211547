#include "framework/save/base_management.h"

#include "engine/host.h"
#include "engine/scene.h"
#include "framework/core/updater.h"
#include "framework/save/data_storage.h"
#include "framework/save/encrypt.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

constexpr double kWaitMinSec = 1;
constexpr double kWaitMaxSec = 2;

/// In a frame that is slow anyway, nobody notices the write begin.
constexpr float kSlowFrame = 1.0f / 30;

void Write(const std::vector<Pair>& pairs, SaveMethod method, const BaseManagement::Paths& paths,
           const Encrypt& cipher) {
    try {
        if (method == SaveMethod::Xml) return DataStorage::SerializeXml(paths.xml, pairs);
        DataStorage::SerializeBinary(paths.binary, pairs);
        cipher.EncryptFile(paths.binary, paths.encrypted);
        DataStorage::DeleteFile(paths.binary);
    } catch (const std::exception& error) {
        LogError("The game data could not be saved: {}", error.what());
    }
}

std::vector<Pair> ReadEncrypted(const BaseManagement::Paths& paths, const Encrypt& cipher) {
    if (!DataStorage::FileExists(paths.encrypted)) return {};
    if (!cipher.DecryptFile(paths.encrypted, paths.binary)) {
        LogError("Binary File {} defect", paths.binary.string());
        return {};
    }
    std::vector<Pair> pairs = DataStorage::DeserializeBinary(paths.binary);
    DataStorage::DeleteFile(paths.binary);
    return pairs;
}

}  // namespace

BaseManagement::BaseManagement()
    : cipher_(*Encrypt::Instance()), useSaveMethod_(GameConfig::Instance()->UseSaveMethod) {}

void BaseManagement::SetPath(const std::string& fileName, bool pathToUserData, const std::string& extension) {
    const std::filesystem::path folder = pathToUserData ? Host::Current().DataFolder() : "";
    const auto named = [&](const std::string& usual) {
        return folder / (fileName + "." + (extension.empty() ? usual : extension));
    };
    paths_ = {.xml = named("xml"), .binary = folder / (fileName + ".bin"), .encrypted = named("dec")};
}

void BaseManagement::Serialize() {
    AwaitWriter();
    writer_ = std::thread(Write, collection_.Items, useSaveMethod_, paths_, std::cref(cipher_));
}

void BaseManagement::Deserialize() {
    AwaitWriter();
    if (useSaveMethod_ == SaveMethod::Xml) {
        collection_.Items = DataStorage::DeserializeXml(paths_.xml);
    } else if (useSaveMethod_ != SaveMethod::TextAsset) {
        collection_.Items = ReadEncrypted(paths_, cipher_);
    } else if (!textAsset_.empty()) {
        collection_.Items = DataStorage::DeserializeXmlContent(textAsset_);
    }
}

void BaseManagement::ForceSaving() {
    DoSaving();
    AwaitWriter();
}

void BaseManagement::Reset() {
    AwaitWriter();
    for (const auto& file : {paths_.xml, paths_.binary, paths_.encrypted}) DataStorage::DeleteFile(file);
    Clear();
}

void BaseManagement::MarkChanged() {
    if (changedAt_) return;
    changedAt_ = Time::Now();
    if (const Ref<Updater> updater = Updater::Existing()) {
        lateUpdate_ = updater->OnLateUpdate.Subscribe(subscriptions_.Watch(), [this] { SaveIfDue(); });
    }
}

void BaseManagement::SaveIfDue() {
    const double waited = Time::Now() - *changedAt_;
    if (waited > kWaitMaxSec || (waited > kWaitMinSec && Time::Delta() > kSlowFrame)) DoSaving();
}

void BaseManagement::DoSaving() {
    if (!std::exchange(changedAt_, std::nullopt)) return;
    lateUpdate_.End();
    Serialize();
    if (StaticDebug()) LogWarning("Save Pair");
}

void BaseManagement::AwaitWriter() {
    if (writer_.joinable()) writer_.join();
}

}  // namespace fizzwick::inline Brackwen::inline Framework
