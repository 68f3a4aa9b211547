#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "base/lifetime.h"

namespace fizzwick {

namespace detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
}

/// How everyone but the scene holds a node or a component. It reads as empty once its target is destroyed, and using
/// an empty one throws, which the frame loop logs and survives. T may be incomplete where a Ref is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), watch_(target ? target->Watch() : LifeWatch()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when empty. Do not keep it beyond the frame.
    T* Get() const { return watch_.Alive() ? target_ : nullptr; }

    explicit operator bool() const { return watch_.Alive(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!watch_.Alive()) detail::ThrowEmptyRef(typeid(T*));
        return *target_;
    }

    /// Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target_ = nullptr;
    LifeWatch watch_;
};

}  // namespace fizzwick
