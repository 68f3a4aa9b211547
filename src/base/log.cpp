/*
 * Sends each log line to the console, to a file once one is open, and to every living LogCapture.
 * All share one Outputs, whose mutex guards the logger's sinks, the list of captures and their
 * lines. The console and the file filter by levels of their own; captures get everything.
 */
#include "base/log.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "base/error.h"

namespace fizzwick {
namespace {

// 4 MiB a file, so with the two older ones about 12 MiB in all.
constexpr size_t kLogFileBytes = 4 << 20;
constexpr size_t kOlderLogFiles = 2;

struct Outputs {
    Outputs() {
        console->set_level(spdlog::level::warn);
        console->set_pattern("%H:%M:%S %^%l%$: %v");
        logger.set_level(spdlog::level::debug);
        logger.flush_on(spdlog::level::info);
    }

    std::mutex mutex;
    // Declared before the logger, which is constructed with it.
    spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    spdlog::logger logger{"fizzwick", console};
    std::vector<LogCapture*> captures;
};

Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    using namespace spdlog::level;
    // In the order of LogLevel, whose value is the index.
    constexpr level_enum kLevels[] = {debug, info, warn, err, off};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

void WriteLog(LogLevel level, std::string_view text) {
    Outputs& outputs = TheOutputs();
    // Also keeps OpenLogFile from swapping the sinks during a write, which spdlog does not guard
    // against.
    std::scoped_lock lock(outputs.mutex);
    outputs.logger.log(ToSpdlog(level), spdlog::string_view_t(text.data(), text.size()));
    for (LogCapture* capture : outputs.captures) capture->lines_.push_back({level, std::string(text)});
}

void SetConsoleLogLevel(LogLevel level) {
    // Needs no lock: the pointer stays the same, and a sink's level is atomic.
    TheOutputs().console->set_level(ToSpdlog(level));
}

void OpenLogFile(const std::filesystem::path& file) {
    spdlog::sink_ptr sink;
    try {
        // The final true starts a fresh file at each opening, moving the earlier one aside.
        // Failure here leaves the outputs as they were.
        sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kLogFileBytes, kOlderLogFiles, true);
    } catch (const spdlog::spdlog_ex& error) {
        throw Error("cannot open the log: {}", error.what());
    }
    sink->set_level(spdlog::level::info);
    sink->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");

    Outputs& outputs = TheOutputs();
    std::scoped_lock lock(outputs.mutex);
    // Replaces the whole list, so a file opened earlier gets no more lines.
    outputs.logger.sinks() = {outputs.console, sink};
}

LogCapture::LogCapture() {
    std::scoped_lock lock(TheOutputs().mutex);
    // Registered by address, which has to stay valid until the destructor removes it.
    TheOutputs().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::scoped_lock lock(TheOutputs().mutex);
    std::erase(TheOutputs().captures, this);
}

std::vector<std::string> LogCapture::Texts(LogLevel atLeast) const {
    std::scoped_lock lock(TheOutputs().mutex);
    std::vector<std::string> texts;
    for (const LogLine& line : lines_) {
        if (line.level >= atLeast) texts.push_back(line.text);
    }
    return texts;
}

bool LogCapture::Contains(std::string_view part) const {
    std::scoped_lock lock(TheOutputs().mutex);
    return std::ranges::any_of(lines_, [&](const LogLine& line) { return line.text.find(part) != std::string::npos; });
}

std::vector<LogLine> LogCapture::Take() {
    std::scoped_lock lock(TheOutputs().mutex);
    // Leaves the capture empty, so the next call returns only newer lines.
    return std::exchange(lines_, {});
}

}  // namespace fizzwick
