#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "match/session/entity_view_registry.h"
#include "match/session/session_runner.h"

namespace fizzwick {

/// The whole game, with the means to look at its match.
struct MatchFixture : testing::Test, Owner {
    /// Offline, on a floor without crates, and without bots.
    void StartQuietMatch() {
        if (!game.IsRunning()) game.StartOffline();
        game.StartMatch("workshop", GameMode::Brawl, MakeQuiet);
    }

    static void MakeQuiet(RuntimeConfig& config) {
        config.EnableBots = false;
        config.NormalBlockSpawnChance = 0;
    }

    static const Simulation::VuzoraVad& Robot(int player = 0) { return *CurrentFrame().FindBomberOf(player); }

    static Vec3 ShownPosition(int player = 0) {
        return EntityViewRegistry::Instance()->Find(Robot(player).EntityRef())->GetNode().Position();
    }

    /// Every start has free floor on its side towards the middle.
    static bool StartsOnTheLeft(int player = 0) { return ShownPosition(player).x < 0; }

    /// How often it is raised from now on.
    template <class... Args>
    const int& Count(Signal<Args...>& signal) {
        int& count = counts.emplace_back(0);
        signal.Subscribe(this, [&count] { ++count; });
        return count;
    }

    void ExpectAKeyToMoveTheRobotInTheNextFrame(int framesPerSecond) {
        game.GetHost().SetTargetFrameRate(framesPerSecond);
        const Key key = StartsOnTheLeft() ? Key::D : Key::A;
        // Several times, so that some presses fall between two ticks.
        for (int press = 0; press < 6; ++press) {
            game.Run(0.7);
            for (int frame = 0; frame < press; ++frame) game.Frame();
            const float before = ShownPosition().x;
            game.GetHost().Post(KeyChanged{key, true});
            game.Frame();
            EXPECT_GT((ShownPosition().x - before) * (key == Key::D ? 1 : -1), 0.004f)
                << "press " << press << " at " << framesPerSecond << " frames a second";
            game.Run(0.04);
            game.GetHost().Post(KeyChanged{key, false});
        }
    }

    std::deque<int> counts;
    Driver game;
};

}  // namespace fizzwick
