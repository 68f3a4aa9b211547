/*
 * Takes a component from OnCreate, through its switches on and off, to OnDestroy. SetEnabled and
 * RunOnDestroy set their flag first and then call SettleEnabled, which compares running_ with the
 * flags and the node and calls OnEnable or OnDisable if they differ. Hooks run through Guarded, so
 * a std::exception from one is logged and the steps after it still happen.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/type_name.h"
#include "engine/scene/world.h"

namespace fizzwick {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SettleEnabled();
}

void Component::Remove() {
    node_->world_.RemoveLater(*this);
}

void Component::RemoveNow() {
    // An OnDisable or OnDestroy that calls this again stops here, since RunOnDestroy has already
    // set dying_.
    if (dying_) return;
    RunOnDestroy();
    EndLife();
    node_->Release(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node_->ActiveInHierarchy() || dying_) return {};
    std::erase_if(routines_, [](const auto& run) { return run->Ended(); });

    const auto run = std::make_shared<RunningRoutine>(*this, std::move(routine));
    // Listed before its first step, so that a StopAllRoutines inside that step reaches this run
    // too.
    routines_.push_back(run);
    node_->world_.Routines().Add(run);
    run->Resume();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    for (const auto& run : std::exchange(routines_, {})) run->Stop();
}

Routine Component::CallAfter(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

void Component::ReportFailure(const std::exception& error) const {
    LogError("{} ({}): {}", node_->Path(), TypeName(typeid(*this)), error.what());
}

void Component::CreateIfActive() {
    if (created_ || dying_ || !node_->ActiveInHierarchy()) return;
    created_ = true;
    Guarded([this] { OnCreate(); });
}

// Compares what is with what should be, so it does not matter what the hooks before it have switched meanwhile.
void Component::SettleEnabled() {
    if (!node_->ActiveInHierarchy()) StopAllRoutines();

    const bool shouldRun = created_ && enabled_ && !dying_ && node_->ActiveInHierarchy();
    if (shouldRun == running_) return;
    // Changed before the hook runs: an OnEnable that calls SetEnabled(false) then gets its
    // OnDisable from the nested call.
    running_ = shouldRun;
    enabledLife_.Renew();
    if (running_) {
        node_->world_.Enlist(*this);
        const bool wasEnabling = std::exchange(enabling_, true);
        Guarded([this] { OnEnable(); });
        enabling_ = wasEnabling;
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::RunOnDestroy() {
    if (std::exchange(dying_, true)) return;
    StopAllRoutines();
    SettleEnabled();
    if (created_) Guarded([this] { OnDestroy(); });
}

void Component::EndLife() {
    life_.End();
}

}  // namespace fizzwick
