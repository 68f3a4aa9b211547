#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace fizzwick {

/// The component types that scene files may name.
class ComponentRegistry {
public:
    template <class T>
    void Add(std::string name) {
        Add(std::move(name), &MakeComponent<T>);
    }

    /// Each under its class's own name: `Add<Button, Toggle, Slider>()`.
    template <class... Types>
    void Add() {
        (Add(PlainName(typeid(Types)), &MakeComponent<Types>), ...);
    }

    /// Null for an unknown name.
    ComponentFactory Find(std::string_view name) const;

private:
    static std::string PlainName(const std::type_info& type);
    void Add(std::string name, ComponentFactory factory);

    std::map<std::string, ComponentFactory, std::less<>> factories_;
};

}  // namespace fizzwick
