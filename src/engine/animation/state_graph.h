#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace fizzwick {

/// An <Animator> file: states, the parameters that code sets, and the transitions that follow from them. It never
/// changes, and all animators that name it share it.
struct StateGraph {
    enum class Kind { Bool, Int, Float, Trigger };
    enum class Test { Equal, NotEqual, Less, Greater };

    struct Parameter {
        std::string name;
        Kind kind = Kind::Bool;
        float initial = 0;
    };

    struct Condition {
        size_t parameter = 0;
        Test test = Test::Equal;
        float value = 0;
    };

    struct Transition {
        size_t to = 0;
        std::vector<Condition> conditions;
        /// How much of the clip must have played first; 1 is all of it.
        float after = 0;
        float fade = 0;
        bool triggered = false;
    };

    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1;
        std::optional<size_t> speedParameter;
        std::vector<Transition> transitions;
    };

    /// All three throw Error for what is not there.
    static std::shared_ptr<const StateGraph> Load(std::string_view name);
    size_t StateIndex(std::string_view name) const;
    size_t ParameterIndex(std::string_view name, std::optional<Kind> kind = {}) const;

    std::vector<Parameter> parameters;
    /// An animator begins in the first.
    std::vector<State> states;
    std::vector<Transition> fromAnyState;
    float fade = 0.1f;
};

}  // namespace fizzwick
