#pragma once

// The season's name and end, as the season pass and the ranking screen show them.

#include <string>

#include "engine/localization.h"
#include "engine/scene.h"

namespace fizzwick {

class Label;

/// With its number, once the season data has been read.
std::string CurrentSeasonName();

/// The time left in a season. It does not tick.
class SeasonTimer : public Component {
public:
    void Describe(Fields& fields) override;
    void SetEndsInText(int endingTimestamp) const;

private:
    Ref<Label> endsInText_;
    Term textWhenOver_;
};

}  // namespace fizzwick
