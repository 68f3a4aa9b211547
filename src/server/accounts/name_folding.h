#pragma once

#include <string>
#include <string_view>

namespace fizzwick::server {

class Store;

/// The form in which two names that look alike are one: Unicode's compatibility forms, case, runs of spaces and the
/// letters of other scripts that stand for Latin ones (a Greek omicron for an "o") are folded, and invisible
/// characters dropped. Names are stored as the player typed them, and compared by this key.
std::string FoldName(std::string_view name);

/// Refuses a name that is not UTF-8 or holds a character that cannot be seen, or that turns the direction of writing:
/// a zero-width space, a byte order mark, a right-to-left mark and their like.
void ExpectVisibleName(std::string_view what, std::string_view name);

/// Gives the names that were stored before their keys were, their keys. Where two of them fold alike, the newer account
/// keeps its name but no key, so that neither loses it. Inside a transaction.
void KeyStoredNames(Store& store);

}  // namespace fizzwick::server
