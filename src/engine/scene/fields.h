#pragma once

// What a component shows to scene files. The one list in its Describe serves loading, copying and animating.
//
// A field is a plain value (field_text.h), a Ref to a node or component, an Event, a record with a
// `void Describe(Fields&)` of its own, or an optional, vector or array of those.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/field_types.h"

namespace fizzwick {

struct Field {
    /// Null unless the field is exactly a T.
    template <class T>
    T* As() const {
        return *type->cppType == typeid(T) ? static_cast<T*>(value) : nullptr;
    }

    std::string_view name;
    void* value;
    const FieldType* type;
    bool required;
};

/// What an action is called with: the value written in the scene file, or else the event's own arguments.
struct ActionCall {
    const std::optional<std::string>& literal;
    std::span<const ActionArgument> arguments;
};

namespace detail {

/// Throws Error unless the call has a T at that place.
void CheckArgumentType(const ActionCall& call, size_t index, const std::type_info& type);

template <class T>
void CheckArgument(const ActionCall& call, size_t index) {
    if constexpr (HasFieldText<T>) {
        if (call.literal && index == 0) return static_cast<void>(ParseField<T>(*call.literal));
    }
    CheckArgumentType(call, index, typeid(T));
}

template <class T>
T TakeArgument(const ActionCall& call, size_t index) {
    if constexpr (HasFieldText<T>) {
        if (call.literal && index == 0) return ParseField<T>(*call.literal);
    }
    CheckArgumentType(call, index, typeid(T));
    return *static_cast<const T*>(call.arguments[index].value);
}

}  // namespace detail

/// The fields, actions and needs of one component or record. Names are kept as views, so they are literals.
class Fields {
public:
    struct NamedAction {
        std::string_view name;
        std::function<void(const ActionCall&)> run;
        void (*check)(const ActionCall&);
    };

    struct Need {
        ComponentFactory factory;
        Component* (*find)(const Node&);
    };

    Fields() = default;
    explicit Fields(Component& component) : component_(&component) { component.Describe(*this); }

    /// The loader stops without it. A Ref that is not given finds the nearest node below with the field's own name.
    template <class T>
    void Required(std::string_view name, T& value) {
        fields_.push_back({name, static_cast<void*>(&value), &kFieldType<T>, true});
    }

    template <class T>
    void Optional(std::string_view name, T& value) {
        fields_.push_back({name, static_cast<void*>(&value), &kFieldType<T>, false});
    }

    /// A member function that events and animations may call by name.
    template <class Result, class T, class... Parameters>
    void Action(std::string_view name, Result (T::*method)(Parameters...)) {
        AddAction<Parameters...>(name, std::bind_front(method, static_cast<T*>(component_)));
    }

    template <class Result, class T, class... Parameters>
    void Action(std::string_view name, Result (T::*method)(Parameters...) const) {
        AddAction<Parameters...>(name, std::bind_front(method, static_cast<T*>(component_)));
    }

    /// The same for a lambda or a static function.
    template <class Function>
    void Action(std::string_view name, Function function) {
        [&]<class Result, class... Parameters>(std::function<Result(Parameters...)> typed) {
            AddAction<Parameters...>(name, std::move(typed));
        }(std::function(std::move(function)));
    }

    /// Another component that the node must have. It is added when missing, and takes the attributes that are its own.
    template <class T>
    void Needs() {
        needs_.push_back({&MakeComponent<T>, [](const Node& node) -> Component* { return node.RawGet<T>(); }});
    }

    const std::vector<Field>& All() const { return fields_; }
    const std::vector<Need>& Needed() const { return needs_; }

    /// Null without one.
    const Field* Find(std::string_view name) const;
    const NamedAction* FindAction(std::string_view name) const;

private:
    template <class... Parameters, class Function>
    void AddAction(std::string_view name, Function function) {
        [&]<size_t... Index>(std::index_sequence<Index...>) {
            actions_.push_back({name,
                                [function]([[maybe_unused]] const ActionCall& call) {
                                    function(detail::TakeArgument<std::decay_t<Parameters>>(call, Index)...);
                                },
                                [](const ActionCall& call) {
                                    if (call.literal && sizeof...(Parameters) == 0) throw Error("it takes no value");
                                    (detail::CheckArgument<std::decay_t<Parameters>>(call, Index), ...);
                                }});
        }(std::index_sequence_for<Parameters...>());
    }

    Component* component_ = nullptr;
    std::vector<Field> fields_;
    std::vector<NamedAction> actions_;
    std::vector<Need> needs_;
};

}  // namespace fizzwick
