/*
 * Keeps component factories by name; adding the same pair again changes nothing, while another
 * factory under a taken name throws.
 */
#include "engine/scene/component_registry.h"

#include "base/error.h"
#include "engine/scene/type_name.h"

namespace fizzwick {

ComponentFactory ComponentRegistry::Find(std::string_view name) const {
    const auto entry = factories_.find(name);
    return entry == factories_.end() ? nullptr : entry->second;
}

std::string ComponentRegistry::PlainName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Without a colon, npos + 1 wraps to 0 and the whole name stays; "fizzwick::Button" gives
    // "Button".
    return name.substr(name.rfind(':') + 1);
}

void ComponentRegistry::Add(std::string name, ComponentFactory factory) {
    const auto [entry, added] = factories_.emplace(std::move(name), factory);
    if (!added && entry->second != factory) throw Error("two component types are named {}", entry->first);
}

}  // namespace fizzwick
