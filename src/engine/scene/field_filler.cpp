/*
 * Turns attributes and child elements into field values by way of each field's FieldType table.
 * NoteNode has to see the nodes first, because SearchOutwards learns from pasteRoots_ how far a
 * name may be looked for. Fill then writes what is given and notes it in given_; Complete comes
 * after it and looks below the node for required Refs that are not in given_. FillFromText hands
 * references to Resolve and wiring to Wire, while lists and records work their way down to it item
 * by item.
 */
#include "engine/scene/field_filler.h"

#include <algorithm>

#include "engine/scene/app.h"
#include "engine/scene/loader.h"
#include "engine/scene/type_name.h"
#include "engine/scene/world.h"

namespace fizzwick {
namespace {

/// The topmost match among these nodes and those below them. Throws when two are equally high.
template <class Matches>
Node* FindNearest(std::vector<Node*> level, Matches matches) {
    // Goes down one whole level at a time, so a match hides any deeper one. Two on the same level
    // throw rather than let the order of siblings decide.
    while (!level.empty()) {
        std::vector<Node*> found;
        std::ranges::copy_if(level, std::back_inserter(found), [&](Node* node) { return matches(*node); });
        if (found.size() > 1) throw Error("that could be {} or {}", found[0]->Path(), found[1]->Path());
        if (found.size() == 1) return found[0];

        std::vector<Node*> below;
        for (const Node* node : level) {
            for (const auto& child : node->RawChildren()) below.push_back(child.get());
        }
        level = std::move(below);
    }
    return nullptr;
}

std::vector<Node*> ChildrenOf(const Node& node) {
    std::vector<Node*> children;
    for (const auto& child : node.RawChildren()) children.push_back(child.get());
    return children;
}

std::vector<std::string_view> SplitItems(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    // Blank text gives no items, where splitting it could give one empty item.
    if (!Trim(text).empty()) std::ranges::transform(Split(text, separator), std::back_inserter(items), Trim);
    return items;
}

Component* FindWithAction(const Node& node, std::string_view action) {
    for (const auto& component : node.RawComponents()) {
        if (Fields(*component).FindAction(action)) return component.get();
    }
    return nullptr;
}

bool Anything(Node&) {
    return true;
}

}  // namespace

void FieldFiller::NoteNode(Node& node, const MarkupElement& element) {
    // emplace keeps the first entry, and nodes come from the top down, so each paste stays mapped
    // to its topmost node.
    pasteRoots_.emplace(element.source.paste, &node);
    // A file whose root is a Use has no element of its own.
    for (const MarkupAttribute& attribute : element.attributes) pasteRoots_.emplace(attribute.source.paste, &node);
}

void FieldFiller::Fill(const std::vector<Field>& fields, const MarkupElement& element, const Elements& fieldElements,
                       Node& node, const std::function<bool(const MarkupAttribute&)>& other) {
    if (!element.text.empty()) element.source.Fail(fmt::format("<{}> takes no text", element.tag));
    // With `other`, the attribute "name" goes there even if a field is called that. Records pass
    // no `other`, so their own field "name" is filled.
    const bool namesNode = static_cast<bool>(other);
    for (const MarkupAttribute& attribute : element.attributes) {
        const auto field = std::ranges::find(fields, attribute.name, &Field::name);
        if (field != fields.end() && !(namesNode && attribute.name == "name")) {
            attribute.source.Blame(attribute.name, [&] {
                FillFromText(field->value, *field->type, attribute.value, {node, attribute.source});
            });
            // A template's parameter that was left empty does not satisfy a required Ref.
            if (!field->type->point || !attribute.value.empty()) given_.emplace(field->value, field->type);
        } else if (!other || !other(attribute)) {
            attribute.source.Fail(fmt::format("<{}> has no field \"{}\"", element.tag, attribute.name));
        }
    }

    // Grouped by tag, so that a repeated element becomes the items of one list, in the order
    // written.
    std::map<std::string_view, Elements> byName;
    for (const MarkupElement* child : fieldElements) byName[child->tag].push_back(child);
    for (const auto& [name, elements] : byName) {
        const auto field = std::ranges::find(fields, name, &Field::name);
        if (field == fields.end()) elements[0]->source.Fail(fmt::format("<{}> has no field \"{}\"", element.tag, name));
        FillFromElements(*field, elements, node);
        given_.emplace(field->value, field->type);
    }
}

void FieldFiller::Complete(const Fields& fields, Node& node, std::string_view owner, const SourceLine& source) {
    for (const Field& field : fields.All()) {
        // The type belongs to the key because a record and its first field can share an address.
        if (!field.required || given_.contains({field.value, field.type})) continue;
        const auto isNamesake = [&](Node& other) {
            return EqualsIgnoringCase(other.Name(), field.name) && field.type->fits(other);
        };
        // Only a Ref can be found by its name: a required "title" takes the nearest "Title" below
        // this node that fits. The node itself is not considered.
        Node* namesake = field.type->point
                             ? source.Blame(field.name, [&] { return FindNearest(ChildrenOf(node), isNamesake); })
                             : nullptr;
        if (!namesake) source.Fail(fmt::format("{} needs \"{}\"", owner, field.name));
        field.type->point(field.value, namesake);
    }
}

void FieldFiller::FillFromText(void* value, const FieldType& type, std::string_view text, const Origin& origin) {
    if (type.parse) {
        type.parse(value, text);
    } else if (type.point) {
        // Empty text clears the Ref instead of being looked up.
        type.point(value, text.empty() ? nullptr : &Resolve(text, origin, type.fits, TypeName(*type.target)));
    } else if (type.wiring) {
        // Calls are appended to those the event already holds, unlike list items, which replace
        // the old ones.
        for (const std::string_view call : SplitItems(text, ';'))
            type.wiring(value).push_back(Wire(call, type, origin));
    } else if (type.item) {
        FillList(value, type, text, origin);
    } else {
        throw Error("a record is written as an element");
    }
}

void FieldFiller::FillList(void* list, const FieldType& type, std::string_view text, const Origin& origin) {
    if (type.item->point && text.ends_with("/*")) {
        std::vector<Node*> nodes = ChildrenOf(Resolve(text.substr(0, text.size() - 2), origin, Anything, "Node"));
        std::erase_if(nodes, [&](Node* node) { return !type.item->fits(*node); });
        type.resize(list, nodes.size());
        for (size_t i = 0; i < nodes.size(); ++i) type.item->point(type.at(list, i), nodes[i]);
        return;
    }
    // An optional takes its text whole, so a comma in it does not split it. Empty text gives no
    // items and leaves the optional empty.
    const std::vector<std::string_view> items =
        type.single && !text.empty() ? std::vector{text} : SplitItems(text, ',');
    type.resize(list, items.size());
    for (size_t i = 0; i < items.size(); ++i) FillFromText(type.at(list, i), *type.item, items[i], origin);
}

void FieldFiller::FillFromElements(const Field& field, const Elements& elements, Node& node) {
    const FieldType& type = *field.type;
    if (!type.item) {
        if (elements.size() > 1) elements[1]->source.Fail(fmt::format("\"{}\" is given twice", field.name));
        return FillFromElement(field.value, type, *elements[0], node);
    }
    // Sized before any item is written, since `at` needs the items to exist. An array throws here
    // if the number of elements is wrong.
    elements[0]->source.Blame(field.name, [&] { type.resize(field.value, elements.size()); });
    for (size_t i = 0; i < elements.size(); ++i)
        FillFromElement(type.at(field.value, i), *type.item, *elements[i], node);
}

void FieldFiller::FillFromElement(void* value, const FieldType& type, const MarkupElement& element, Node& node) {
    // A type that is no record takes its value from the element's text, so attributes and children
    // have no place there.
    if (!type.describe) {
        element.AllowOnly({});
        return element.source.Blame(element.tag,
                                    [&] { FillFromText(value, type, element.text, {node, element.source}); });
    }
    Fields fields;
    type.describe(value, fields);
    Elements children;
    for (const MarkupElement& child : element.children) children.push_back(&child);
    // Without `other`, an attribute that matches no field of the record is an error. The child
    // elements are all taken as fields.
    Fill(fields.All(), element, children, node, nullptr);
    Complete(fields, node, fmt::format("<{}>", element.tag), element.source);
}

// "Action", "Path.Action", and either with "(value)".
WiredCall FieldFiller::Wire(std::string_view text, const FieldType& event, const Origin& origin) const {
    WiredCall call;
    // The value comes off first, so that a dot inside it, as in "Fade(0.5)", is not taken for the
    // end of a path.
    if (const size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        // "SetActive(false)" has its bracket at 9 and 16 characters, so 5 are taken from 10:
        // "false". Empty brackets leave the literal unset.
        if (open + 2 < text.size()) call.literal = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    const size_t dot = text.rfind('.');
    // Without a dot, npos + 1 wraps to 0 and the whole text is the action.
    call.action = text.substr(dot + 1);

    const bool ofNode = call.action == "SetActive" || call.action == "Destroy";
    const auto canAct = [&](Node& node) { return ofNode || FindWithAction(node, call.action); };
    // Without a path, the search starts here and climbs to the first node that can act, no higher
    // than root_. SetActive and Destroy suit any node, so they stay on this one. A path has to
    // lead to a node that can act.
    Node* target = &origin.node;
    if (dot != std::string_view::npos) {
        target = &Resolve(text.substr(0, dot), origin, canAct, fmt::format("action {}", call.action));
    }
    while (target && !canAct(*target)) target = target == &root_ ? nullptr : target->RawParent();
    if (!target) throw Error("nothing here or above has an action {}", call.action);

    try {
        // A component's action comes before the node's own of the same name. Checking it now
        // reports a bad value while loading, not when the event is raised.
        if (Component* component = FindWithAction(*target, call.action)) {
            Fields(*component).FindAction(call.action)->check({call.literal, event.arguments});
            call.component = component;
        } else {
            if (call.action == "SetActive") detail::CheckArgument<bool>({call.literal, event.arguments}, 0);
            call.node = target;
        }
    } catch (const Error& error) {
        throw Error("{}: {}", call.action, error.what());
    }
    return call;
}

Node& FieldFiller::Resolve(std::string_view path, const Origin& origin, const Fits& fits,
                           std::string_view wanted) const {
    Node* node = nullptr;
    if (path.starts_with('@')) {
        node = LoadTemplate(path.substr(1)).Get();
    } else if (path.starts_with('.')) {
        node = origin.node.Find(path).Get();
    } else if (path.starts_with('/')) {
        const auto matches = [&](Node& each) { return each.PathEndsWith(path.substr(1)) && fits(each); };
        // The tree being loaded comes first, root included; the world is searched only if nothing
        // there matches.
        node = FindNearest({&root_}, matches);
        if (!node) node = FindNearest({&App::Current().GetWorld().Root()}, matches);
    } else {
        node = SearchOutwards(path, origin, fits);
    }
    // The "@" and "." paths have not been tested against `fits` yet, so it is asked here for all
    // of them.
    if (node && fits(*node)) return *node;
    if (wanted == "Node") throw Error("there is no node \"{}\"", path);
    throw Error("there is no node \"{}\" with {}", path, wanted);
}

// Never beyond the file in which the name was written, or a typo could find another screen's node.
Node* FieldFiller::SearchOutwards(std::string_view path, const Origin& origin, const Fits& fits) const {
    const auto pasteRoot = pasteRoots_.find(origin.source.paste);
    // A paste that was never noted may be searched up to root_.
    const Node* limit = pasteRoot == pasteRoots_.end() ? &root_ : pasteRoot->second;
    const auto matches = [&](Node& node) { return node.PathEndsWith(path) && fits(node); };
    for (Node* around = &origin.node;; around = around->RawParent()) {
        // Widens one ancestor at a time and takes the first whose descendants hold a match, so a
        // nearby node wins over a distant namesake. The outermost node is itself tried last.
        if (Node* found = FindNearest(ChildrenOf(*around), matches)) return found;
        if (around == limit || around == &root_) return matches(*around) ? around : nullptr;
    }
}

}  // namespace fizzwick
