#pragma once

#include <memory>
#include <string_view>

#include "engine/scene.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// Finding nodes, and making components, by name.
class CodeHelper {
public:
    /// The node itself or the first below it, depth first, with that name.
    static Ref<Node> FindRecursive(std::string_view name, Node& node);

    /// A new component of the registered class with that name. Null for an unknown name; throws if it is no T.
    template <class T>
    static std::unique_ptr<T> CreateInstance(std::string_view className) {
        return CreateInstance<T>(FindClass(className));
    }

    template <class T>
    static std::unique_ptr<T> CreateInstance(ComponentFactory type) {
        if (!type) return nullptr;
        std::unique_ptr<Component> made = type();
        if (!dynamic_cast<T*>(made.get())) ThrowWrongClass(*made, typeid(T));
        return std::unique_ptr<T>(static_cast<T*>(made.release()));
    }

private:
    static ComponentFactory FindClass(std::string_view className);
    [[noreturn]] static void ThrowWrongClass(const Component& made, const std::type_info& wanted);
};

}  // namespace fizzwick::inline Brackwen::inline Framework
