#pragma once

// Matches for the tests of what is shown. With FIZZWICK_PICTURES set to a folder, they leave pictures there.

#include <cstdlib>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/scene.h"
#include "framework/config/config.h"
#include "framework/session/match_game.h"
#include "match/session/entity_view_registry.h"
#include "match/session/local_runtime_player_manager.h"
#include "simulation/assets/map_preset.h"
#include "simulation/setup/match_setup.h"

namespace fizzwick {

class ArenaTest : public testing::Test {
protected:
    /// Always with the same seed, so that the bots do the same.
    void Start(std::string_view arena, GameMode mode = {}, const std::function<void(RuntimeConfig&)>& adjust = {}) {
        game.StartMatch(arena, mode, [&](RuntimeConfig& config) {
            if (adjust) adjust(config);
            SetSeed(config, 7, Config::Instance()->CurrentPlayerCount);
        });
    }

    /// Two players on this device, of whom the keyboard steers the first, on a picture with two spawn places.
    void StartDuel(const std::vector<std::string>& picture, std::string_view ability = "dummy-ability") {
        Start("workshop", GameMode::Custom, [&](RuntimeConfig& config) {
            MapPreset preset;
            preset.SetLayout(picture);
            config.MapLayoutData = preset.MapLayoutData;
            config.GridWidth = preset.GridWidth;
            config.GridHeight = preset.GridHeight;
            config.NormalBlockSpawnChance = 100;
            config.PowerUpConfig.AlwaysSpawnPowerUps = true;
            config.WinsRequired = 2;
            Config::Instance()->CurrentPlayerCount = 2;

            auto& players = LocalRuntimePlayerManager::Instance()->Players;
            players[0].AbilityA = ability;
            players[0].SetAbilityLevel(ability, 1);
            players[1] = players[0];
        });
        game.AwaitRound();
    }

    /// For setting up a situation that would take long to play for.
    static Simulation::Frame& EditFrame() { return const_cast<Simulation::Frame&>(RunningGame()->Verified()); }
    static Simulation::VuzoraVad& Robot(int player) { return *EditFrame().FindBomberOf(player); }
    static Node& ViewOf(int player) {
        return EntityViewRegistry::Instance()->Find(Robot(player).EntityRef())->GetNode();
    }

    /// Counted from the centre.
    static void Put(int player, Simulation::Point place, Simulation::Direction looking = Simulation::Direction::Right) {
        Simulation::VuzoraVad& robot = Robot(player);
        robot.Position() = ToVector(place);
        robot.Fields.LookDirection = robot.Movement.LastDirection = looking;
        robot.UpdateRotation();
        robot.Movement.LastDirection = Simulation::Direction::None;
    }

    void Kill(int player) {
        Robot(player).Fields.Shielded = false;
        Put(player, EditFrame().PointOf(Robot(player)) - EditFrame().Bounds().Centre());
        Simulation::Bomb& bomb = *EditFrame().CreateBomb();
        bomb.PlaceTrigger(EditFrame(), Robot(player), EditFrame().GetCell(Robot(player).Position()), 1);
        ASSERT_TRUE(game.RunUntil([player] { return Robot(player).Fields.Deceased; }));
    }

    void Picture(std::string_view name) {
        if (const char* folder = std::getenv("FIZZWICK_PICTURES")) game.Shot(fmt::format("{}/{}.png", folder, name));
    }

    Driver game;
};

}  // namespace fizzwick
