/*
 * Builds scenes from markup as children of one root node, wakes them and takes them down again,
 * either at once or through a queue. A queued load that succeeds needs two calls of Advance or
 * more: one builds the scene and keeps it in the queue entry, a later one activates it and adds it
 * to loaded_. CarryOutRequests looks at the front entry only, so a request that waits holds back
 * those behind it. The refs in loaded_ and active_ turn empty once their node is destroyed, and
 * the lookups rely on that.
 */
#include "engine/scene/scenes.h"

#include "base/files.h"
#include "base/log.h"
#include "engine/scene/app.h"
#include "engine/scene/loader.h"
#include "engine/scene/scene_files.h"
#include "engine/scene/world.h"

namespace fizzwick {
namespace {

constexpr float kProgressWhenBuilt = 0.9f;

}  // namespace

// root_ is declared before both refs, so it is bound by the time they are made from it.
Scenes::Scenes(App& app)
    : root_(app.GetWorld().Root()),
      dormant_(&root_.AddChild("Templates", false)),
      persistent_(&root_.AddChild("Kept")) {}

Scenes& Scenes::Instance() {
    return AppState<Scenes>();
}

Node& Scenes::LoadNow(std::string_view name, SceneMode mode) {
    Node& scene = Build(name);
    Activate(scene, mode);
    return scene;
}

void Scenes::UnloadNow(std::string_view name) {
    if (const Ref<Node> scene = Find(name)) Destroy(*scene);
}

std::shared_ptr<SceneRequest> Scenes::Load(std::string name, SceneMode mode) {
    return queue_.emplace_back(Queued{std::make_shared<SceneRequest>(), std::move(name), mode, false, {}}).request;
}

std::shared_ptr<SceneRequest> Scenes::Unload(std::string name) {
    return queue_.emplace_back(Queued{std::make_shared<SceneRequest>(), std::move(name), {}, true, {}}).request;
}

std::string Scenes::NameAt(int buildIndex) {
    const std::string index = ReadTextFile(AssetPath("scenes/index.txt"));
    const std::vector<std::string_view> names = SplitWords(index);
    if (buildIndex < 0 || buildIndex >= std::ssize(names)) throw Error("no scene has the index {}", buildIndex);
    return std::string(names[buildIndex]);
}

Ref<Node> Scenes::Find(std::string_view name) const {
    for (const Ref<Node>& scene : loaded_) {
        if (scene && scene->Name() == name) return scene;
    }
    return {};
}

// With A loaded as Single and B added to it, unloading A empties active_, and B, now first in the
// list, takes its place. With no scene loaded, the kept nodes serve.
Node& Scenes::Active() const {
    if (active_) return *active_;
    return !loaded_.empty() && loaded_.front() ? *loaded_.front() : *persistent_;
}

std::vector<Ref<Node>> Scenes::All() const {
    std::vector<Ref<Node>> scenes = loaded_;
    scenes.insert(scenes.begin(), persistent_);
    std::erase(scenes, nullptr);
    return scenes;
}

Node& Scenes::Build(std::string_view name) {
    const std::string file = fmt::format("scenes/{}", name);
    const std::filesystem::path path = AssetPath(file + ".xml");
    const auto listed = [name] {
        const std::string index = ReadTextFile(AssetPath("scenes/index.txt"));
        const std::vector<std::string_view> names = SplitWords(index);
        return std::ranges::find(names, name) != names.end();
    };
    // The index is read only when the file is missing. A listed scene then means a damaged
    // install; an unlisted name goes on to Read, which throws for it.
    if (!std::filesystem::exists(path) && listed()) ThrowBrokenInstall(path, "a scene of the game is not there");
    Node& scene = BuildNode(AppState<SceneFiles>().Read(file), root_).node;
    scene.SetName(std::string(name));
    return scene;
}

void Scenes::Activate(Node& scene, SceneMode mode) {
    if (mode == SceneMode::Single) {
        while (!loaded_.empty()) Destroy(*loaded_.back());
        active_ = &scene;
    }
    // Listed before it is switched on, so that components that wake can already find their scene.
    loaded_.emplace_back(&scene);
    scene.SetActive(true);
    OnLoaded.Raise(scene.Name());
}

void Scenes::Destroy(Node& scene) {
    scene.DestroyNow();
    // Destroying the node has emptied its ref, which is what marks the entry for removal.
    std::erase(loaded_, nullptr);
    OnUnloaded.Raise(scene.Name());
}

void Scenes::CarryOutRequests() {
    while (!queue_.empty()) {
        // This copy keeps the request alive after pop_front, for the flags and OnDone below.
        const std::shared_ptr<SceneRequest> request = queue_.front().request;
        try {
            if (!Advance(queue_.front())) return;
        } catch (const std::exception& error) {
            LogError("scene {}: {}", queue_.front().name, error.what());
            request->failed = true;
        }
        // A failed request leaves the queue like any other, so it blocks nothing and its listeners
        // still hear OnDone.
        queue_.pop_front();
        request->progress = 1;
        request->done = true;
        try {
            request->OnDone.Raise();
        } catch (const std::exception& error) {
            LogError("after a scene request: {}", error.what());
        }
        if (priority_ == LoadPriority::Low) return;
    }
}

bool Scenes::Advance(Queued& queued) {
    if (queued.unload) {
        UnloadNow(queued.name);
        return true;
    }
    if (queued.request->cancelled) {
        if (queued.built) queued.built->DestroyNow();
        return true;
    }
    if (!queued.built) {
        queued.built = &Build(queued.name);
        queued.request->progress = kProgressWhenBuilt;
        return false;
    }
    if (!queued.request->allowActivation) return false;
    Activate(*queued.built, queued.mode);
    return true;
}

Node& MakeNode(std::string name) {
    return Scenes::Instance().Active().AddChild(std::move(name));
}

// Goes breadth first, so a shallower match wins over a deeper one. The scene nodes only seed the
// queue and are not matched themselves; an inactive node is passed over with everything below it.
Ref<Node> FindNode(std::string_view pathEnd) {
    std::deque<Node*> queue;
    for (const Ref<Node>& scene : Scenes::Instance().All()) queue.push_back(scene.Get());
    for (; !queue.empty(); queue.pop_front()) {
        for (const auto& child : queue.front()->RawChildren()) {
            if (!child->ActiveSelf()) continue;
            if (child->PathEndsWith(pathEnd)) return child.get();
            queue.push_back(child.get());
        }
    }
    return {};
}

}  // namespace fizzwick
