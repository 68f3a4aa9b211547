/*
 * Gives a reward a name fit for display, where the catalog's own name wins and an id the catalog
 * lacks is reshaped by Readable.
 */
#include "backend/play_fab_string_translator.h"

#include "backend/play_fab_manager.h"
#include "base/text.h"

namespace fizzwick {
namespace {

std::string Readable(std::string_view id) {
    if (!Contains(id, "_")) return std::string(id);
    // The last segment is dropped as a suffix unless "emission" or "base" occurs anywhere in the
    // id, so "base_dark_red" keeps all three words.
    const bool endsInColorName = Contains(id, "emission") || Contains(id, "base");
    if (!endsInColorName) id = id.substr(0, id.rfind('_'));

    std::string text;
    for (const std::string_view word : Split(id, '_')) {
        const std::string_view initial = word.substr(0, 1);
        text += ToUpper(initial) + ToLower(word.substr(initial.size())) + ' ';
    }
    text.pop_back();
    return text;
}

}  // namespace

std::string PlayFabStringTranslator::TranslateReward(std::string_view lootName) {
    const services::CatalogItem* item = PlayFabManager::Instance()->GetItem(lootName);
    return item ? item->DisplayName : Readable(lootName);
}

}  // namespace fizzwick
