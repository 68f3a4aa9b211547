/*
 * Turns layout text into Edges and Anchor values, and alignments into fractions. Both parsers read
 * plain numbers through one helper, whose empty answer matches none of the counts they accept, so
 * a bad word and a wrong count end in the same error.
 */
#include "engine/ui/layout/layout_rules.h"

#include <vector>

#include "base/error.h"
#include "base/text.h"

namespace fizzwick {
namespace {

struct NamedAnchor {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

constexpr NamedAnchor kAnchors[] = {
    {"top-left", {0, 0}, {0, 0}},    {"top", {0.5f, 0}, {0.5f, 0}},    {"top-right", {1, 0}, {1, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},  {"right", {1, 0.5f}, {1, 0.5f}},  {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"bottom-left", {0, 1}, {0, 1}}, {"bottom", {0.5f, 1}, {0.5f, 1}}, {"bottom-right", {1, 1}, {1, 1}},
    {"fill", {0, 0}, {1, 1}},        {"fill-top", {0, 0}, {1, 0}},     {"fill-bottom", {0, 1}, {1, 1}},
    {"fill-left", {0, 0}, {0, 1}},   {"fill-right", {1, 0}, {1, 1}}};

/// None unless every word is a number.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : SplitWords(text)) {
        const auto number = ParseNumber<float>(word);
        // One bad word discards the numbers before it, so "4 x" gives none rather than one length.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

Edges Edges::Parse(std::string_view text) {
    const std::vector<float> n = Numbers(text);
    if (n.size() == 1) return {n[0], n[0], n[0], n[0]};
    // "8 4" becomes left 8, top 4, right 8, bottom 4.
    if (n.size() == 2) return {n[0], n[1], n[0], n[1]};
    if (n.size() == 4) return {n[0], n[1], n[2], n[3]};
    throw Error("'{}' is neither one length, nor two (sides, top and bottom), nor four (left top right bottom)", text);
}

Anchor Anchor::Parse(std::string_view text) {
    // Leaves `set` false, unlike every other way out.
    if (text.empty()) return {};
    std::string names;
    for (const NamedAnchor& anchor : kAnchors) {
        // A name keeps the widget inside its parent, whereas At and Between below clear `inside`:
        // "center" and "0.5 0.5" share a point but compare unequal.
        if (anchor.name == text) return {anchor.min, anchor.max, true, true};
        names += fmt::format("{}, ", anchor.name);
    }
    const std::vector<float> n = Numbers(text);
    if (n.size() == 2) return At({n[0], n[1]});
    if (n.size() == 4) return Between({n[0], n[1]}, {n[2], n[3]});
    throw Error("'{}' is no anchor: give {}or two or four fractions", text, names);
}

// `Auto` and `Stretch` name no place of their own, so they give `otherwise`.
float FractionOf(Align align, float otherwise) {
    return align == Align::Start ? 0 : align == Align::Center ? 0.5f : align == Align::End ? 1 : otherwise;
}

// Here it is `Auto` and `Between` that give `otherwise`.
float FractionOf(Justify justify, float otherwise) {
    return justify == Justify::Start ? 0 : justify == Justify::Center ? 0.5f : justify == Justify::End ? 1 : otherwise;
}

}  // namespace fizzwick
