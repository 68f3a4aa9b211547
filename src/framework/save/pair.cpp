#include "framework/save/pair.h"

#include "base/log.h"
#include "base/text.h"
#include "framework/save/data_management.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

template <class Number>
Number NumberIn(const Pair& pair) {
    if (const std::optional<Number> number = ParseNumber<Number>(Trim(pair.Value()))) return *number;
    LogWarning("Data-Key {} isn't an int :'(", pair.Key);
    return 0;
}

}  // namespace

void Pair::SetValue(std::string value) {
    value_ = std::move(value);
    if (DataManagement* store = App::Current().Find<DataManagement>()) store->Set(*this);
}

int Pair::Int() const {
    return NumberIn<int>(*this);
}

int64_t Pair::Int64() const {
    return NumberIn<int64_t>(*this);
}

float Pair::Float() const {
    return NumberIn<float>(*this);
}

bool Pair::IsInt() const {
    return ParseNumber<int>(Trim(value_)).has_value();
}

bool Pair::Bool() const {
    return value_ != "0" && !EqualsIgnoringCase(value_, "false");
}

Pair PairCollection::Get(std::string_view key) const {
    const auto found = std::ranges::find(Items, key, &Pair::Key);
    return found == Items.end() ? Pair(std::string(key)) : *found;
}

bool PairCollection::CheckItem(std::string_view key) const {
    return std::ranges::find(Items, key, &Pair::Key) != Items.end();
}

void PairCollection::Add(Pair pair) {
    Remove(pair.Key);
    Items.push_back(std::move(pair));
}

bool PairCollection::Remove(std::string_view key) {
    const auto found = std::ranges::find(Items, key, &Pair::Key);
    if (found == Items.end()) return false;
    Items.erase(found);
    return true;
}

int PairCollection::Increase(std::string_view key) {
    const Pair pair = Get(key);
    if (!pair.IsInt()) return 0;
    const int increased = static_cast<int>(std::min<int64_t>(pair.Int64() + 1, std::numeric_limits<int>::max()));
    Add(Pair(pair.Key, increased));
    return increased;
}

}  // namespace fizzwick::inline Brackwen::inline Framework
