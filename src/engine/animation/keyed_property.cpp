/*
 * Lets a clip treat whatever it animates alike, as up to four numbers in a Vec4. The constructor
 * settles whether a channel means a property of the node itself or a field of one of its
 * components, and the other methods go by kind_ from then on. Fields of the types listed in
 * FindNumbers turn into numbers directly. For any other field that has a parser, the number is an
 * index into texts_, so Parse must have met a text before Write can set it.
 */
#include "engine/animation/keyed_property.h"

#include <algorithm>

#include "engine/animation/clip_data.h"
#include "engine/scene/scene.h"

namespace fizzwick {
namespace {

// A bool, int or float goes into x and a vector fills the first places; what is left over stays 0.
template <class T>
Vec4 ToNumbers(const T& value) {
    Vec4 numbers(0);
    if constexpr (std::same_as<T, Color>) {
        numbers = value.ToVec4();
    } else if constexpr (std::is_arithmetic_v<T>) {
        numbers.x = static_cast<float>(value);
    } else {
        for (int i = 0; i < T::length(); ++i) numbers[i] = value[i];
    }
    return numbers;
}

template <class T>
T FromNumbers(Vec4 numbers) {
    if constexpr (std::same_as<T, Color>) {
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    } else if constexpr (std::is_integral_v<T>) {
        // Rounds, because a blend may give 2.9999 for 3 and a plain cast would make it 2. A bool
        // is true from 0.5 up.
        return static_cast<T>(std::lround(numbers.x));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return numbers.x;
    } else {
        // A shorter vector takes the first numbers and drops the rest.
        return T(numbers);
    }
}

}  // namespace

/// How a field's type turns into numbers and back.
struct KeyedProperty::Numbers {
    /// `Stored` is T or an optional T.
    template <class T, class Stored = T>
    static constexpr Numbers Of() {
        // The functions cast from void*, so they may only be given a field whose type is `type`.
        // FindNumbers makes that match.
        return {&typeid(Stored), [](std::string_view text) { return ToNumbers(ParseField<T>(text)); },
                [](const void* field) {
                    // Putting a plain T into an optional too lets one line serve both forms. An
                    // optional that is not set reads as T{}, such as 0 for a float.
                    return ToNumbers(std::optional<T>(*static_cast<const Stored*>(field)).value_or(T{}));
                },
                [](void* field, Vec4 numbers) {
                    Stored& stored = *static_cast<Stored*>(field);
                    return std::exchange(stored, FromNumbers<T>(numbers)) != stored;
                }};
    }

    const std::type_info* type;
    Vec4 (*parse)(std::string_view text);
    Vec4 (*read)(const void* field);
    bool (*change)(void* field, Vec4 numbers);
};

// A channel name that means something of the node itself. Two names can share a Kind and differ in
// Mode: `position` replaces the value, `move` adds to it.
struct KeyedProperty::NodeProperty {
    std::string_view name;
    Kind kind;
    Mode mode;
};

KeyedProperty::KeyedProperty(Node& node, const ClipChannel& channel) : node_(&node) {
    // Asked first, so a bare `scale` is the node's even if a component has such a field; naming
    // the component reaches the field.
    if (const NodeProperty* property = FindNodeProperty(channel)) {
        kind_ = property->kind;
    } else {
        FindField(node, channel);
    }
}

const KeyedProperty::NodeProperty* KeyedProperty::FindNodeProperty(const ClipChannel& channel) {
    static constexpr NodeProperty kProperties[] = {
        {"position", Kind::Position, Mode::Replace}, {"move", Kind::Position, Mode::Add},
        {"rotation", Kind::Rotation, Mode::Replace}, {"turn", Kind::Rotation, Mode::Add},
        {"scale", Kind::Scale, Mode::Replace},       {"stretch", Kind::Scale, Mode::Multiply},
        {"active", Kind::Active, Mode::Replace}};
    const auto* property = std::ranges::find(kProperties, channel.property, &NodeProperty::name);
    return channel.component.empty() && property != std::end(kProperties) ? property : nullptr;
}

const KeyedProperty::Numbers* KeyedProperty::FindNumbers(const FieldType& type) {
    static constexpr Numbers kTypes[] = {Numbers::Of<bool>(),
                                         Numbers::Of<int>(),
                                         Numbers::Of<float>(),
                                         Numbers::Of<Vec2>(),
                                         Numbers::Of<Vec3>(),
                                         Numbers::Of<Vec4>(),
                                         Numbers::Of<Color>(),
                                         Numbers::Of<float, std::optional<float>>(),
                                         Numbers::Of<Color, std::optional<Color>>()};
    // Compares the type_info objects and not their addresses, which may differ for one type. An
    // optional float is a type of its own and needs its own entry.
    const auto* numbers = std::ranges::find_if(kTypes, [&](const Numbers& of) { return *of.type == *type.cppType; });
    return numbers != std::end(kTypes) ? numbers : nullptr;
}

void KeyedProperty::FindField(Node& node, const ClipChannel& channel) {
    const ComponentFactory wanted = App::Current().Components().Find(channel.component);
    for (const auto& component : node.RawComponents()) {
        // With no component named, the first one that has the field is taken, in the order of
        // RawComponents. One of the right type that lacks the field is passed over.
        if (!channel.component.empty() && component->Factory() != wanted) continue;
        const Fields fields(*component);
        const Field* field = fields.Find(channel.property);
        if (!field) continue;
        // These are raw pointers, so the property must not be used once the component is gone.
        component_ = component.get();
        field_ = field->value;
        type_ = field->type;
        numbers_ = FindNumbers(*type_);
        if (!numbers_ && !type_->parse) throw Error("\"{}\" is not a plain value", channel.property);
        return;
    }
    throw Error("no {} of \"{}\" has a field \"{}\"", channel.component.empty() ? "component" : channel.component,
                node.Name(), channel.property);
}

KeyedProperty::Mode KeyedProperty::ModeOf(const ClipChannel& channel) {
    const NodeProperty* property = FindNodeProperty(channel);
    return property ? property->mode : Mode::Replace;
}

// Mode does not count: `position` and `move` of one node are the same property.
bool KeyedProperty::SameAs(const KeyedProperty& other) const {
    return node_ == other.node_ && kind_ == other.kind_ && component_ == other.component_ && field_ == other.field_;
}

// Here values between two keys mean nothing. The numbers of a text field are mere indices, and
// halfway from 0 to 2 lies 1, an unrelated text.
bool KeyedProperty::Steps() const {
    return kind_ == Kind::Active || (kind_ == Kind::Field && (!numbers_ || *numbers_->type == typeid(bool)));
}

Vec4 KeyedProperty::Parse(std::string_view text) {
    if (kind_ == Kind::Active) return ToNumbers(ParseField<bool>(text));
    if (kind_ != Kind::Field) return ToNumbers(ParseField<Vec3>(text));
    if (numbers_) return numbers_->parse(text);

    // Each new text gets the next index, so "a", "b", "a" become 0, 1, 0. It is added at the end,
    // which keeps the numbers given out before valid.
    auto known = std::ranges::find(texts_, text);
    if (known == texts_.end()) known = texts_.emplace(known, text);
    return ToNumbers(known - texts_.begin());
}

Vec4 KeyedProperty::Read() const {
    switch (kind_) {
        case Kind::Position: return ToNumbers(node_->LocalPosition());
        // Rotations are handled as Euler angles, three numbers like a position, and Write turns
        // them back.
        case Kind::Rotation: return ToNumbers(ToEuler(node_->LocalRotation()));
        case Kind::Scale: return ToNumbers(node_->LocalScale());
        case Kind::Active: return ToNumbers(node_->ActiveSelf());
        case Kind::Field: break;
    }
    // A text field has no index for what it holds at rest. The -1 says so, and WriteField leaves
    // the field alone when it gets a negative number.
    return numbers_ ? numbers_->read(field_) : ToNumbers(-1);
}

void KeyedProperty::Write(Vec4 value) {
    switch (kind_) {
        case Kind::Position: return node_->SetLocalPosition(value);
        case Kind::Rotation: return node_->SetLocalRotation(FromEuler(value));
        case Kind::Scale: return node_->SetLocalScale(value);
        case Kind::Active: return node_->SetActive(value.x != 0);
        case Kind::Field: return WriteField(value);
    }
}

void KeyedProperty::WriteField(Vec4 value) {
    if (numbers_) {
        if (!numbers_->change(field_, value)) return;
    } else {
        // What such a field held at rest cannot be kept, so it stays as the last key left it.
        if (std::exchange(writtenText_, value.x) == value.x || value.x < 0) return;
        // Needs a whole index that came from Parse; a blend of 0 and 1 would be cut to 0.
        type_->parse(field_, texts_[static_cast<size_t>(value.x)]);
    }
    // The value was written straight through field_, so the component has to be told.
    component_->OnFieldsChanged();
}

Node& FindKeyedNode(Node& root, std::string_view path) {
    // The leading dot chooses the lookup: ".", the node of a <Keys> that names none, goes to Find,
    // while "Lamp" goes to FindBelow. If nothing is found this throws, so callers get a real node.
    const Ref<Node> node = path.starts_with('.') ? root.Find(path) : root.FindBelow(path);
    if (!node) throw Error("there is no node \"{}\" under \"{}\"", path, root.Name());
    return *node;
}

}  // namespace fizzwick
