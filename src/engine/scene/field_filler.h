#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/markup.h"

namespace fizzwick {

/// The loader's second half: reads attributes and field elements into the fields of a tree that is already built, and
/// finds what their references and wiring name.
class FieldFiller {
public:
    using Elements = std::vector<const MarkupElement*>;

    explicit FieldFiller(Node& root) : root_(root) {}

    /// To be told of every node, from the top down.
    void NoteNode(Node& node, const MarkupElement& element);

    /// An attribute that is no field goes to `other`, and is an error if that returns false.
    void Fill(const std::vector<Field>& fields, const MarkupElement& element, const Elements& fieldElements, Node& node,
              const std::function<bool(const MarkupAttribute&)>& other);

    /// Finds the required Refs that were not given, and stops at any other missing field.
    void Complete(const Fields& fields, Node& node, std::string_view owner, const SourceLine& source);

private:
    using Fits = std::function<bool(Node&)>;

    /// The node whose field is being filled, and where the text was written.
    struct Origin {
        Node& node;
        const SourceLine& source;
    };

    void FillFromText(void* value, const FieldType& type, std::string_view text, const Origin& origin);
    void FillList(void* list, const FieldType& type, std::string_view text, const Origin& origin);
    void FillFromElements(const Field& field, const Elements& elements, Node& node);
    void FillFromElement(void* value, const FieldType& type, const MarkupElement& element, Node& node);
    WiredCall Wire(std::string_view text, const FieldType& event, const Origin& origin) const;
    Node& Resolve(std::string_view path, const Origin& origin, const Fits& fits, std::string_view wanted) const;
    Node* SearchOutwards(std::string_view path, const Origin& origin, const Fits& fits) const;

    Node& root_;
    std::map<int, Node*> pasteRoots_;
    std::set<std::pair<const void*, const FieldType*>> given_;
};

}  // namespace fizzwick
