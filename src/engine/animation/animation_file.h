#pragma once

// What the three kinds of file under assets/animations/ have in common.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/app.h"
#include "engine/scene/markup.h"

namespace fizzwick {

/// The root element of assets/animations/NAME.xml, which must have this tag.
MarkupElement ReadAnimationFile(std::string_view name, std::string_view tag);

/// Reads a file once for each App; all who name it share the result.
template <class Data>
std::shared_ptr<const Data> LoadAnimationFile(std::string_view name, std::string_view tag,
                                              Data (*read)(const MarkupElement&)) {
    struct Loaded {
        std::map<std::string, std::shared_ptr<const Data>> byName;
    };
    std::shared_ptr<const Data>& data = AppState<Loaded>().byName[std::string(name)];
    if (!data) data = std::make_shared<const Data>(read(ReadAnimationFile(name, tag)));
    return data;
}

}  // namespace fizzwick
