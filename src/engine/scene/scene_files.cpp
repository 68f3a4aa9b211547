/*
 * Loads markup files by name and expands them into one tree without Use, Repeat, Slot or
 * parameters. SceneFiles::Expand pastes the root file, Expander::Expand walks its elements, and
 * each Use leads back to PasteFile with a new Paste for the file it names. Attributes are
 * substituted before Use and Repeat read them, so a template's name or a count may itself come
 * from a parameter. Files are cached once read.
 */
#include "engine/scene/scene_files.h"

#include <algorithm>
#include <set>

#include "base/files.h"

namespace fizzwick {
namespace {

// The root file has depth 0, so 32 templates may nest and the next one fails. Without a limit, a
// template that uses itself would recurse until the stack ran out.
constexpr int kMaxPasteDepth = 32;

using Elements = std::vector<MarkupElement>;

/// What the elements of one pasted file can draw on.
struct Paste {
    int id = 0;
    int depth = 0;
    std::map<std::string, MarkupAttribute, std::less<>> parameters;

    /// The children of the Use, until a Slot takes them.
    Elements* slot = nullptr;
};

// Its methods append to `out` rather than return an element, because one element can become none,
// one or several.
class Expander {
public:
    explicit Expander(SceneFiles& files) : files_(files) {}

    void Expand(const MarkupElement& element, const Paste& paste, Elements& out) {
        if (element.tag == "Slot") {
            // The content was expanded where the Use was written, so it is moved in as it stands.
            // The exchange leaves the list empty: a second Slot, or the second round of a Repeat
            // around one, adds nothing.
            if (paste.slot) std::ranges::move(std::exchange(*paste.slot, {}), std::back_inserter(out));
            return;
        }
        MarkupElement expanded{.tag = element.tag, .source = element.source};
        expanded.source.paste = paste.id;
        expanded.text = Substitute({"", element.text, element.source}, paste).value;
        for (const MarkupAttribute& each : element.attributes) expanded.attributes.push_back(Substitute(each, paste));

        // Repeat gets its children unexpanded, since they may refer to a loop variable that has no
        // value yet. The children of a Use are expanded first, with the parameters of the file
        // that wrote them rather than those of the template.
        if (element.tag == "Repeat") return Repeat(expanded, element.children, paste, out);
        for (const MarkupElement& child : element.children) Expand(child, paste, expanded.children);
        if (element.tag == "Use") return Use(std::move(expanded), paste, out);
        out.push_back(std::move(expanded));
    }

    /// Pastes a file's root. `use` gives the parameters, further attributes for the root, and the slot's content.
    void PasteFile(const MarkupElement& file, MarkupElement use, int depth, Elements& out) {
        if (depth > kMaxPasteDepth) use.source.Fail("this template uses itself");
        Paste paste{.id = ++lastPaste_, .depth = depth, .slot = &use.children};
        const MarkupElement& body = file.tag == "Template" ? TakeParameters(file, use, paste) : file;

        Elements pasted;
        Expand(body, paste, pasted);
        // Checked after expansion too, because a body that is a Repeat with a count of 2 passes as
        // one element in the file but makes two.
        if (pasted.size() != 1) body.source.Fail("a template makes exactly one element");
        MarkupElement& root = out.emplace_back(std::move(pasted.front()));
        // What TakeParameters did not claim goes to the root and replaces the root's own attribute
        // of that name.
        for (MarkupAttribute& attribute : use.attributes) {
            std::erase_if(root.attributes, [&](const MarkupAttribute& own) { return own.name == attribute.name; });
            root.attributes.push_back(std::move(attribute));
        }
        // Empty if a Slot took the content; otherwise it follows the root's own children.
        std::ranges::move(use.children, std::back_inserter(root.children));
    }

private:
    static MarkupAttribute Substitute(MarkupAttribute attribute, const Paste& paste) {
        attribute.source.paste = paste.id;
        // With i as 3, "item${i}" has `at` 4 and `end` 7 and becomes "item3". The search goes on
        // behind the inserted value, so a "${" inside a value is not expanded again.
        for (size_t at = attribute.value.find("${"); at != std::string::npos; at = attribute.value.find("${", at)) {
            const size_t end = attribute.value.find('}', at);
            const std::string name = attribute.value.substr(at + 2, end - at - 2);
            const auto parameter = paste.parameters.find(name);
            // Without a closing brace, `name` is the rest of the value, and it fails here as well.
            if (end == std::string::npos || parameter == paste.parameters.end()) {
                attribute.source.Fail(fmt::format("there is no parameter \"{}\"", name));
            }
            // A value that is passed on whole is blamed on, and looked up from, the place where it was written.
            if (at == 0 && end + 1 == attribute.value.size()) attribute.source = parameter->second.source;
            attribute.value.replace(at, end + 1 - at, parameter->second.value);
            at += parameter->second.value.size();
        }
        return attribute;
    }

    static const MarkupElement& TakeParameters(const MarkupElement& file, MarkupElement& use, Paste& paste) {
        if (file.children.size() != 1) file.source.Fail("a template makes exactly one element");
        for (MarkupAttribute declared : file.attributes) {
            declared.source.paste = paste.id;
            const MarkupAttribute* given = use.Find(declared.name);
            // A declared value of "?" makes the parameter required; any other value is its
            // default.
            if (!given && declared.value == "?")
                use.source.Fail(fmt::format("the template needs \"{}\"", declared.name));
            // `given` points into use.attributes, so it has to be copied before the erase below.
            paste.parameters[declared.name] = given ? *given : declared;
            std::erase_if(use.attributes, [&](const MarkupAttribute& each) { return each.name == declared.name; });
        }
        return file.children.front();
    }

    // Takes `paste` by value, so the loop variable hides a parameter of the same name only within
    // the body. From 2 with a count of 3 gives 2, 3 and 4; a count of 0 or less gives nothing.
    void Repeat(const MarkupElement& repeat, const Elements& body, Paste paste, Elements& out) {
        repeat.AllowOnly({"count", "from", "as"});
        const std::string name = repeat.Optional<std::string>("as", "i");
        const int first = repeat.Optional("from", 0);
        for (int i = first, end = first + repeat.Required<int>("count"); i < end; ++i) {
            paste.parameters[name] = {name, std::to_string(i), repeat.source};
            for (const MarkupElement& child : body) Expand(child, paste, out);
        }
    }

    void Use(MarkupElement use, const Paste& paste, Elements& out) {
        const MarkupAttribute* folder = use.Find("folder");
        const std::vector<std::string> names =
            folder ? files_.NamesIn(folder->value) : std::vector{use.Required("template")};
        std::erase_if(use.attributes,
                      [](const auto& each) { return each.name == "folder" || each.name == "template"; });
        for (const std::string& name : names) {
            const MarkupElement* file = use.source.Blame("", [&] { return &files_.Read(name); });
            // PasteFile takes its own copy of `use` and empties it, so each file of a folder gets
            // the full attributes and slot content.
            PasteFile(*file, use, paste.depth + 1, out);
        }
    }

    SceneFiles& files_;
    int lastPaste_ = 0;
};

}  // namespace

void SceneFiles::AddFolder(std::filesystem::path folder) {
    extraFolders_.push_back(std::move(folder));
}

// Expander holds on to the result while it reads further files, so entries must stay in place as
// files_ grows. A name that was read before a call to AddFolder keeps its first file.
const MarkupElement& SceneFiles::Read(std::string_view name) {
    if (const auto known = files_.find(name); known != files_.end()) return known->second;
    for (const std::filesystem::path& folder : Folders()) {
        const std::filesystem::path file = folder / fmt::format("{}.xml", name);
        if (!std::filesystem::exists(file)) continue;
        try {
            return files_.emplace(name, ReadMarkup(file)).first->second;
        } catch (const Error& error) {
            // Only what comes with the game: a folder added by a tool or a test is its own business.
            if (folder == AssetPath()) ThrowBrokenInstall(file, error.what());
            throw;
        }
    }
    throw Error("there is no file assets/{}.xml", name);
}

std::vector<std::string> SceneFiles::NamesIn(std::string_view folder) const {
    std::set<std::string> names;
    for (const std::filesystem::path& root : Folders()) {
        for (const std::filesystem::path& file : ListFiles(root / folder, ".xml")) {
            // Relative to the root rather than to `folder`, so that Read accepts the name. The set
            // sorts the names and merges one that occurs under several roots.
            names.insert(file.lexically_relative(root).replace_extension());
        }
    }
    return {names.begin(), names.end()};
}

MarkupElement SceneFiles::Expand(const MarkupElement& root) {
    Elements expanded;
    // The root has no user, so its parameters take their defaults and one declared as "?" fails.
    Expander(*this).PasteFile(root, {.source = root.source}, 0, expanded);
    return std::move(expanded.front());
}

std::vector<std::filesystem::path> SceneFiles::Folders() const {
    // Read takes the first match, so an extra folder can replace a file of the game.
    std::vector<std::filesystem::path> folders = extraFolders_;
    folders.push_back(AssetPath());
    return folders;
}

}  // namespace fizzwick
