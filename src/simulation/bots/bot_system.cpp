/*
 * Gives each living, unculled bomber that needs steering its turn to think, then copies its stored
 * input into its player's slot.
 */
#include "simulation/bots/bot_system.h"

#include "simulation/bots/bot_nodes.h"
#include "simulation/frame.h"

namespace fizzwick::Simulation {
namespace {

constexpr int kSearchReach = 8;

void Think(Frame& f, VuzoraVad& bot) {
    {
        const auto scope = f.Profile("Grid updates");
        // Runs before the graph, whose nodes read this search's result from the shared grid.
        f.BotGrid().Update(f, bot, kSearchReach);
    }
    lockstep::HFSMData& agent = bot.Fields.HFSMAgent;
    if (!agent.HasState()) bot.InitBot(f);

    const auto scope = f.Profile("AI Graph Update");
    BotContext context{{}, f, bot};
    if (const lockstep::HFSMRoot* graph = f.Find(agent.Root)) graph->Update(agent, f.DeltaTime(), context);
}

void UpdateBot(Frame& f, VuzoraVad& man) {
    using lockstep::InputFlags;
    if (!man.Fields.isAI && !HasFlag(f.GetPlayerInputFlags(man.Player()), InputFlags::PlayerNotPresent)) return;

    const int interval = f.Settings().BotAIGridUpdateInterval;
    // The entity index staggers the work: with an interval of 5, bomber 7 thinks on ticks 2, 7, 12
    // and so on.
    if (f.IsVerified() && f.Number() % interval == man.EntityIndex() % interval) Think(f, man);
    f.GetPlayerInput(man.Player()) = man.Fields.BotData.Input;
}

}  // namespace

void BotSystem::Update(Frame& f) {
    f.BotGrid().PrepareGrid(f);
    for (VuzoraVad& man : f.GetAllVeriziVod(true)) {
        if (!man.Fields.Deceased) UpdateBot(f, man);
    }
}

}  // namespace fizzwick::Simulation
