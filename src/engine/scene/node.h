#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/scene/ref.h"

namespace fizzwick {

class Component;
class World;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// Which nodes a search looks at.
enum class Among { Active, All };

/// What stays as it is when a node changes its parent.
enum class Keep { Local, World };

/// A named place in a scene's tree, with a position, components and children, which it owns.
class Node final : public Owner {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// The names from below its scene down to this node: "UI/Main/Container/Play".
    std::string Path() const;

    /// Unique in the App.
    int InstanceId() const { return instanceId_; }

    /// So that templates treat a node and a component alike.
    Node& GetNode() { return *this; }

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }

    // The tree.

    /// A scene's top nodes have the scene's own node as their parent.
    Ref<Node> Parent() const { return parent_; }
    void SetParent(Node& parent, Keep keep = Keep::Local);

    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;

    Node& AddChild(std::string name, bool active = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }

    /// Empty when out of range.
    Ref<Node> Child(int index) const;

    /// A copy, which is safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;

    /// Clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->ChildCount() : 0); }

    /// By exact path from here, which may hold "." and "..".
    Ref<Node> Find(std::string_view path);

    /// The nearest node below whose path ends so.
    Ref<Node> FindBelow(std::string_view pathEnd);
    bool PathEndsWith(std::string_view pathEnd) const;

    // For the engine's walks of every frame. They copy nothing, so the tree must not change under them.
    Node* RawParent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& RawChildren() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& RawComponents() const { return components_; }

    // Components. The searches include this node, and go in tree order.

    /// Adds what it needs first. On an active node it is created and enabled at once.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(&MakeComponent<T>));
    }

    Component& Add(ComponentFactory factory);

    template <class T>
    Ref<T> Get() const {
        return RawGet<T>();
    }

    template <class T>
    T* RawGet() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> FindInParents() const {
        T* match = RawGet<T>();
        return match || !parent_ ? Ref<T>(match) : parent_->FindInParents<T>();
    }

    template <class T>
    Ref<T> FindInChildren(Among among = Among::Active) const {
        if (T* match = RawGet<T>()) return match;
        for (const auto& child : children_) {
            if (among == Among::Active && !child->activeSelf_) continue;
            if (Ref<T> match = child->FindInChildren<T>(among)) return match;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Among among = Among::Active) const {
        std::vector<Ref<T>> matches;
        for (Component* component : ComponentsBelow(among)) {
            if (T* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
        }
        return matches;
    }

    // The transform. Local values are relative to the parent; the others are in the world.

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 target) { SetRotation(LookRotation(target - Position())); }

    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Kept until this node or one above it moves.
    const Mat4& WorldMatrix() const {
        if (worldStale_) RefreshWorldMatrix();
        return worldMatrix_;
    }

    // Destruction takes everything below with it. Refs empty at once, but the memory stays until the frame ends, so
    // code that destroys its own node may run on.

    /// At the end of the frame in which that much game time has passed.
    void Destroy(float afterSeconds = 0);
    void DestroyNow();

    /// At the end of the frame.
    void DestroyChildren();

private:
    friend class Component;
    friend class NodeCopier;
    friend class World;

    Node(World& world, Node* parent, std::string name, bool active);

    Component& Attach(std::unique_ptr<Component> component, ComponentFactory factory);
    Component& AttachWithNeeds(ComponentFactory factory);
    Node& AttachCopyOf(const Node& original, bool active);
    void Release(Component& component);
    std::unique_ptr<Node> Detach();
    std::vector<Component*> ComponentsBelow(Among among) const;
    void CollectComponents(Among among, std::vector<Component*>& components) const;
    void SettleActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void NotifyChildrenChanged();
    void EndLives();
    void MarkMoved();
    void RefreshWorldMatrix() const;

    World& world_;
    Node* parent_;
    std::string name_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_{1};
    int instanceId_;
    mutable bool worldStale_ = true;
    bool activeSelf_;
    bool activeInHierarchy_;
    bool dying_ = false;
};

}  // namespace fizzwick
