#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/signal.h"
#include "engine/render/quality.h"

namespace fizzwick {

/// The shaders of one quality level. Compiling them ahead spares the first frames that need them a stall.
class ShaderCollection {
public:
    /// Which levels have been asked for, in one App. A renderer compiles those when it starts, and others as they come.
    struct Requests {
        std::array<bool, RenderQuality::kLevels> levels{};
        Signal<int> OnRequested;
    };

    /// "Low", "Medium", "High", "Ultra", or "Current" for whichever is in use.
    static ShaderCollection Parse(std::string_view name);

    bool IsWarm() const;
    void WarmUp() const;

private:
    int Level() const;

    std::optional<int> level_;
};

}  // namespace fizzwick
