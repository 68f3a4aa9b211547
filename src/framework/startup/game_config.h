#pragma once

#include "framework/core/singleton.h"

namespace fizzwick::inline Brackwen::inline Framework {

enum class SaveMethod { None, Xml, BinaryCrypt, TextAsset };

/// The framework's settings that outlast a scene.
struct GameConfig : Singleton<GameConfig> {
    GameConfig() = default;

    SaveMethod UseSaveMethod = SaveMethod::Xml;
};

}  // namespace fizzwick::inline Brackwen::inline Framework
