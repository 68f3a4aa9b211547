/*
 * Copies a node and its subtree in two passes. The first builds the nodes and components and
 * records which copy belongs to which original; the second copies the described fields with the
 * help of that record. CopyTree then names, places and switches the root, and looks up the copy of
 * the object that was asked for.
 */
#include "engine/scene/instantiate.h"

#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace fizzwick {

/// First the whole tree, switched off, and then the fields, which may point anywhere in it.
class NodeCopier {
public:
    // CopyStructure fills map_ and components_, so root_ must stay declared after them.
    NodeCopier(const Node& original, Node& parent) : root_(CopyStructure(original, parent, false)) {
        for (const auto& [from, to] : components_) detail::CopyFields(Fields(*to), Fields(*from), map_);
        // A second loop, so that OnFieldsChanged finds the fields of the other copies filled too.
        for (const auto& pair : components_) pair.second->Guarded([&] { pair.second->OnFieldsChanged(); });
    }

    Node& Root() const { return root_; }
    Owner& CopyOf(const Owner& original) const { return *map_.at(&original); }

private:
    Node& CopyStructure(const Node& original, Node& parent, bool active) {
        Node& copy = parent.AttachCopyOf(original, active);
        map_[&original] = &copy;
        for (size_t i = 0; i < original.components_.size(); ++i) {
            components_.emplace_back(original.components_[i].get(), copy.components_[i].get());
            map_[original.components_[i].get()] = copy.components_[i].get();
        }
        for (const auto& child : original.children_) CopyStructure(*child, copy, child->ActiveSelf());
        return copy;
    }

    CopyMap map_;
    std::vector<std::pair<Component*, Component*>> components_;
    Node& root_;
};

Owner& detail::CopyTree(Node& original, const Owner& wanted, Node* parent, const Placement* placement) {
    Node& home = parent ? *parent : Scenes::Instance().Active();
    // Otherwise CopyStructure would add children to a list that it is walking.
    if (home.IsInside(original)) throw Error("{} cannot be copied into itself", original.Path());

    const NodeCopier copier(original, home);
    Node& copy = copier.Root();
    copy.SetName(original.Name() + "(Clone)");
    if (placement) {
        copy.SetPosition(placement->position);
        copy.SetRotation(placement->rotation);
    }
    // Last, so that components start with their fields and placement set.
    copy.SetActive(original.ActiveSelf());
    return copier.CopyOf(wanted);
}

}  // namespace fizzwick
