#pragma once

// The process's log: standard error, optionally a file, and whoever captures it. Safe on any thread.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace fizzwick {

enum class LogLevel { Debug, Info, Warning, Error, Off };

void WriteLog(LogLevel level, std::string_view text);

template <class... Args>
void LogDebug(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteLog(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogInfo(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// The least level that reaches standard error: Warning until changed.
void SetConsoleLogLevel(LogLevel level);

/// From now on also writes Info and above to this file, keeping a few older ones beside it. Throws if it cannot.
void OpenLogFile(const std::filesystem::path& file);

struct LogLine {
    LogLevel level;
    std::string text;
};

/// Collects every line that is logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Texts(LogLevel atLeast = LogLevel::Debug) const;
    std::vector<std::string> Errors() const { return Texts(LogLevel::Error); }
    bool Contains(std::string_view part) const;

    /// Hands over the lines so far and forgets them.
    std::vector<LogLine> Take();

private:
    friend void WriteLog(LogLevel level, std::string_view text);

    std::vector<LogLine> lines_;
};

}  // namespace fizzwick
