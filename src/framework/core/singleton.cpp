/*
 * Makes the node for a scene manager that was not found, and logs an error when there are several.
 */
#include "framework/core/singleton.h"

#include "base/log.h"
#include "engine/scene.h"

namespace fizzwick::inline Brackwen::inline Framework {

Node& SceneSingletonBase::MakeStandInNode(const std::type_info& type) {
    Node& node = MakeNode("(singleton) " + TypeName(type));
    LogWarning("{} created", node.Name());
    return node;
}

void SceneSingletonBase::ReportDuplicates(const std::type_info& type, size_t count) {
    // The name is cut after its last colon, so "a::B" gives "B". Without a colon, npos + 1 wraps
    // to 0 and keeps it whole.
    const std::string name = TypeName(type);
    if (count > 1) LogError("There are {} of the singleton {}", count, name.substr(name.rfind(':') + 1));
}

}  // namespace fizzwick::inline Brackwen::inline Framework
