/*
 * Finds described fields and actions by name, checks event arguments, and copies an object by
 * describing both sides and copying field by field.
 */
#include "engine/scene/fields.h"

#include <algorithm>

#include "engine/scene/type_name.h"

namespace fizzwick {

void detail::CheckArgumentType(const ActionCall& call, size_t index, const std::type_info& type) {
    // The templates in the header have already dealt with a literal they can parse. The bounds
    // test comes before the element is read: index 1 with one argument throws.
    if (call.literal || index >= call.arguments.size() || *call.arguments[index].type != type) {
        throw Error("it needs a {} as argument {}", TypeName(type), index + 1);
    }
}

void detail::CopyFields(const Fields& to, const Fields& from, const CopyMap& map) {
    // Fields are paired by position, so both lists must come from the same description.
    for (size_t i = 0; i < from.All().size(); ++i) {
        from.All()[i].type->copy(to.All()[i].value, from.All()[i].value, map);
    }
}

void detail::CopyRecord(void (*describe)(void*, Fields&), void* to, const void* from, const CopyMap& map) {
    Fields toFields;
    Fields fromFields;
    describe(to, toFields);
    describe(const_cast<void*>(from), fromFields);  // Describe only takes addresses.
    CopyFields(toFields, fromFields, map);
}

const Field* Fields::Find(std::string_view name) const {
    const auto field = std::ranges::find(fields_, name, &Field::name);
    return field == fields_.end() ? nullptr : &*field;
}

const Fields::NamedAction* Fields::FindAction(std::string_view name) const {
    const auto action = std::ranges::find(actions_, name, &NamedAction::name);
    return action == actions_.end() ? nullptr : &*action;
}

}  // namespace fizzwick
