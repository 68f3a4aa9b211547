#pragma once

#include <vector>

#include "engine/animation.h"
#include "engine/scene.h"

namespace fizzwick {

class CharacterComponent;
class TimelinePlayer;

/// Plays the clips of the cinematic tutorial. The first few run on by themselves; after each later one the
/// TutorialView asks how to go on.
class TutorialDirector : public Component {
public:
    void Describe(Fields& fields) override;

    /// Each clip calls it at its end.
    void ClipFinished();
    void PlayNext();
    void PlayAgain();

private:
    void OnStart() override;

    Ref<TimelinePlayer> director_;
    std::vector<Timeline> scenes_;
    Timeline endLoop_;
    /// Gets a bot's look.
    Ref<CharacterComponent> rival_;
    int index_ = 0;
};

}  // namespace fizzwick
