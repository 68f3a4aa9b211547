#pragma once

// What the lights of keyboard, headset and mouse do when a lighting event is sent.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/host.h"

namespace fizzwick {

/// Each channel from 0 to 255.
struct LightColor {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const LightColor&) const = default;
};

struct LightGradient {
    LightColor atZero;
    LightColor atHundred;
};

struct FlashRate {
    int frequency = 0;
    int repeatLimit = 0;
};

struct LightZone {
    std::string device;
    /// The service ignores a handler whose zone is empty.
    std::string zone;
};

enum class IlluminationMode { Color, Percent };
enum class EventIcon { Default, Health };

struct ColorHandler {
    LightZone zone;
    IlluminationMode mode = IlluminationMode::Color;
    std::variant<LightColor, LightGradient> color;
    std::optional<FlashRate> rate{};
};

/// Empty unless it is made of capitals, digits, "_" and "-", which is all that the service takes.
std::string CheckedLightingName(const std::string& name);

struct GameSenseEffect {
    std::string Name;
    std::vector<ColorHandler> Handlers;
    fizzwick::IlluminationMode IlluminationMode = IlluminationMode::Color;
    LightColor StaticColorEffect;
    FlashRate StaticRate;
    LightGradient ColorGradient;
    int Min = 0;
    int Max = 100;
    EventIcon EventIconId = EventIcon::Default;

protected:
    GameSenseEffect() = default;
};

struct AllKeysColorEffect : GameSenseEffect {
    AllKeysColorEffect(std::string name, LightColor color);
};

/// In the body colour that the first local player's robot has now. There must be such a player.
struct BotColorEffect : AllKeysColorEffect {
    explicit BotColorEffect(std::string name);
};

/// Lights the keys with which the first local player plays.
struct HighlightHotkeysEffect : GameSenseEffect {
    HighlightHotkeysEffect(std::string name, LightColor color);

    /// The name of a key's zone; empty for a key that has none.
    static std::string ConvertKey(Key key);
};

struct MatchStartEffect : GameSenseEffect {
    /// Flashes, from red at 0 to white at 100.
    MatchStartEffect(std::string name, LightZone zone);
    MatchStartEffect(const std::string& name, LightColor color, LightZone zone);
};

}  // namespace fizzwick
