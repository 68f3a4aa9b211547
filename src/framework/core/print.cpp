/*
 * Cuts a message to length, adds rich-text tags in the Windows editor, and writes it at info
 * level.
 */
#include "framework/core/print.h"

#include "engine/host.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

constexpr size_t kLongestLine = 16200;

// Clamps first, then rounds to the nearest: 0.5 gives 128, and 1.7 gives 255.
int ToByte(float channel) {
    return static_cast<int>(std::lround(Clamp01(channel) * 255));
}

}  // namespace

void Print::Log(std::optional<std::string_view> message, Color color, bool bold, bool italic) {
    // The cut comes before the tags are added, so a long message cannot lose its closing tags.
    std::string text(message.value_or("null").substr(0, kLongestLine));
    if (Host::Current().IsEditor() && Host::Current().GetPlatform() == Platform::Windows) {
        text = fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                           text);
        if (bold) text = "<b>" + text + "</b>";
        if (italic) text = "<i>" + text + "</i>";
    }
    WriteLog(LogLevel::Info, text);
}

}  // namespace fizzwick::inline Brackwen::inline Framework
