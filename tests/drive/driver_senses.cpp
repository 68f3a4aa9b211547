/*
 * Answers what is on the screen, from the layers and the visible widgets of the running app.
 * IsShown, Shows and Find look once, at the present moment; the waiting methods repeat them
 * through RunUntil and throw when time runs out. Find also resolves targets for the actions, so
 * both share one way of naming widgets.
 */
#include <algorithm>

#include <fmt/ranges.h>

#include "base/error.h"
#include "base/text.h"
#include "drive/driver.h"

namespace fizzwick {
namespace {

/// A text may be broken into lines anywhere.
std::string OnOneLine(std::string_view text) {
    return fmt::format("{}", fmt::join(SplitWords(text), " "));
}

bool Fits(const VisibleWidget& widget, std::string_view target) {
    // Quotes with nothing between them do not count as a text, and are matched as a path.
    const bool quoted = target.size() > 2 && target.starts_with('"') && target.ends_with('"');
    return quoted ? OnOneLine(widget.text) == OnOneLine(target.substr(1, target.size() - 2))
                  : widget.node->PathEndsWith(target);
}

}  // namespace

bool Driver::IsShown(std::string_view layer) {
    return ShownLayers(GetApp()).contains(std::string(layer));
}

void Driver::AwaitLayer(std::string_view layer, bool shown, double seconds) {
    // A misspelt layer must not pass for a hidden one.
    const auto exists = [&] { return AllLayers(GetApp()).contains(std::string(layer)); };
    // A layer that does not exist is not shown either, so existence is part of the condition. It
    // is asked anew each time, as a layer may be added while waiting.
    if (RunUntil([&] { return IsShown(layer) == shown && exists(); }, seconds)) return;
    if (!exists()) throw Error("there is no layer {}", layer);
    throw Error("the layer {} is still {} after {} s", layer, shown ? "hidden" : "shown", seconds);
}

bool Driver::Shows(std::string_view text) {
    const std::string wanted = OnOneLine(text);
    return std::ranges::any_of(ListVisibleWidgets(GetApp()),
                               [&](const VisibleWidget& widget) { return Contains(OnOneLine(widget.text), wanted); });
}

void Driver::Expect(std::string_view text, double seconds) {
    if (!RunUntil([&] { return Shows(text); }, seconds)) throw Error("\"{}\" is not visible", text);
}

void Driver::ExpectAbsent(std::string_view text, double seconds) {
    // Passes at once if the text is not there yet; it does not watch for a text that appears
    // later.
    if (!RunUntil([&] { return !Shows(text); }, seconds)) throw Error("\"{}\" is still visible", text);
}

void Driver::ExpectFocus(std::string_view target) {
    const auto hasFocus = [this](const VisibleWidget& widget) { return HasFocus(*app_, widget); };
    if (!RunUntil([&] { return std::ranges::any_of(Find(target), hasFocus); })) {
        throw Error("{} does not have the focus", target);
    }
}

std::vector<VisibleWidget> Driver::Find(std::string_view target) {
    // "Buttons/Play#2" is split into the path "Buttons/Play" and the number 2. If no number
    // follows the last '#', the target is taken whole.
    const std::size_t hash = target.rfind('#');
    const auto number =
        hash == std::string_view::npos ? std::nullopt : ParseNumber<std::size_t>(target.substr(hash + 1));
    if (number) target = target.substr(0, hash);

    std::vector<VisibleWidget> found = ListVisibleWidgets(GetApp());
    std::erase_if(found, [&](const VisibleWidget& widget) { return !Fits(widget, target); });
    if (!number) return found;
    // Numbers count from 1 in the order of ListVisibleWidgets. With two matches, #0 and #3 find
    // nothing, which callers treat like a widget that is not visible.
    if (*number == 0 || *number > found.size()) return {};
    return {found[*number - 1]};
}

}  // namespace fizzwick
