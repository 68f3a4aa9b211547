/*
 * Finds an XML file by name under the animations folder, parses it and insists on its root tag; a
 * missing file or another tag is an error.
 */
#include "engine/animation/animation_file.h"

#include "base/files.h"

namespace fizzwick {

MarkupElement ReadAnimationFile(std::string_view name, std::string_view tag) {
    const std::filesystem::path file = AssetPath("animations") / fmt::format("{}.xml", name);
    if (!std::filesystem::exists(file)) throw Error("there is no animation \"{}\"", name);
    MarkupElement root = ReadMarkup(file);
    if (root.tag != tag) root.source.Fail(fmt::format("this is <{}>, where <{}> is needed", root.tag, tag));
    return root;
}

}  // namespace fizzwick
