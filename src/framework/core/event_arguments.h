#pragma once

// What the event bus passes through without looking at it. Only declared here, so that the framework does not include
// the areas above it.

#include "engine/math.h"
#include "services/protocol/realtime/properties.h"

namespace fizzwick {

enum class Emojis;
enum class MessageType;
enum class SpectatorCameraType;
class TutorialDirector;
struct EmojiMessage;
struct Friend;
struct RectTransformData;
struct StartMatchmakingRequest;

namespace Simulation {
enum class GameMode;
struct EntityRef;
struct MapPreset;
}  // namespace Simulation

using Simulation::MapPreset;

namespace services {
enum class DisconnectReason : uint8_t;
enum class Region : uint8_t;
enum class RoomError : int16_t;
struct Quest;
struct RoomPlayer;
}  // namespace services

}  // namespace fizzwick
