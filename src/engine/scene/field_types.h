/*
 * Hides C++ types behind FieldType, whose functions take void pointers. kFieldType<T> is built at
 * compile time from the FieldTable specialization that matches T, and a list's table points to its
 * item's table, so nested types are handled by recursion. Callers tell the groups apart by which
 * pointers are set. They must pass addresses of the very type that the table was made for, since
 * the casts are unchecked. Copying hands a CopyMap down through every level, so that references
 * within a copied tree lead to the copies.
 */
#pragma once

// The machinery behind fields.h: for each C++ type, a table that lets the loader and the copier work on it unseen.

#include <array>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/field_text.h"

namespace fizzwick {

class Fields;

/// From each node and component of an original to its copy.
using CopyMap = std::unordered_map<const Owner*, Owner*>;

/// Besides `copy`, a type has the entries of exactly one of the five groups.
struct FieldType {
    const std::type_info* cppType = nullptr;
    void (*copy)(void* to, const void* from, const CopyMap& map) = nullptr;

    // A plain value.
    void (*parse)(void* value, std::string_view text) = nullptr;

    // A Ref. `fits` tells whether a node is, or carries, what it points to.
    bool (*fits)(Node& node) = nullptr;
    // A null node empties the Ref, and so does a node without the target component.
    void (*point)(void* ref, Node* node) = nullptr;
    const std::type_info* target = nullptr;

    // An Event.
    std::vector<WiredCall>& (*wiring)(void* event) = nullptr;
    // Only the types count here; the values are null, as nothing has been raised yet.
    std::span<const ActionArgument> arguments;

    // A record.
    void (*describe)(void* record, Fields& fields) = nullptr;

    // A vector, array or optional. `resize` throws Error for a size that it cannot take.
    const FieldType* item = nullptr;
    void (*resize)(void* list, size_t size) = nullptr;
    // The address of an item that `resize` has made. Resizing again can leave it dangling.
    void* (*at)(void* list, size_t index) = nullptr;
    // Set for an optional, whose text is one item however many commas it has.
    bool single = false;
};

namespace detail {

void CopyFields(const Fields& to, const Fields& from, const CopyMap& map);
void CopyRecord(void (*describe)(void*, Fields&), void* to, const void* from, const CopyMap& map);

template <class T>
Ref<T> Remap(const Ref<T>& ref, const CopyMap& map) {
    // What is not in the map lies outside the copied tree, so the Ref goes on pointing to the
    // original. The cast relies on a copy having the type of its original.
    const auto copy = map.find(ref.Get());
    return copy == map.end() ? ref : static_cast<T*>(copy->second);
}

template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}

template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

// Left undefined, so a field of a type that no specialization covers does not compile.
template <class T>
struct FieldTable;

}  // namespace detail

template <class T>
constexpr FieldType kFieldType = [] {
    FieldType type = detail::FieldTable<T>::Make();
    type.cppType = &typeid(T);
    return type;
}();

namespace detail {

template <HasFieldText T>
struct FieldTable<T> {
    static constexpr FieldType Make() {
        return {.copy = [](void* to, const void* from, const CopyMap&) { As<T>(to) = As<T>(from); },
                .parse = [](void* value, std::string_view text) { As<T>(value) = ParseField<T>(text); }};
    }
};

template <class T>
struct FieldTable<Ref<T>> {
    static T* Pick(Node& node) {
        // A Node is its own target and fits anywhere; any other T is looked up among the node's
        // components.
        if constexpr (std::same_as<T, Node>) {
            return &node;
        } else {
            return node.RawGet<T>();
        }
    }

    static constexpr FieldType Make() {
        return {.copy = [](void* to, const void* from,
                           const CopyMap& map) { As<Ref<T>>(to) = Remap(As<Ref<T>>(from), map); },
                .fits = [](Node& node) { return Pick(node) != nullptr; },
                .point = [](void* ref, Node* node) { As<Ref<T>>(ref) = node ? Pick(*node) : nullptr; },
                .target = &typeid(T)};
    }
};

template <class... Args>
struct FieldTable<Event<Args...>> {
    static constexpr std::array<ActionArgument, sizeof...(Args)> kArguments{ActionArgument{&typeid(Args), nullptr}...};

    static void Copy(void* to, const void* from, const CopyMap& map) {
        // The assignment copies the whole list first, and the loop then remaps the copied calls in
        // place. Handlers subscribed from code are not copied.
        for (WiredCall& call : As<Event<Args...>>(to).wired = As<Event<Args...>>(from).wired) {
            call.node = Remap(call.node, map);
            call.component = Remap(call.component, map);
        }
    }

    static constexpr FieldType Make() {
        return {.copy = Copy,
                .wiring = [](void* event) -> std::vector<WiredCall>& { return As<Event<Args...>>(event).wired; },
                .arguments = kArguments};
    }
};

// A type with both a Parse and a Describe counts as a plain value; without the first condition,
// two specializations would match it.
template <class T>
    requires(!HasFieldText<T>) && requires(T record, Fields& fields) { record.Describe(fields); }
struct FieldTable<T> {
    static void Describe(void* record, Fields& fields) { As<T>(record).Describe(fields); }

    static constexpr FieldType Make() {
        return {.copy = [](void* to, const void* from, const CopyMap& map) { CopyRecord(Describe, to, from, map); },
                .describe = Describe};
    }
};

template <class List>
struct ListTable {
    using Item = typename List::value_type;

    static void Resize(void* value, size_t size) {
        List& list = As<List>(value);
        if constexpr (requires { list.resize(size); }) {
            // Cleared first, so that no old item shows through: two items written over three old
            // ones start from fresh values.
            list.clear();
            list.resize(size);
        } else if (size != list.size()) {
            // An array cannot change its size, so three places given two items throw.
            throw Error("it takes {} items, not {}", list.size(), size);
        }
    }

    static void Copy(void* to, const void* from, const CopyMap& map) {
        Resize(to, As<List>(from).size());
        for (size_t i = 0; i < As<List>(from).size(); ++i) {
            // Each item goes through its own table rather than plain assignment, or Refs inside
            // the items would still point into the original tree.
            kFieldType<Item>.copy(static_cast<void*>(&As<List>(to)[i]), static_cast<const void*>(&As<List>(from)[i]),
                                  map);
        }
    }

    static constexpr FieldType Make() {
        return {.copy = Copy, .item = &kFieldType<Item>, .resize = Resize, .at = [](void* list, size_t index) -> void* {
                    return static_cast<void*>(&As<List>(list)[index]);
                }};
    }
};

template <class T>
struct FieldTable<std::vector<T>> : ListTable<std::vector<T>> {};

template <class T, size_t Size>
struct FieldTable<std::array<T, Size>> : ListTable<std::array<T, Size>> {};

template <class T>
struct FieldTable<std::optional<T>> {
    using Maybe = std::optional<T>;

    static void Resize(void* maybe, size_t size) {
        if (size > 1) throw Error("it takes one item, not {}", size);
        // Starts from a new T even if there was a value before, so fields that are not given have
        // their defaults.
        As<Maybe>(maybe) = size == 1 ? Maybe(T{}) : std::nullopt;
    }

    static void Copy(void* to, const void* from, const CopyMap& map) {
        // has_value turns into a size of 0 or 1, so an empty original empties the copy and there
        // is nothing more to do.
        Resize(to, As<Maybe>(from).has_value());
        if (As<Maybe>(from)) kFieldType<T>.copy(&*As<Maybe>(to), &*As<Maybe>(from), map);
    }

    static constexpr FieldType Make() {
        return {.copy = Copy,
                .item = &kFieldType<T>,
                .resize = Resize,
                .at = [](void* maybe, size_t) -> void* { return &*As<Maybe>(maybe); },
                .single = true};
    }
};

}  // namespace detail
}  // namespace fizzwick
