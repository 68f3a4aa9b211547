#pragma once

#include <string>

#include "framework/core/singleton.h"

namespace fizzwick::inline Brackwen::inline Framework {

enum class SaveMethod { None, Xml, BinaryCrypt, TextAsset };

/// The framework's settings that outlast a scene.
struct GameConfig : Singleton<GameConfig> {
    GameConfig() = default;

    SaveMethod UseSaveMethod = SaveMethod::Xml;

    /// What the save file is encrypted with on a device whose id is too short for a key.
    std::string FallbackKeyText;
};

}  // namespace fizzwick::inline Brackwen::inline Framework
