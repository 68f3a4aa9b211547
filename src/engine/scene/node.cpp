/*
 * Keeps the tree in which a node owns its children and components. A node's own switch and its
 * parent's state combine into activeInHierarchy_; SetActive, SetParent and DestroyNow change what
 * that depends on and then call SettleActivity, which updates the flags before it calls
 * components. Structural changes are reported to the parent's running components. Destruction goes
 * in steps: switch off, run OnDestroy, end the lives, and pass ownership to the world.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <deque>

#include "base/error.h"
#include "base/text.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace fizzwick {
namespace {

template <class T>
auto FindOwned(std::vector<std::unique_ptr<T>>& owners, const T* object) {
    return std::ranges::find(owners, object, &std::unique_ptr<T>::get);
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* object) {
    // The object must be in the list, as the result is used without a test. It is moved out before
    // the erase, which would otherwise delete it.
    const auto place = FindOwned(owners, object);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace

Node::Node(World& world, Node* parent, std::string name, bool active)
    : world_(world),
      parent_(parent),
      name_(std::move(name)),
      instanceId_(world.NextInstanceId()),
      activeSelf_(active),
      activeInHierarchy_(active && (!parent || parent->activeInHierarchy_)) {}

Node::~Node() = default;

std::string Node::Path() const {
    // Leaves out the two topmost levels: for root/scene/a/b, the path of b is a/b.
    const bool topOfScene = !parent_ || !parent_->parent_ || !parent_->parent_->parent_;
    return topOfScene ? name_ : parent_->Path() + '/' + name_;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    SettleActivity();
    if (parent_) parent_->NotifyChildrenChanged();
}

void Node::SettleActivity() {
    // Components are gathered first and called afterwards, so callbacks see settled flags and may
    // change the tree without upsetting the walk. All are created before the first is enabled.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->CreateIfActive();
    for (Component* component : affected) component->SettleEnabled();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !dying_ && (!parent_ || parent_->activeInHierarchy_);
    // Nodes below depend on this one only through its flag, so if that stays the same the whole
    // subtree can be skipped.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->SpreadActivity(affected);
}

void Node::NotifyChildrenChanged() {
    world_.NoteStructureChanged();
    // The size is read again each time, as OnChildrenChanged may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.running_) component.Guarded([&] { component.OnChildrenChanged(); });
    }
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == parent_ || dying_) return;
    if (parent.IsInside(*this)) throw Error("{} cannot move into itself", Path());
    if (parent.life_.Ended()) throw Error("{} cannot move into a destroyed node", Path());

    // Read before the links change, because the world placement depends on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    Node& former = *parent_;
    // Detach looks in the list of parent_, so parent_ may change only after this.
    parent.children_.push_back(Detach());
    parent_ = &parent;
    MarkMoved();
    // Position and rotation are restored; the local scale stays as it was, so the size in the
    // world may change.
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
    }
    SettleActivity();
    former.NotifyChildrenChanged();
    parent.NotifyChildrenChanged();
}

std::unique_ptr<Node> Node::Detach() {
    return TakeOut(parent_->children_, this);
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Node& Node::AddChild(std::string name, bool active) {
    if (life_.Ended()) throw Error("{} cannot be made in a destroyed node", name);
    Node& child = *children_.emplace_back(new Node(world_, this, std::move(name), active));
    // A child made switched off is not announced until SetActive switches it on.
    if (child.activeInHierarchy_) NotifyChildrenChanged();
    return child;
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_ || life_.Ended()) return;
    std::unique_ptr<Node> self = Detach();
    auto& siblings = parent_->children_;
    // The node is already out of the list, so the clamp counts only its siblings. Among three
    // children, index 9 becomes 2, which is the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
    parent_->NotifyChildrenChanged();
}

Ref<Node> Node::Find(std::string_view path) {
    Node* node = this;
    for (const std::string_view step : Split(path, '/')) {
        // Going up from the root gives null and ends the search. Empty steps are skipped, so a//b
        // means a/b.
        if (step == "..") {
            node = node->parent_;
        } else if (step != "." && !step.empty()) {
            const auto child = std::ranges::find(node->children_, step, &Node::name_);
            node = child == node->children_.end() ? nullptr : child->get();
        }
        if (!node) break;
    }
    return node;
}

Ref<Node> Node::FindBelow(std::string_view pathEnd) {
    // Searches level by level, so the nearest match wins and, within a level, the earlier one. The
    // starting node itself is not tested.
    for (std::deque<Node*> queue{this}; !queue.empty(); queue.pop_front()) {
        for (const auto& child : queue.front()->children_) {
            if (child->PathEndsWith(pathEnd)) return child.get();
            queue.push_back(child.get());
        }
    }
    return {};
}

bool Node::PathEndsWith(std::string_view pathEnd) const {
    const size_t slash = pathEnd.rfind('/');
    if (slash == std::string_view::npos) return name_ == pathEnd;
    // Compares from the last step upwards. For b/c, this node must be called c and its parent b;
    // what lies above does not matter.
    return name_ == pathEnd.substr(slash + 1) && parent_ && parent_->PathEndsWith(pathEnd.substr(0, slash));
}

Component& Node::Add(ComponentFactory factory) {
    if (life_.Ended()) throw Error("a component cannot be added to the destroyed node {}", name_);
    const size_t first = components_.size();
    Component& component = AttachWithNeeds(factory);

    std::vector<Component*> added;
    // A separate list, since callbacks may change components_ during the loops below.
    for (size_t i = first; i < components_.size(); ++i) added.push_back(components_[i].get());
    for (Component* each : added) each->CreateIfActive();
    for (Component* each : added) each->SettleEnabled();
    return component;
}

Component& Node::AttachWithNeeds(ComponentFactory factory) {
    std::unique_ptr<Component> component = factory();
    // Set before Describe runs in the Fields constructor, although Attach sets it again.
    component->node_ = this;
    const Fields fields(*component);
    for (const Fields::Need& need : fields.Needed()) {
        // Needs are attached before the component itself. Each is looked up first, so two
        // components that need the same third one share it. Needs must not form a circle, as this
        // recursion would not end.
        if (!need.find(*this)) AttachWithNeeds(need.factory);
    }
    return Attach(std::move(component), factory);
}

Component& Node::Attach(std::unique_ptr<Component> component, ComponentFactory factory) {
    component->node_ = this;
    component->factory_ = factory;
    return *components_.emplace_back(std::move(component));
}

Node& Node::AttachCopyOf(const Node& original, bool active) {
    Node& copy = AddChild(original.name_, active);
    copy.localPosition_ = original.localPosition_;
    copy.localRotation_ = original.localRotation_;
    copy.localScale_ = original.localScale_;
    // Needs are not resolved here, because the original already has them. Components are copied
    // one for one and in order, which CopyStructure relies on to pair them by index. None is
    // started here.
    for (const auto& component : original.components_) {
        copy.Attach(component->factory_(), component->factory_).enabled_ = component->enabled_;
    }
    return copy;
}

void Node::Release(Component& component) {
    world_.Bury(TakeOut(components_, &component));
}

std::vector<Component*> Node::ComponentsBelow(Among among) const {
    std::vector<Component*> components;
    CollectComponents(among, components);
    return components;
}

void Node::CollectComponents(Among among, std::vector<Component*>& components) const {
    for (const auto& component : components_) components.push_back(component.get());
    for (const auto& child : children_) {
        // Unless all are wanted, a child that is switched off hides everything below it. The
        // starting node's own switch is not looked at.
        if (among == Among::All || child->activeSelf_) child->CollectComponents(among, components);
    }
}

void Node::Destroy(float afterSeconds) {
    world_.DestroyLater(*this, afterSeconds);
}

void Node::DestroyChildren() {
    for (const auto& child : children_) child->Destroy();
}

void Node::DestroyNow() {
    // A callback may ask for the same destruction again, which then does nothing. The flag also
    // makes SettleActivity switch the subtree off.
    if (std::exchange(dying_, true)) return;
    SettleActivity();
    // Only now, as an OnDisable may have moved things out to safety.
    for (Component* component : ComponentsBelow(Among::All)) {
        // Asked for each component, as an earlier OnDestroy may have moved its node out too.
        if (component->node_->IsInside(*this)) component->RunOnDestroy();
    }
    // Only after the callbacks, so that during OnDestroy the subtree still counts as alive.
    EndLives();
    // Detach leaves parent_ set, and the next line still reads it, so the world must not delete
    // the node at once.
    world_.Bury(Detach());
    parent_->NotifyChildrenChanged();
}

void Node::EndLives() {
    dying_ = true;
    life_.End();
    for (const auto& component : components_) component->EndLife();
    for (const auto& child : children_) child->EndLives();
}

}  // namespace fizzwick
