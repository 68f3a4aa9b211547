/*
 * Turns a parsed element into live nodes in stages. NodeBuilder makes the nodes and components,
 * fills their fields from the elements noted in pending_, completes them, and then calls
 * OnFieldsChanged. The root stays switched off meanwhile, so the components below it do not start
 * half filled; BuildAndSwitch sets its final state afterwards. LoadTemplate keeps what it has
 * built, and notices when a template asks for itself.
 */
#include "engine/scene/loader.h"

#include <map>
#include <set>

#include "engine/scene/app.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_filler.h"
#include "engine/scene/scene_files.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_name.h"

namespace fizzwick {
namespace {

// A name is in loading while its template is being built, and in loaded once that has succeeded.
struct Templates {
    std::map<std::string, Ref<Node>, std::less<>> loaded;
    std::set<std::string, std::less<>> loading;
};

/// Builds all nodes and components first and fills their fields afterwards, as a field may point anywhere.
class NodeBuilder {
public:
    explicit NodeBuilder(Node& root) : root_(root), filler_(root) {}

    /// Returns whether the root is meant to be active.
    bool Build(const MarkupElement& element) {
        // Each stage runs over the whole tree before the next begins, so OnFieldsChanged may look
        // at other components and find them filled and completed.
        BuildInto(root_, element);
        for (const Pending& pending : pending_) Fill(pending);
        for (const auto& [component, source] : components_) {
            filler_.Complete(Fields(*component), component->GetNode(), TypeName(typeid(*component)), source);
        }
        for (const auto& made : components_) made.second.Blame("", [&] { made.first->OnFieldsChanged(); });
        return rootActive_;
    }

private:
    /// An element whose attributes, and whose children that are fields, are yet to be read.
    struct Pending {
        // Points into the tree given to Build, which must stay in place until the fields are
        // filled.
        const MarkupElement* element;
        Node* node;
        Component* component;
        std::vector<const MarkupElement*> fieldElements;
    };

    void BuildInto(Node& node, const MarkupElement& element) {
        filler_.NoteNode(node, element);
        // Any other tag names a component, so an element Door with a name makes a node that has a
        // Door.
        const bool plain = element.tag == "Node" || element.tag == "Scene";
        BuildChildren(node, element, plain ? nullptr : &AddComponent(node, element));
    }

    void BuildChildren(Node& node, const MarkupElement& element, Component* component) {
        // An index and not a reference, because the recursion below pushes to pending_ and may
        // move its entries.
        const size_t index = pending_.size();
        pending_.push_back({&element, &node, component, {}});
        for (const MarkupElement& child : element.children) {
            // The order decides: a field of the component comes first, then a child node, and what
            // is left is one more component on this same node.
            if (IsField(child, component)) {
                pending_[index].fieldElements.push_back(&child);
            } else if (child.Find("name") || child.tag == "Node") {
                BuildInto(node.AddChild(child.Required("name")), child);
            } else {
                BuildChildren(node, child, &AddComponent(node, child));
            }
        }
    }

    bool IsField(const MarkupElement& child, Component* component) const {
        if (!component) return false;
        // The first component in the family with a field of that name decides.
        for (Component* each : WithNeeds(*component)) {
            const Fields fields(*each);
            const Field* field = fields.Find(child.tag);
            if (!field) continue;
            // A Ref is often named like the type that it points to.
            const FieldType& type = field->type->item ? *field->type->item : *field->type;
            // A record field wins over a component with the same tag. Another kind of field wins
            // only if no component is registered under the tag.
            return type.describe || !registry_.Find(child.tag);
        }
        return false;
    }

    Component& AddComponent(Node& node, const MarkupElement& element) {
        const ComponentFactory factory = registry_.Find(element.tag);
        if (!factory) element.source.Fail(fmt::format("there is no component or field <{}>", element.tag));

        // One that is there only because another needs it is now spelled out.
        if (auto implied = implied_.extract({&node, factory})) return *implied.mapped();

        // Add may append needed components as well, so whatever lies from here on is new. Those
        // that were not asked for go to implied_, where a later element with their tag picks them
        // up instead of adding a second one.
        const size_t first = node.RawComponents().size();
        Component& component = node.Add(factory);
        for (size_t i = first; i < node.RawComponents().size(); ++i) {
            Component& added = *node.RawComponents()[i];
            components_.emplace_back(&added, element.source);
            if (&added != &component) implied_[{&node, added.Factory()}] = &added;
        }
        return component;
    }

    /// The component, then what it needs, and so on.
    static std::vector<Component*> WithNeeds(Component& component) {
        // The list grows while it is walked, hence the index. A need is looked up on the node,
        // where Add has already put it.
        std::vector<Component*> family{&component};
        for (size_t i = 0; i < family.size(); ++i) {
            const Fields fields(*family[i]);
            for (const Fields::Need& need : fields.Needed()) family.push_back(need.find(component.GetNode()));
        }
        return family;
    }

    void Fill(const Pending& pending) {
        // Fields of needed components are offered too, so one element can set them all. Each Field
        // points into its component and stays usable after the local Fields is gone.
        std::vector<Field> fields;
        if (pending.component) {
            for (Component* each : WithNeeds(*pending.component)) {
                const Fields own(*each);
                fields.insert(fields.end(), own.All().begin(), own.All().end());
            }
        }
        filler_.Fill(fields, *pending.element, pending.fieldElements, *pending.node,
                     [&](const MarkupAttribute& attribute) { return SetBuiltIn(pending, attribute); });
    }

    bool SetBuiltIn(const Pending& pending, const MarkupAttribute& attribute) {
        Node& node = *pending.node;
        // Belongs to the component, so it also works on an element without a name. The attributes
        // below belong to the node, and are taken only from a named element.
        if (attribute.name == "enabled" && pending.component) {
            pending.component->SetEnabled(attribute.As<bool>());
        } else if (!pending.element->Find("name")) {
            return false;
        } else if (attribute.name == "active" && &node == &root_) {
            // Only noted here, as switching the root on now would start components whose fields
            // are still unread.
            rootActive_ = attribute.As<bool>();
        } else if (attribute.name == "active") {
            node.SetActive(attribute.As<bool>());
        } else if (attribute.name == "position") {
            node.SetLocalPosition(attribute.As<Vec3>());
        } else if (attribute.name == "rotation") {
            node.SetLocalRotation(attribute.As<Quat>());
        } else if (attribute.name == "scale") {
            node.SetLocalScale(attribute.As<Vec3>());
        } else {
            return attribute.name == "name";
        }
        return true;
    }

    const ComponentRegistry& registry_ = App::Current().Components();
    Node& root_;
    FieldFiller filler_;
    bool rootActive_ = true;
    std::vector<Pending> pending_;
    std::vector<std::pair<Component*, SourceLine>> components_;
    std::map<std::pair<Node*, ComponentFactory>, Component*> implied_;
};

Node& BuildAndSwitch(const MarkupElement& element, Node& parent) {
    const BuiltNode built = BuildNode(element, parent);
    built.node.SetActive(built.active);
    return built.node;
}

}  // namespace

BuiltNode BuildNode(const MarkupElement& element, Node& parent) {
    const MarkupElement expanded = AppState<SceneFiles>().Expand(element);
    Node& node = parent.AddChild(expanded.tag == "Scene" ? "" : expanded.Required("name"), false);
    try {
        return {node, NodeBuilder(node).Build(expanded)};
    } catch (...) {
        // Children and components hang on this node, so destroying it clears away whatever stage
        // the build had reached.
        node.DestroyNow();
        throw;
    }
}

Ref<Node> LoadTemplate(std::string_view name) {
    Templates& templates = AppState<Templates>();
    if (const auto known = templates.loaded.find(name); known != templates.loaded.end()) return known->second;

    // If building a asks for b, and b asks for a again, a is not yet in loaded but its name is
    // already here, so the second request throws instead of recursing without end.
    const auto [loading, first] = templates.loading.emplace(name);
    if (!first) throw Error("the template {} refers to itself", name);
    try {
        Node& node = BuildAndSwitch(AppState<SceneFiles>().Read(name), Scenes::Instance().Dormant());
        // The iterator is still good, as nested loads that add or remove other names do not
        // disturb it in a std::set.
        templates.loading.erase(loading);
        return templates.loaded[std::string(name)] = &node;
    } catch (...) {
        templates.loading.erase(loading);
        throw;
    }
}

Node& LoadNode(std::string_view xml) {
    // The word text stands in for a file name, so a mistake on the second line is reported as
    // text:2.
    return BuildAndSwitch(ParseMarkup(xml, "text"), Scenes::Instance().Active());
}

}  // namespace fizzwick
