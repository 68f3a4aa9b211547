/*
 * Turns a type's mangled name into a readable one and drops the namespaces that would only clutter
 * a message.
 */
#include "engine/scene/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/text.h"

namespace fizzwick {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; it gives null on failure, and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "fizzwick::", ""), "(anonymous namespace)::", "");
}

}  // namespace fizzwick
