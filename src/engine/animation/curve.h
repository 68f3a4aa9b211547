#pragma once

// Values over time. Keys are written "TIME: VALUE EASE; ...", as in "0: 0; 0.2: 1.3 OutQuad; 0.5: 1". The ease is that
// of the move to its key; without one the curve runs smoothly through the keys and never overshoots them. Keys without
// times, "0; 1; 0", are spread evenly.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/math.h"

namespace fizzwick {

/// A key whose value is still text, as only the thing that is animated knows its type.
struct WrittenKey {
    float time = 0;
    std::string value;
    std::optional<Ease> ease;
};

/// Keys without times are spread over `length`. Throws Error.
std::vector<WrittenKey> ReadKeys(std::string_view text, float length, std::optional<Ease> defaultEase = {});

/// Up to four numbers over time. It holds its first and last value outside its keys.
class Spline {
public:
    Spline() = default;
    Spline(const std::vector<WrittenKey>& keys, const std::function<Vec4(std::string_view)>& parse);

    /// 0 without keys.
    Vec4 At(float time) const;

private:
    struct Key {
        float time = 0;
        Vec4 value{0};
        Vec4 slope{0};
        std::optional<Ease> ease;
    };

    std::vector<Key> keys_;
};

/// One number over time, as a field: `curve="0; 1; 0"` rises and falls between 0 and 1.
class Curve {
public:
    static Curve Parse(std::string_view text);

    float Evaluate(float time) const { return spline_.At(time).x; }

private:
    Spline spline_;
};

}  // namespace fizzwick
