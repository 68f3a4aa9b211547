#pragma once

#include "engine/scene.h"
#include "framework/input/player_action_manager.h"
#include "framework/util/serializable_dictionary.h"

namespace fizzwick {

class Label;

/// Numbers the emoji shortcuts' rows of the controls settings, in the player's language: "Emoji 1" to "Emoji 8".
class EmojiKeyBindingHeadlineController : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Relabel();

    SerializableDictionary<PlayerActionManager::Actions, Ref<Label>> headlines_;
};

}  // namespace fizzwick
