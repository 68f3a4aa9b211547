#include "engine/scene/app.h"

#include <atomic>
#include <utility>

#include "base/enum_names.h"
#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/type_name.h"
#include "engine/scene/world.h"

namespace fizzwick {
namespace {

thread_local App* current = nullptr;

}  // namespace

App::App(Host& host) : host_(host) {
    MakeCurrent();
    world_ = std::make_unique<World>();
}

App::~App() {
    App* const previous = std::exchange(current, this);
    shuttingDown_ = true;
    world_->Shutdown();
    life_.End();
    while (!creationOrder_.empty()) {
        const size_t index = creationOrder_.back();
        creationOrder_.pop_back();
        std::exchange(states_[index], nullptr).reset();
    }
    world_.reset();
    current = previous == this ? nullptr : previous;
}

App& App::Current() {
    if (!current) throw Error("there is no App on this thread");
    return *current;
}

void App::MakeCurrent() {
    current = this;
}

ComponentRegistry& App::Components() {
    return Get<ComponentRegistry>();
}

void App::Step(float realSeconds) {
    MakeCurrent();
    Time& time = Get<Time>();
    time.BeginFrame(realSeconds);

    Run(Phase::Input);
    Run(Phase::Network);
    Run(Phase::Interact);

    world_->StartNewComponents();
    while (time.TakeFixedStep()) world_->FixedUpdate();
    world_->Update();
    world_->Routines().ResumeDue();
    world_->StartNewComponents();  // So that nothing made in this frame is drawn before its start.

    Run(Phase::Animate);
    world_->LateUpdate();
    Run(Phase::Layout);
    Run(Phase::Present);

    world_->Routines().ResumeAtEndOfFrame();
    world_->DestroyDue();
    Get<Scenes>().CarryOutRequests();
    world_->StartNewComponents();  // A scene that has just come in is drawn as its start leaves it, as all else is.
    world_->FreeDestroyed();
    // Whoever met it may only have logged it, but the game cannot go on without its own files.
    if (const std::optional<std::string> broken = BrokenInstallMessage()) throw Error(*broken);
}

void App::Run(Phase phase) {
    try {
        On(phase).Raise();
    } catch (const std::exception& error) {
        LogError("{} phase: {}", EnumName(phase), error.what());
    }
}

size_t App::NextIndex() {
    static std::atomic<size_t> next = 0;
    return next++;
}

void App::ThrowNotProvided(const std::type_info& type) {
    throw Error("the App was given no {}", TypeName(type));
}

void App::Keep(size_t index, std::shared_ptr<void> state) {
    if (index >= states_.size()) states_.resize(index + 1);
    if (states_[index]) throw Error("the App already has what it is being given");
    states_[index] = std::move(state);
    creationOrder_.push_back(index);
}

}  // namespace fizzwick
