#pragma once

#include <string>
#include <string_view>

namespace fizzwick::server {

class Store;

/// The form in which two names that look alike are one: Unicode's compatibility forms, small capitals, runs of spaces,
/// the letters and digits that stand for others (a Greek omicron for an "o", a zero for an "O", a capital I for a
/// small L) and then case are folded, and invisible characters dropped. Names are stored as the player typed them, and
/// compared by this key.
std::string FoldName(std::string_view name);

/// Refuses a name that is not UTF-8 or holds a character that cannot be seen, or that turns the direction of writing:
/// a zero-width space, a byte order mark, a right-to-left mark and their like.
void ExpectVisibleName(std::string_view what, std::string_view name);

/// Gives the names that were stored before their keys were, their keys, and makes every key afresh if any was folded
/// otherwise than it is now. Where two names fold alike, the older account keeps the key and the newer keeps its name
/// but no key, so that neither loses it: it is found by no lookup and keeps nobody else from the name, and the player
/// may take another. Running it again changes nothing. Inside a transaction.
void KeyStoredNames(Store& store);

}  // namespace fizzwick::server
