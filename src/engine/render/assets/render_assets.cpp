/*
 * Looks up meshes, materials, textures and post-processing profiles by name, and caches all but
 * the profiles. A name is split into a markup file and an element in it; the file is parsed on
 * first use and then kept, even when unused assets are dropped. The caches share ownership with
 * their users, so an entry that only the cache still holds may be unloaded. Queued material loads
 * wait until FinishLoads works them off.
 */
#include "engine/render/assets/render_assets.h"

#include <set>

#include "base/files.h"
#include "engine/render/assets/readers.h"
#include "engine/scene/app.h"
#include "engine/scene/scene_files.h"

namespace fizzwick {
namespace {

// Returns a copy of the cached value. The maker runs before anything is inserted, so if it throws,
// nothing is cached and the next call tries again.
template <class Cache, class Make>
auto FindOrMake(Cache& cache, std::string_view name, Make make) {
    const auto known = cache.find(name);
    return known != cache.end() ? known->second : cache.emplace(name, make()).first->second;
}

/// Shapes begin with a capital letter, and files with a small one.
bool IsShape(std::string_view text) {
    // The text must not be empty, which FindMesh makes sure of before it asks.
    return text.front() >= 'A' && text.front() <= 'Z';
}

}  // namespace

RenderAssets& RenderAssets::Current() {
    return AppState<RenderAssets>();
}

std::shared_ptr<const MeshData> RenderAssets::FindMesh(std::string_view nameOrShape) {
    if (nameOrShape.empty()) return nullptr;
    return FindOrMake(meshes_, nameOrShape, [&] {
        MeshData mesh =
            IsShape(nameOrShape) ? ReadShapeText(nameOrShape) : ReadMesh(Definition("meshes", "Mesh", nameOrShape));
        mesh.name = nameOrShape;
        return std::make_shared<const MeshData>(std::move(mesh));
    });
}

std::shared_ptr<MaterialData> RenderAssets::FindMaterial(std::string_view name) {
    if (name.empty()) return nullptr;
    return FindOrMake(materials_, name, [&] {
        MaterialData material = ReadMaterial(Definition("materials", "Material", name));
        material.name = name;
        return std::make_shared<MaterialData>(std::move(material));
    });
}

Texture RenderAssets::FindTexture(std::string_view name) {
    if (name.empty()) return {};
    return FindOrMake(textures_, name, [&] {
        // An .svg wins over a .png of the same name. The first file that exists decides: if it is
        // damaged, that is reported, and the other is not tried.
        for (const char* extension : {"svg", "png"}) {
            const std::filesystem::path file = AssetPath(fmt::format("textures/{}.{}", name, extension));
            if (!std::filesystem::exists(file)) continue;
            try {
                return Texture(Bitmap::Load(file), {.repeat = true, .mipmaps = true});
            } catch (const Error& error) {
                ThrowBrokenInstall(file, error.what());
            }
        }
        ThrowBrokenInstall(AssetPath(fmt::format("textures/{}.svg", name)),
                           "neither it nor a .png of that name is there");
    });
}

PostProfile RenderAssets::FindPostProfile(std::string_view name) {
    return ReadPostProfile(Definition("materials", "PostProfile", name));
}

void RenderAssets::CheckMaterial(std::string_view name) {
    // Looks only for the element and does not read its attributes, so a mistake in those does not
    // show here.
    if (!name.empty()) Definition("materials", "Material", name);
}

int RenderAssets::CheckAll() {
    int count = 0;
    for (const std::string_view folder : {"meshes", "materials"}) {
        for (const std::string& file : app_.Get<SceneFiles>().NamesIn(folder)) {
            for (const MarkupElement& element : File(file).children) {
                // Rebuilds the name that Definition takes apart again: the file "meshes/props"
                // with an element "crate" gives "props/crate".
                const std::string name = fmt::format("{}/{}", file.substr(folder.size() + 1), element.Required("name"));
                element.source.Blame("", [&] {
                    // Profiles live in the materials folder next to the materials, so the tag is
                    // looked at before the folder.
                    if (element.tag == "PostProfile") return static_cast<void>(FindPostProfile(name));
                    folder == "meshes" ? static_cast<void>(FindMesh(name)) : static_cast<void>(FindMaterial(name));
                });
                ++count;
            }
        }
    }
    return count;
}

void RenderAssets::FinishLoads() {
    // One at a time, so that a failure leaves the rest for the next frame. Loads asked for meanwhile wait until then.
    for (std::size_t due = loads_.size(); due > 0; --due) {
        // The state is held locally and the entry removed before anything runs that can throw or
        // enqueue. A load that fails is therefore not tried again, and a callback that adds to the
        // queue cannot pull the state away.
        const auto load = loads_.front().state_;
        loads_.erase(loads_.begin());
        if (load->released) continue;
        load->result = Material::Parse(load->name);
        load->onLoaded(load->result);
    }
}

void RenderAssets::UnloadMaterialIfUnused(std::string_view name) {
    // A use count of 1 means that only this cache still holds the material.
    const auto material = materials_.find(name);
    if (material != materials_.end() && material->second.use_count() == 1) materials_.erase(material);
}

void RenderAssets::UnloadUnused() {
    const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
    std::erase_if(meshes_, unused);
    std::erase_if(materials_, unused);
    std::erase_if(textures_, [](const auto& entry) { return !entry.second.IsShared(); });
}

// The reference stays valid while other files are loaded, because a map does not move its entries.
// CheckAll relies on that as it walks a file's children.
const MarkupElement& RenderAssets::File(const std::string& name) {
    if (const auto known = files_.find(name); known != files_.end()) return known->second;
    SceneFiles& files = app_.Get<SceneFiles>();
    MarkupElement root = files.Expand(files.Read(name));

    // Tag and name count together, so a Material and a PostProfile may share a name. A file that
    // fails this check is not cached.
    std::set<std::pair<std::string, std::string>> names;
    for (const MarkupElement& element : root.children) {
        if (!names.emplace(element.tag, element.Required("name")).second) element.source.Fail("this name is taken");
    }
    return files_.emplace(name, std::move(root)).first->second;
}

const MarkupElement& RenderAssets::Definition(std::string_view folder, std::string_view tag, std::string_view name) {
    // "props/crate" in "meshes" means the element "crate" of "meshes/props", and plain "crate"
    // means that of "meshes/common".
    const std::size_t slash = name.rfind('/');
    const std::string file =
        fmt::format("{}/{}", folder, slash == std::string_view::npos ? "common" : name.substr(0, slash));
    // Without a slash, npos + 1 wraps round to 0, and the whole name is kept.
    const std::string_view own = name.substr(slash + 1);
    for (const MarkupElement& element : File(file).children) {
        if (element.tag == tag && element.At("name").value == own) return element;
    }
    throw Error("assets/{}.xml has no <{} name=\"{}\">", file, tag, own);
}

}  // namespace fizzwick
