/*
 * Looks the key up anew at each call, keeping no text.
 */
#include "framework/localization/script_localization.h"

#include "engine/localization.h"

namespace fizzwick {

std::string ScriptTerm::operator()() const {
    return Translate(key);
}

}  // namespace fizzwick
