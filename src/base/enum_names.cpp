#include "base/enum_names.h"

#include "base/text.h"

namespace fizzwick::detail {

// Clang spells the list "[Values = <a::Color::Red, (a::Color)1>]", and GCC "[with auto ...Values = {a::Color::Red,
// (a::Color)1}]". Either way a member ends in "::Name", and any other value in a number.
std::vector<EnumMember> ReadSpelledValues(std::string_view spelling, int first) {
    spelling.remove_suffix(2);
    spelling.remove_prefix(spelling.find("Values = "));

    std::vector<EnumMember> members;
    int value = first;
    for (const std::string_view item : Split(spelling, ',')) {
        const std::string_view name = item.substr(item.find_last_of(":) <{") + 1);
        if (!ParseNumber<int>(name)) members.push_back({value, name});
        ++value;
    }
    return members;
}

}  // namespace fizzwick::detail
