/*
 * Writes analytics events as lines of JSON to a file in the data folder. Both services append to
 * the journal that they take from the App, each under its own service name, and the mobile one
 * drops events while collection is off. Each append makes room first and then writes.
 */
#include "framework/core/analytics_services.h"

#include <fstream>

#include "base/json.h"
#include "engine/host.h"
#include "engine/scene.h"

namespace fizzwick {
namespace {

Json ToObject(const AnalyticsParameters& parameters) {
    Json object = Json::Object();
    for (const auto& [key, value] : parameters)
        object.Set(key, std::visit([](const auto& plain) { return Json(plain); }, value));
    return object;
}

// The size is checked before the write, so the last line may run past the limit: at 262143 bytes
// the file still grows, at 262144 it is moved away. A failed size query, as for a missing file,
// leads to creating the folder.
void MakeRoom(const std::filesystem::path& file) {
    std::error_code failure;
    const uintmax_t size = std::filesystem::file_size(file, failure);
    if (failure) {
        std::filesystem::create_directories(file.parent_path(), failure);
    } else if (size >= AnalyticsJournal::kMaxBytes) {
        std::filesystem::rename(file, file.parent_path() / "events.old.jsonl", failure);
    }
}

}  // namespace

AnalyticsJournal::AnalyticsJournal(App& app) : file_(app.GetHost().DataFolder() / "analytics" / "events.jsonl") {}

void AnalyticsJournal::Append(std::string_view service, std::string_view name,
                              const std::optional<AnalyticsParameters>& parameters) {
    const auto now = std::chrono::floor<std::chrono::seconds>(Host::Current().Now());
    Json event = Json::Object({{"time", now.time_since_epoch().count()}, {"service", service}, {"event", name}});
    if (parameters) event.Set("parameters", ToObject(*parameters));
    MakeRoom(file_);
    // Append mode creates the file anew after a move, and the temporary stream closes it when the
    // statement ends.
    std::ofstream(file_, std::ios::app) << event.Dump() << '\n';
}

EngineAnalytics::EngineAnalytics(App& app) : journal_(app.Get<AnalyticsJournal>()) {}

void EngineAnalytics::CustomEvent(std::string_view name, const std::optional<AnalyticsParameters>& parameters) {
    journal_.Append("engine", name, parameters);
}

MobileAnalytics::MobileAnalytics(App& app) : journal_(app.Get<AnalyticsJournal>()) {}

void MobileAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (collecting_) journal_.Append("mobile", name, parameters);
}

}  // namespace fizzwick
