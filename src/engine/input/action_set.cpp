/*
 * Answers each question about an action by asking its bindings anew and combining what they say,
 * so rebinding takes effect at the next read. Saving and loading go through a map from action name
 * to bindings, written as JSON with the codec below.
 */
#include "engine/input/action_set.h"

#include <algorithm>

#include "base/json_record.h"
#include "base/log.h"

namespace fizzwick {

template <>
struct JsonCodec<std::vector<InputBinding>> {
    static Json Write(const std::vector<InputBinding>& bindings) {
        Json texts = Json::Array();
        for (const InputBinding& binding : bindings) texts.Add(binding.ToText());
        return texts;
    }

    static void Read(const Json& texts, std::vector<InputBinding>& bindings, JsonReading&) {
        for (const Json& text : texts.Items()) {
            const std::optional<InputBinding> binding = InputBinding::FromText(text.AsText());
            // One unknown name fails the whole text: Load catches this error before it has touched
            // an action.
            if (!binding) throw FormatError("\"{}\" is no key or control", text.AsText());
            bindings.push_back(*binding);
        }
    }
};

namespace {

using SavedBindings = std::map<std::string, std::vector<InputBinding>>;

}  // namespace

float PlayerAction::Value() const {
    float value = 0;
    for (const InputBinding& binding : bindings_) value = std::max(value, binding.Value(set_.input_, set_.Pad()));
    return value;
}

ButtonState PlayerAction::State() const {
    ButtonState state;
    // With Space held since an earlier frame, Action1 going down gives no second press, since the
    // merged button was down already.
    for (const InputBinding& binding : bindings_) state.Merge(binding.State(set_.input_, set_.Pad()));
    return state;
}

bool PlayerAction::HasBinding(InputBinding binding) const {
    return std::ranges::find(bindings_, binding) != bindings_.end();
}

void PlayerAction::Bind(InputBinding binding) {
    if (!HasBinding(binding)) bindings_.push_back(binding);
}

void PlayerAction::Bind(std::initializer_list<InputBinding> bindings) {
    for (const InputBinding& binding : bindings) Bind(binding);
}

std::string ActionSet::Save() const {
    SavedBindings saved;
    for (const PlayerAction& action : actions_) {
        // The map sorts by name, so the order in which actions were added does not show in the
        // text.
        if (!action.Bindings().empty()) saved[action.Name()] = action.Bindings();
    }
    return WriteJson(saved);
}

bool ActionSet::Load(std::string_view text) {
    SavedBindings saved;
    try {
        if (!text.empty()) saved = ReadJson<SavedBindings>(text, JsonNames::Exact, "saved bindings");
    } catch (const FormatError& error) {
        LogWarning("[Input] {}", error.what());
        return false;
    }
    // An action that the text leaves out gets an empty list here and so loses its bindings, which
    // matches Save skipping unbound actions. Names without an action are ignored.
    for (PlayerAction& action : actions_) action.SetBindings(saved[action.Name()]);
    return true;
}

}  // namespace fizzwick
