/*
 * Turns written keys into values over time. ReadKeys splits the text and insists that times rise,
 * since Spline divides by the gap between neighbours. Spline parses the values with the function
 * it is handed and gives each inner key a slope; At then finds the two keys around a time and
 * moves between them by the later key's ease, or smoothly without one.
 */
#include "engine/animation/curve.h"

#include <algorithm>

#include "engine/scene/field_text.h"

namespace fizzwick {
namespace {

WrittenKey ReadKey(std::string_view text, float time, std::optional<Ease> ease) {
    if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
        time = ParseField<float>(text.substr(0, colon));
        text = text.substr(colon + 1);
    }
    text = Trim(text);
    // The last word is an ease only if it names one, else it belongs to the value: "1.3 OutQuad"
    // is split, and a text with spaces stays whole.
    if (const size_t space = text.rfind(' '); space != std::string_view::npos) {
        if (const std::optional<Ease> named = ParseEnum<Ease>(text.substr(space + 1))) {
            return {time, std::string(Trim(text.substr(0, space))), named};
        }
    }
    if (text.empty()) throw Error("a key has no value");
    return {time, std::string(text), ease};
}

/// The harmonic mean of the slopes on both sides, or level at a turn: steeper would overshoot.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    Vec4 slope(0);
    for (int i = 0; i < 4; ++i) {
        // Slopes of 1 and 3 give 1.5. Opposite signs or a zero leave 0, and the test also keeps
        // the divisor from being 0.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

}  // namespace

std::vector<WrittenKey> ReadKeys(std::string_view text, float length, std::optional<Ease> defaultEase) {
    const std::vector<std::string_view> pieces = Split(text, ';');
    // Three keys over a length of 2 fall on 0, 1 and 2. At least 1, as a lone key would divide 0
    // by 0.
    const float last = std::max(static_cast<float>(pieces.size() - 1), 1.0f);
    std::vector<WrittenKey> keys;
    for (const std::string_view piece : pieces) {
        const WrittenKey key = ReadKey(piece, static_cast<float>(keys.size()) / last * length, defaultEase);
        // Put as a negation so that a time that is not a number fails as well.
        if (!keys.empty() && !(key.time > keys.back().time)) {
            throw Error("the key \"{}\" is not later than the one before it{}", Trim(piece),
                        length > 0 ? "" : " (keys without times need a length)");
        }
        keys.push_back(key);
    }
    return keys;
}

Spline::Spline(const std::vector<WrittenKey>& keys, const std::function<Vec4(std::string_view)>& parse) {
    for (const WrittenKey& key : keys) keys_.push_back({key.time, parse(key.value), Vec4(0), key.ease});
    const auto slopeTo = [this](size_t i) {
        return (keys_[i].value - keys_[i - 1].value) / (keys_[i].time - keys_[i - 1].time);
    };
    // The first and last key keep a slope of 0, so the curve starts and ends level.
    for (size_t i = 1; i + 1 < keys_.size(); ++i) keys_[i].slope = SlopeBetween(slopeTo(i), slopeTo(i + 1));
}

Vec4 Spline::At(float time) const {
    if (keys_.empty()) return Vec4(0);
    // The first key later than `time`; exactly on a key, that key is `from` and t is 0.
    const auto to = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (to == keys_.begin()) return to->value;
    const Key& from = to[-1];
    if (to == keys_.end()) return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const Vec4 change = to->value - from.value;
    if (to->ease) return from.value + change * ApplyEase(*to->ease, t);
    // A cubic Hermite curve. The slope term is 0 at both ends, so the keys are met exactly.
    return from.value + change * (t * t * (3 - 2 * t)) + (from.slope * (1 - t) - to->slope * t) * (span * t * (1 - t));
}

Curve Curve::Parse(std::string_view text) {
    Curve curve;
    curve.spline_ = Spline(ReadKeys(text, 1), [](std::string_view value) { return Vec4(ParseField<float>(value)); });
    return curve;
}

}  // namespace fizzwick
