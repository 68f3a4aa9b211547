#include "framework/save/data_management.h"

namespace fizzwick::inline Brackwen::inline Framework {

DataManagement::DataManagement() {
    SetPath("gamedata", true);
    Deserialize();
}

Pair DataManagement::Set(const Pair& pair) {
    collection_.Add(pair);
    MarkChanged();
    return collection_.Items.back();
}

int DataManagement::Increase(std::string_view key) {
    MarkChanged();
    return collection_.Increase(key);
}

void DataManagement::Remove(std::string_view key) {
    if (collection_.Remove(key)) MarkChanged();
}

}  // namespace fizzwick::inline Brackwen::inline Framework
