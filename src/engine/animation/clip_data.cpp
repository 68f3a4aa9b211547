/*
 * Reads a clip element into channels and events. The attributes come first, because ReadKeys
 * spreads keys without times over clip.length. Each child then adds to the clip by its tag, and
 * SettleLength goes last, when all keys and events are known. Active and Play elements leave no
 * trace of their own: they become keys of `active` and CrossFade events. Values stay text.
 */
#include "engine/animation/clip_data.h"

#include <algorithm>

namespace fizzwick {
namespace {

/// "alpha", "offset.y", "Light.intensity", "Light.color.a".
ClipChannel NameChannel(std::string_view name) {
    ClipChannel channel;
    // In "offset.y" the dot is the last but one letter, so the axis is 1 and "offset" remains; "a"
    // gives 3. The size test comes first because the index would wrap on a shorter name. Any other
    // last letter stays in the name.
    if (name.size() > 2 && name[name.size() - 2] == '.') {
        if (const size_t axis = std::string_view("xyza").find(name.back()); axis != std::string_view::npos) {
            channel.axis = static_cast<int>(axis);
            name.remove_suffix(2);
        }
    }
    const size_t dot = name.find('.');
    if (dot != std::string_view::npos) channel.component = name.substr(0, dot);
    // Without a dot, npos + 1 wraps to 0 and the whole name is the property.
    channel.property = name.substr(dot + 1);
    return channel;
}

void ReadChannels(const MarkupElement& element, ClipData& clip) {
    std::optional<Ease> ease;
    if (element.Find("ease")) ease = element.Required<Ease>("ease");
    for (const MarkupAttribute& attribute : element.attributes) {
        if (attribute.name == "node" || attribute.name == "ease") continue;
        ClipChannel channel = NameChannel(attribute.name);
        channel.node = element.Optional<std::string>("node", ".");
        channel.keys =
            attribute.source.Blame(attribute.name, [&] { return ReadKeys(attribute.value, clip.length, ease); });
        channel.source = attribute.source;
        clip.channels.push_back(std::move(channel));
    }
}

/// <Active node="Lamp" from="1" to="3"/> is short for keys of `active`. Those of one node join into one channel.
void ReadActiveSpan(const MarkupElement& element, ClipData& clip) {
    element.AllowOnly({"node", "from", "to"});
    const std::string node = element.Required("node");
    auto channel = std::ranges::find_if(
        clip.channels, [&](const ClipChannel& other) { return other.node == node && other.property == "active"; });
    if (channel == clip.channels.end()) {
        // A key before the start keeps the node inactive until its first span: from 1 to 3 gives
        // false at -1, true at 1 and false at 3.
        constexpr float kBeforeAnyClip = -1;
        channel = clip.channels.insert(
            channel,
            {.node = node, .property = "active", .keys = {{kBeforeAnyClip, "false"}}, .source = element.source});
    }
    const auto add = [&](float time, const char* value) {
        // Equal times fail too, so after a span from 1 to 3 the next may start at 3.5 but not at
        // 3.
        if (time <= channel->keys.back().time) element.source.Fail("a node's spans must come in order, with gaps");
        channel->keys.push_back({time, value});
    };
    add(element.Optional("from", 0.0f), "true");
    if (element.Find("to")) add(element.Required<float>("to"), "false");
}

/// "Action", "Path.Action", and either with "(value)".
ClipEvent ReadEvent(const MarkupElement& element) {
    element.AllowOnly({"at", "call"});
    ClipEvent event{.time = element.Required<float>("at"), .source = element.source};
    std::string_view call = element.At("call").value;
    if (const size_t open = call.find('('); open != std::string_view::npos && call.ends_with(')')) {
        // "Reach(2)" has 8 letters and its bracket at 5, which leaves one letter, "2". "Reach()"
        // fails the test, so its literal stays unset rather than empty.
        if (open + 2 < call.size()) event.literal = call.substr(open + 1, call.size() - open - 2);
        call = call.substr(0, open);
    }
    // The brackets must be gone by now, or the dot in "(0.5)" would be taken for this one. The
    // last dot counts, so "../Door.Open" is the node "../Door" and the action "Open".
    const size_t dot = call.rfind('.');
    if (dot != std::string_view::npos) event.node = call.substr(0, dot);
    event.action = call.substr(dot + 1);
    return event;
}

/// <Play at="1" state="Wave"/> is short for an event that an Animator answers.
ClipEvent ReadPlay(const MarkupElement& element) {
    element.AllowOnly({"at", "state", "node"});
    return {element.Optional("at", 0.0f), element.Optional<std::string>("node", "."), "CrossFade",
            element.Required("state"), element.source};
}

void AddEvent(const ClipEvent& event, ClipData& clip) {
    // Goes in behind events of the same time, which thus keep the order of the file.
    clip.events.insert(std::ranges::upper_bound(clip.events, event.time, {}, &ClipEvent::time), event);
}

void ReadChild(const MarkupElement& child, ClipData& clip) {
    if (child.tag == "Keys") {
        ReadChannels(child, clip);
    } else if (child.tag == "Active") {
        ReadActiveSpan(child, clip);
    } else if (child.tag == "Event") {
        AddEvent(ReadEvent(child), clip);
    } else if (child.tag == "Play") {
        AddEvent(ReadPlay(child), clip);
    } else {
        child.source.Fail(fmt::format("a clip has no <{}>", child.tag));
    }
}

/// Without a length of its own, a clip ends with its last key or event.
void SettleLength(ClipData& clip) {
    // Noted before `include` starts to raise clip.length. With no length given, keys that end at 1
    // and 2 make it 2; with a length of 1 given, the key at 2 fails.
    const bool given = clip.length > 0;
    const auto include = [&](float time, const SourceLine& source) {
        if (given && time > clip.length) source.Fail(fmt::format("{} is after the end, {}", time, clip.length));
        clip.length = std::max(clip.length, time);
    };
    // The last key is enough, as times rise within a channel.
    for (const ClipChannel& channel : clip.channels) include(channel.keys.back().time, channel.source);
    for (const ClipEvent& event : clip.events) include(event.time, event.source);
}

}  // namespace

ClipData ClipData::Read(const MarkupElement& element, std::string_view leaving, float defaultLength) {
    ClipData clip;
    // A negative length becomes 0, which SettleLength takes as none given.
    clip.length = std::max(element.Optional("length", defaultLength), 0.0f);
    clip.frameRate = element.Optional("rate", clip.frameRate);
    clip.loop = element.Optional("loop", false);
    for (const MarkupElement& child : element.children) {
        if (child.tag != leaving) ReadChild(child, clip);
    }
    SettleLength(clip);
    return clip;
}

}  // namespace fizzwick
