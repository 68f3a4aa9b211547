#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/look.h"
#include "engine/render/material.h"
#include "engine/render/mesh/mesh.h"
#include "engine/scene/markup.h"

namespace fizzwick {

class App;

/// Finds meshes, materials, textures and post-processing profiles by name, and keeps one of each. Most code reaches it
/// through their `Parse` functions.
class RenderAssets {
public:
    explicit RenderAssets(App& app) : app_(app) {}
    static RenderAssets& Current();

    /// These throw for a name that does not exist, and with file and line for a mistake in what it names.
    std::shared_ptr<const MeshData> FindMesh(std::string_view nameOrShape);
    std::shared_ptr<MaterialData> FindMaterial(std::string_view name);
    Texture FindTexture(std::string_view name);
    PostProfile FindPostProfile(std::string_view name);
    void CheckMaterial(std::string_view name);

    /// Reads every mesh, material and profile there is, to find their mistakes. Returns how many.
    int CheckAll();

    void Enqueue(MaterialLoad load) { loads_.push_back(std::move(load)); }
    void FinishLoads();

    void UnloadMaterialIfUnused(std::string_view name);
    /// Forgets whatever nobody uses.
    void UnloadUnused();
    bool IsMaterialLoaded(std::string_view name) const { return materials_.contains(name); }

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    const MarkupElement& File(const std::string& name);
    const MarkupElement& Definition(std::string_view folder, std::string_view tag, std::string_view name);

    App& app_;
    ByName<MarkupElement> files_;
    ByName<std::shared_ptr<const MeshData>> meshes_;
    ByName<std::shared_ptr<MaterialData>> materials_;
    ByName<Texture> textures_;
    std::vector<MaterialLoad> loads_;
};

}  // namespace fizzwick
