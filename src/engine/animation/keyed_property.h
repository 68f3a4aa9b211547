#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/scene/ref.h"

namespace fizzwick {

class Component;
class Node;
struct ClipChannel;
struct FieldType;

/// Something that a clip can key, seen as up to four numbers: a node's position, rotation, scale or activity, or a
/// described field of one of its components.
class KeyedProperty {
public:
    /// What the keys mean beside the value that the property has at rest.
    enum class Mode { Replace, Add, Multiply };

    /// The property that a channel names on this node. Throws Error without one.
    KeyedProperty(Node& node, const ClipChannel& channel);

    static Mode ModeOf(const ClipChannel& channel);

    bool Exists() const { return node_ && (kind_ != Kind::Field || component_); }
    bool SameAs(const KeyedProperty& other) const;

    /// It jumps from key to key: a switch, a sprite, a text.
    bool Steps() const;
    bool IsAngles() const { return kind_ == Kind::Rotation; }

    /// A key's value. Throws Error.
    Vec4 Parse(std::string_view text);
    Vec4 Read() const;
    /// Leaves a field alone that has the value already, so that what stands still causes no work.
    void Write(Vec4 value);

private:
    enum class Kind { Position, Rotation, Scale, Active, Field };
    struct Numbers;
    struct NodeProperty;

    static const NodeProperty* FindNodeProperty(const ClipChannel& channel);
    static const Numbers* FindNumbers(const FieldType& type);
    void FindField(Node& node, const ClipChannel& channel);
    void WriteField(Vec4 value);

    Ref<Node> node_;
    Kind kind_ = Kind::Field;
    Ref<Component> component_;
    void* field_ = nullptr;
    const FieldType* type_ = nullptr;
    /// Null for a field that is not made of numbers. Its value is then an index into `texts_`.
    const Numbers* numbers_ = nullptr;
    std::vector<std::string> texts_;
    float writtenText_ = -1;
};

/// "." and paths that begin with ".." are taken exactly; any other is the nearest node below whose path ends so.
/// Throws Error without one.
Node& FindKeyedNode(Node& root, std::string_view path);

}  // namespace fizzwick
