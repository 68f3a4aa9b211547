#pragma once

#include "engine/audio.h"
#include "engine/scene.h"

namespace fizzwick {

/// Makes every control answer with a sound, so that no screen has to.
class MenuSounds : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Sound focus_;
    Sound press_;
    Sound change_;
};

}  // namespace fizzwick
