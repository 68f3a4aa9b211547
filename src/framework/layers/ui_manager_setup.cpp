// How the UIManager finds the layers and environments of its scene.

#include "engine/scene.h"
#include "framework/layers/ui_manager.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

/// The children of the one node with that name at the top of a scene.
std::vector<Ref<Node>> ChildrenOfRoot(std::string_view name) {
    // Candidates come from all scenes, and only nodes that are switched on themselves count, so an
    // inactive namesake neither supplies children nor makes the name ambiguous.
    std::vector<Ref<Node>> roots;
    for (const Ref<Node>& scene : Scenes::Instance().All()) {
        std::ranges::copy_if(scene->Children(), std::back_inserter(roots),
                             [&](const Ref<Node>& node) { return node->ActiveSelf() && node->Name() == name; });
    }
    // With no root, or with two, the error is logged and the empty list leaves the callers' loops
    // with nothing to do.
    if (roots.size() == 1) return roots.front()->Children();
    LogError("{} named \"{}\"", roots.empty() ? "No object is" : "Several objects are", name);
    return {};
}

// Switches on the child and then its container. `needsContainer` only picks the warning for a
// child without one; the child is active either way.
void Wake(Node& child, std::string_view kind, bool needsContainer) {
    child.SetActive(true);
    if (const Ref<Node> container = child.Find("Container")) {
        container->SetActive(true);
    } else if (needsContainer) {
        LogWarning("Error! {} '{}' hasn't got a 'container'", kind, child.Name());
    } else {
        LogWarning("Show failed -> obj null. Layer missing?");
    }
}

}  // namespace

void UIManager::Describe(Fields& fields) {
    fields.Optional("UIName", uiName_);
    fields.Optional("EnvironmentName", environmentName_);
    fields.Optional("BaseDelay", BaseDelay);
    fields.Optional("blendTime", blendTime_);
    fields.Optional("blend", blend_);
    // The actions go through Switch, not through the members Show and Hide, which would skip the
    // animation and the state.
    fields.Action("Show", [this](Layer layer) { Switch(layer, UIAction::Show); });
    fields.Action("Hide", [this](Layer layer) { Switch(layer, UIAction::Hide); });
    fields.Action("HideNow", [this](Layer layer) { Switch(layer, UIAction::Hide, 0); });
}

// Everything is switched on once, so that every screen's components exist before the first frame hides them.
void UIManager::OnCreate() {
    SceneSingleton::OnCreate();
    // A "!" in the name marks a UI child that may lack a container. Environments get no such
    // exception.
    for (const Ref<Node>& child : ChildrenOfRoot(uiName_)) Wake(*child, "UI", !Contains(child->Name(), "!"));
    for (const Ref<Node>& child : ChildrenOfRoot(environmentName_)) Wake(*child, "Environment", true);
}

void UIManager::Init() {
    InitLayers();
    InitEnvironments();
    Initializing = false;
}

void UIManager::InitLayers() {
    for (const Ref<Node>& child : ChildrenOfRoot(uiName_)) {
        if (child->Name() == "OLD") LogInfo("{}", child->Name());
        // Caught inside the loop, so one child without a valid entry does not keep the layers
        // after it from being collected.
        try {
            const LayerEntry entry = LayerEntry::Of(*child);
            LayerManager::Instance()->AddLayerEntry(entry);
            entry.ContainerObject->SetActive(false);
        } catch (const Error& error) {
            LogWarning("{}", error.what());
        }
    }
}

void UIManager::InitEnvironments() {
    // Emptied first, or a second Init would find every name taken and report it as a duplicate.
    environmentList_.clear();
    for (const Ref<Node>& child : ChildrenOfRoot(environmentName_)) {
        const Ref<Node> container = child->Find("Container");
        // Hidden before the name is checked, so that an unknown or repeated environment does not
        // stay visible.
        Hide(container);
        const std::optional<GameEnvironment> environment = ParseEnum<GameEnvironment>(child->Name());
        // The first environment of a name is kept, since `emplace` does not overwrite.
        if (!environment || !environmentList_.emplace(*environment, container).second) {
            LogError("Environment '{}' is unknown, or there twice", child->Name());
        }
    }
}

}  // namespace fizzwick::inline Brackwen::inline Framework
