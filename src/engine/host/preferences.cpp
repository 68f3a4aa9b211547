/*
 * Holds typed values in memory, read from a JSON file at construction and written back as a whole
 * by `Save`. Changes only set a flag, so `Save` can be called often and touches the disk only when
 * there is something new. A file that cannot be understood is set aside and the values start
 * empty; if it cannot be moved, saving is turned off to leave it intact.
 */
#include "engine/host/preferences.h"

#include <cmath>
#include <utility>

#include "base/json_record.h"
#include "base/log.h"

namespace fizzwick {

Preferences::Preferences(std::filesystem::path file, FileAccess access, FileProblemReport report, bool keep)
    : file_(std::move(file)), access_(access), report_(std::move(report)), keep_(keep) {
    RemoveStaleTemporaries(file_);
    if (!std::filesystem::exists(file_)) return;
    try {
        Load();
    } catch (const Error& error) {
        // `Load` may have stored some members before a later one threw, and half a file must not
        // pass for the whole.
        values_.clear();
        try {
            // A parser's message quotes the text around the fault.
            const auto copy =
                SetAsideDamagedFile(file_, access_ == FileAccess::OwnerOnly ? "it cannot be read" : error.what());
            if (report_) report_({.kind = FileProblem::Kind::Damaged, .file = file_, .copy = copy});
        } catch (const Error& stuck) {
            LogWarning("[Preferences] {}; it stays as it is, and changes are not saved", stuck.what());
            if (report_) report_({.kind = FileProblem::Kind::Damaged, .file = file_});
            keep_ = false;
        }
    }
}

// A save that fails here still calls the report, so what that refers to must outlive this object.
Preferences::~Preferences() {
    Save();
}

// Types are not converted: `GetFloat` on a key that holds an int gives the fallback, as if the key
// were missing.
template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        if (const T* value = std::get_if<T>(&found->second)) return *value;
    }
    return fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no word for these, and one of them would spoil the whole file.
    if (!std::isfinite(value)) throw Error("The preference \"{}\" cannot hold {}", key, value);
    Set(key, value);
}

// Setting an equal value again causes no write. The type counts too, so the int 1 and the float 1
// differ.
void Preferences::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void Preferences::Delete(std::string_view key) {
    // Combined with the old flag, so that deleting a missing key does not forget an earlier
    // unsaved change.
    changed_ |= values_.erase(std::string(key)) > 0;
}

void Preferences::Load() {
    const Json json = Json::Parse(ReadTextFile(file_), file_.filename().string());
    for (const auto& [key, value] : json.Members()) {
        switch (value.GetKind()) {
            // Stored directly, not through `Set`, so that reading the file does not mark it as
            // changed.
            case Json::Kind::Integer: values_[key] = FromJson<int>(value); break;
            case Json::Kind::Real: values_[key] = FromJson<float>(value); break;
            default: values_[key] = value.AsText();
        }
    }
}

void Preferences::Save() {
    if (!changed_ || !keep_) return;
    Json json = Json::Object();
    for (const auto& [key, value] : values_) json.Set(key, std::visit([](auto& held) { return ToJson(held); }, value));
    try {
        ReplaceFile(file_, json.Dump(2) + "\n", access_);
        // Cleared only once the file is replaced. After a failure `changed_` stays set, and the
        // next call tries again.
        changed_ = lastSaveFailed_ = false;
    } catch (const Error& error) {
        // Only the first failure in a row is logged and reported. With a save tried each second on
        // a full disk, the player hears of it once, and again only if a save has succeeded in
        // between.
        if (std::exchange(lastSaveFailed_, true)) return;
        LogWarning("[Preferences] {}", error.what());
        const std::optional<WriteProblem> problem = FindWriteProblem(file_.parent_path());
        if (report_) {
            report_({.kind = FileProblem::Kind::NotSaved,
                     .file = file_,
                     .diskFull = problem && problem->diskFull,
                     .reason = problem ? problem->reason : error.what()});
        }
    }
}

}  // namespace fizzwick
