/*
 * Poses a tree of nodes from a clip and puts back what it has moved. A keyed property has one slot
 * with its rest, shown and wanted values, which the bindings of all clips share. Start only notes
 * the clip; the first Advance binds it, and a step then works out the wanted values, blends
 * towards them, writes them and calls events. Writes and events may start or freeze the rig from
 * within, so a step breaks off once turn_ differs from the value it began with.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/animation/clip_data.h"
#include "engine/scene/scene.h"

namespace fizzwick {
namespace {

Vec4 Combine(KeyedProperty::Mode mode, Vec4 rest, Vec4 key) {
    return mode == KeyedProperty::Mode::Add ? rest + key : mode == KeyedProperty::Mode::Multiply ? rest * key : key;
}

Vec4 Blend(const KeyedProperty& property, Vec4 from, Vec4 to, float weight) {
    if (weight >= 1 || property.Steps()) return to;
    Vec4 way = to - from;
    // Turns the shorter way round: from 350 to 10 is -340, which rounds to -1 turn and becomes 20.
    if (property.IsAngles()) way -= glm::round(way / 360.0f) * 360.0f;
    return from + way * weight;
}

// Without a node the event climbs from the root through its parents until one answers; a named
// node is asked alone.
void Call(Node& root, const ClipEvent& event) {
    Node* node = event.node.empty() ? &root : &FindKeyedNode(root, event.node);
    while (!CallAction(*node, event.action, event.literal)) {
        node = event.node.empty() ? node->RawParent() : nullptr;
        if (!node) throw Error("nothing answers the event {}", event.action);
    }
}

}  // namespace

void Rig::Check(Node& root, const AnimationClip& clip) {
    Rig().Bind(root, clip);
}

void Rig::Start(Node& root, const AnimationClip& clip, bool loop, float fade) {
    Freeze();
    root_ = &root;
    clip_ = clip;
    // A clip without length must not loop, as Advance and CallEvents divide by the length.
    loop_ = loop && clip.Length() > 0;
    fade_ = fade;
    faded_ = 0;
    elapsed_ = 0;
    fresh_ = true;
    settled_ = false;
}

void Rig::Freeze() {
    ++turn_;
    fresh_ = false;
    settled_ = true;
}

void Rig::Release() {
    Freeze();
    for (Slot& slot : slots_) {
        slot.keyed = false;
        slot.wanted = slot.rest;
    }
    // At full weight an unkeyed slot is written once more and let go, so its rest is read afresh
    // when next keyed.
    Show(1);
}

void Rig::Advance(float seconds, float speed) {
    const double before = elapsed_;
    elapsed_ += std::max(seconds * speed, 0.0f);
    if (settled_ || !root_) return;

    const bool first = std::exchange(fresh_, false);
    const unsigned turn = turn_;
    settled_ = true;  // Stays so if the clip does not fit, which is then reported once.
    if (first) BeginDriving();
    faded_ += seconds;
    // Decided before anything is shown: this step still writes the last pose, and a clip started
    // by a switch in Show keeps its own settled_.
    settled_ = HasEnded() && faded_ >= fade_;

    Evaluate(static_cast<float>(loop_ ? std::fmod(elapsed_, clip_.Length()) : elapsed_));
    Show(faded_ < fade_ ? ApplyEase(Ease::InOutQuad, faded_ / fade_) : 1);
    if (turn == turn_) CallEvents(before, first);
}

const Rig::Binding& Rig::Bind(Node& root, const AnimationClip& clip) {
    auto binding = std::ranges::find(bindings_, clip, &Binding::clip);
    const auto intact = [](const Channel& channel) { return channel.slot->property.Exists(); };
    if (binding != bindings_.end() && std::ranges::all_of(binding->channels, intact)) return *binding;

    Binding bound{clip, {}};
    for (const ClipChannel& channel : clip.Data().channels) {
        channel.source.Blame(channel.property, [&] { bound.channels.push_back(BindChannel(root, channel)); });
    }
    return binding != bindings_.end() ? *binding = std::move(bound) : bindings_.emplace_back(std::move(bound));
}

Rig::Channel Rig::BindChannel(Node& root, const ClipChannel& channel) {
    KeyedProperty named(FindKeyedNode(root, channel.node), channel);
    // Channels of one property share a slot, such as two axes of a position, and later clips find
    // the rest value there.
    const auto known = std::ranges::find_if(slots_, [&](const Slot& slot) { return slot.property.SameAs(named); });
    Slot& slot = known != slots_.end() ? *known : slots_.emplace_back(Slot{std::move(named)});

    std::vector<WrittenKey> keys = channel.keys;
    if (slot.property.Steps()) {
        if (channel.axis) throw Error("it has no parts");
        for (WrittenKey& key : keys) key.ease = Ease::Step;
    }
    const auto parse = [&](std::string_view text) {
        return channel.axis ? Vec4(ParseField<float>(text)) : slot.property.Parse(text);
    };
    return {&slot, Spline(keys, parse), KeyedProperty::ModeOf(channel), channel.axis};
}

void Rig::BeginDriving() {
    binding_ = &Bind(*root_, clip_);
    for (Slot& slot : slots_) {
        slot.keyed = false;
        slot.fadeFrom = slot.shown;
    }
    for (const Channel& channel : binding_->channels) {
        Slot& slot = *channel.slot;
        slot.keyed = true;
        // A slot still driven keeps its rest; reading the property now would take an animated
        // value for it.
        if (!std::exchange(slot.driven, true)) slot.rest = slot.fadeFrom = slot.property.Read();
    }
}

void Rig::Evaluate(float time) {
    // Starting from rest sends unkeyed slots back and leaves alone the parts that a channel's axis
    // does not name.
    for (Slot& slot : slots_) slot.wanted = slot.rest;
    for (const Channel& channel : binding_->channels) {
        Slot& slot = *channel.slot;
        const Vec4 value = Combine(channel.mode, slot.rest, channel.spline.At(time));
        if (channel.axis) {
            slot.wanted[*channel.axis] = value[*channel.axis];
        } else {
            slot.wanted = value;
        }
    }
}

void Rig::Show(float weight) {
    const unsigned turn = turn_;
    for (size_t i = 0; i < slots_.size() && turn == turn_; ++i) {
        Slot& slot = slots_[i];
        if (!slot.driven || !slot.property.Exists()) continue;
        slot.driven = slot.keyed || weight < 1;
        slot.shown = Blend(slot.property, slot.fadeFrom, slot.wanted, weight);
        slot.property.Write(slot.shown);
    }
}

void Rig::CallEvents(double from, bool fromStart) {
    if (clip_.Data().events.empty()) return;
    // A copy, as an event may start another clip and so replace clip_.
    const AnimationClip clip = clip_;
    const unsigned turn = turn_;
    const double length = clip.Length();
    for (double lap = loop_ ? std::floor(from / length) : 0; lap * length <= elapsed_; ++lap) {
        for (const ClipEvent& event : clip.Data().events) {
            const double time = lap * length + event.time;
            // The span leaves out its start and takes in its end, so the next step does not repeat
            // an event: with a length of 2, a step from 1.5 to 4.6 calls an event at 0.5 for 2.5
            // and 4.5. Only the first step takes in time 0.
            if (time > elapsed_ || (time <= from && !fromStart)) continue;
            event.source.Blame("", [&] { Call(*root_, event); });
            if (turn != turn_ || !root_) return;
        }
        if (!loop_) return;
    }
}

}  // namespace fizzwick
