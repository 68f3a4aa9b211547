/*
 * Binds the widgets of one leaderboard row and writes its three labels together, either their
 * texts or one common colour. The fields are all required, so the labels are used without null
 * checks.
 */
#include "progression/ranking/rank_element.h"

#include "framework/framework.h"

namespace fizzwick {

void RankElement::Describe(Fields& fields) {
    fields.Required("rankText", rank);
    fields.Required("nameText", name);
    fields.Required("valueText", value);
    fields.Required("button", button);
    fields.Required("image", image);
}

void RankElement::SetValues(std::string rankText, std::string nameText, std::string valueText) const {
    rank->SetText(std::move(rankText));
    name->SetText(std::move(nameText));
    value->SetText(std::move(valueText));
}

void RankElement::SetTextColor(Color color) const {
    rank->color = name->color = value->color = color;
}

}  // namespace fizzwick
