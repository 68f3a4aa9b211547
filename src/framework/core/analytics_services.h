#pragma once

// The two services that events are posted to, each reached as `AppState<...>()`. Both end in a file of the data folder
// and nowhere else.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace fizzwick {

class App;

/// In the order in which they are posted.
using AnalyticsParameters = std::vector<std::pair<std::string, std::variant<std::string, int>>>;

/// analytics/events.jsonl, with one event a line. When it is full it replaces the one before it, events.old.jsonl.
class AnalyticsJournal {
public:
    static constexpr size_t kMaxBytes = 256 * 1024;

    explicit AnalyticsJournal(App& app);

    /// An event that cannot be written is lost, without a word.
    void Append(std::string_view service, std::string_view name, const std::optional<AnalyticsParameters>& parameters);

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};

/// Takes the game's own events, with or without consent.
class EngineAnalytics {
public:
    explicit EngineAnalytics(App& app);

    void CustomEvent(std::string_view name, const std::optional<AnalyticsParameters>& parameters = {});

private:
    AnalyticsJournal& journal_;
};

/// Takes a few match events, and only while the player's consent has switched it on.
class MobileAnalytics {
public:
    explicit MobileAnalytics(App& app);

    void SetAnalyticsCollectionEnabled(bool enabled) { collecting_ = enabled; }
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters);

private:
    AnalyticsJournal& journal_;
    bool collecting_ = false;
};

}  // namespace fizzwick
