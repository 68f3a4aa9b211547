#pragma once

#include <optional>
#include <string_view>

#include "base/log.h"
#include "engine/math.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// The developer's log line: cut to a length that a console shows, and coloured in the Windows editor.
struct Print {
    static void Log(std::optional<std::string_view> message, Color color = {1, 0, 1, 1}, bool bold = false,
                    bool italic = false);
};

struct DebugPrint {
    static void Print(const auto& message) { LogInfo("{}", message); }
    static void PrintWarning(const auto& message) { LogWarning("{}", message); }
};

}  // namespace fizzwick::inline Brackwen::inline Framework
