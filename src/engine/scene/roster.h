#pragma once

#include <vector>

#include "base/lifetime.h"

namespace fizzwick {

/// The enabled components of one kind, for whatever works through them every frame. A component adds itself in OnEnable
/// and drops out by itself when it is disabled:
///
///     void Light::OnEnable() { AppState<Roster<Light>>().Add(*this); }
template <class T>
class Roster {
public:
    void Add(T& component) {
        // A roster that nobody walks must not grow for ever.
        if (entries_.size() == entries_.capacity()) DropDisabled();
        entries_.push_back({&component, component.WhileEnabled()});
    }

    /// In the order in which they were enabled. `visit` may do anything; those enabled meanwhile wait for the next
    /// walk.
    template <class Visit>
    void ForEach(Visit visit) {
        DropDisabled();
        const Walk walk(walks_);
        for (size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (entries_[i].enabled.Alive()) visit(*entries_[i].component);
        }
    }

    /// Not during a walk.
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(entries_,
                      [&](const Entry& entry) { return !entry.enabled.Alive() || predicate(*entry.component); });
    }

private:
    struct Entry {
        T* component;
        LifeWatch enabled;
    };

    struct Walk {
        explicit Walk(int& walks) : walks(++walks) {}
        ~Walk() { --walks; }
        int& walks;
    };

    void DropDisabled() {
        if (walks_ == 0) RemoveIf([](const T&) { return false; });
    }

    std::vector<Entry> entries_;
    int walks_ = 0;
};

}  // namespace fizzwick
