/*
 * Reports the use of an empty Ref by throwing, with the target's type in the message.
 */
#include "engine/scene/ref.h"

#include "base/error.h"
#include "engine/scene/type_name.h"

namespace fizzwick::detail {

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw Error("used an empty Ref<{}>", name);
}

}  // namespace fizzwick::detail
