#pragma once

// The file formats of meshes, materials and post-processing profiles, which docs/rendering.md describes.

#include "engine/render/look.h"
#include "engine/render/material.h"
#include "engine/render/mesh/mesh.h"
#include "engine/scene/markup.h"

namespace fizzwick {

MeshData ReadMesh(const MarkupElement& element);
/// A mesh of one shape, written in a line: "Box size=1,0.5,1 bevel=0.1".
MeshData ReadShapeText(std::string_view text);
MaterialData ReadMaterial(const MarkupElement& element);
PostProfile ReadPostProfile(const MarkupElement& element);

/// Reads the attributes of an element into variables, and then objects to any that nobody asked for.
class AttributeReader {
public:
    explicit AttributeReader(const MarkupElement& element) : element_(element) {}

    /// Leaves `value` alone and returns false without that attribute.
    template <class T>
    bool Read(std::string_view name, T& value) {
        const MarkupAttribute* attribute = Take(name);
        if (attribute) value = attribute->As<T>();
        return attribute != nullptr;
    }

    template <class T>
    bool Read(std::string_view name, std::optional<T>& value) {
        const MarkupAttribute* attribute = Take(name);
        if (attribute) value = attribute->As<T>();
        return attribute != nullptr;
    }

    /// Null without that attribute.
    const MarkupAttribute* Take(std::string_view name);
    void RejectTheRest() const;

private:
    const MarkupElement& element_;
    std::vector<std::string_view> known_;
};

}  // namespace fizzwick
