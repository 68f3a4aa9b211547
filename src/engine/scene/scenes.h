#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "engine/scene/component.h"

namespace fizzwick {

class App;

enum class SceneMode {
    /// In place of all other scenes, and as the active one.
    Single,
    Additive
};

/// How much of the queued loading one frame may carry out.
enum class LoadPriority {
    /// One step a frame (building a scene, activating one, or unloading one), to keep the frames of a match even.
    Low,
    /// Every step that is ready, up to the next scene to build.
    Normal
};

/// A load or an unload that is under way.
struct SceneRequest {
    /// 0.9 once the scene is built and waits to be activated; 1 when done.
    float progress = 0;

    /// Clear it to hold a built scene back, and with it all later requests.
    bool allowActivation = true;

    /// Set it to give up a load: its scene never wakes.
    bool cancelled = false;
    bool done = false;

    /// The reason is in the log.
    bool failed = false;

    Signal<> OnDone;
};

/// The loaded scenes. Each is a node named like its file under assets/scenes/.
class Scenes {
public:
    explicit Scenes(App& app);
    static Scenes& Instance();

    /// For the first scene and for tests. Throws AssetError, and then nothing has changed.
    Node& LoadNow(std::string_view name, SceneMode mode = SceneMode::Single);

    /// Does nothing unless it is loaded.
    void UnloadNow(std::string_view name);

    /// Requests are carried out in order, at the ends of frames: a load is built at one and activated at the next.
    std::shared_ptr<SceneRequest> Load(std::string name, SceneMode mode = SceneMode::Single);
    std::shared_ptr<SceneRequest> Unload(std::string name);

    LoadPriority BackgroundLoadingPriority() const { return priority_; }
    void SetBackgroundLoadingPriority(LoadPriority priority) { priority_ = priority; }

    /// The scene on that line of assets/scenes/index.txt, counted from 0. Throws Error without one.
    static std::string NameAt(int buildIndex);

    /// Empty unless it is loaded.
    Ref<Node> Find(std::string_view name) const;

    /// Where new nodes go when they are given no parent.
    Node& Active() const;
    void SetActive(Node& scene) { active_ = &scene; }

    /// Moves a node to where no load or unload destroys it.
    void KeepAcrossScenes(Node& node) { node.SetParent(*persistent_, Keep::World); }

    /// Holds the originals of templates, and is never active.
    Node& Dormant() const { return *dormant_; }

    /// The scenes that searches look in: the kept nodes first, then in the order of loading.
    std::vector<Ref<Node>> All() const;

    Signal<const std::string&> OnLoaded;
    Signal<const std::string&> OnUnloaded;

private:
    friend class App;

    struct Queued {
        std::shared_ptr<SceneRequest> request;
        std::string name;
        SceneMode mode;
        bool unload;
        Ref<Node> built;
    };

    Node& Build(std::string_view name);
    void Activate(Node& scene, SceneMode mode);
    void Destroy(Node& scene);
    void CarryOutRequests();
    bool Advance(Queued& queued);

    Node& root_;
    Ref<Node> dormant_;
    Ref<Node> persistent_;
    Ref<Node> active_;
    std::vector<Ref<Node>> loaded_;
    std::deque<Queued> queue_;
    LoadPriority priority_ = LoadPriority::Normal;
};

/// A new, empty node in the active scene.
Node& MakeNode(std::string name);

/// The nearest active node, in any scene, whose path ends so.
Ref<Node> FindNode(std::string_view pathEnd);

/// The first T in any scene.
template <class T>
Ref<T> FindComponent(Among among = Among::Active) {
    for (const Ref<Node>& scene : Scenes::Instance().All()) {
        if (Ref<T> match = scene->FindInChildren<T>(among)) return match;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindComponents(Among among = Among::Active) {
    std::vector<Ref<T>> matches;
    for (const Ref<Node>& scene : Scenes::Instance().All()) {
        const std::vector<Ref<T>> more = scene->FindAllInChildren<T>(among);
        matches.insert(matches.end(), more.begin(), more.end());
    }
    return matches;
}

}  // namespace fizzwick
