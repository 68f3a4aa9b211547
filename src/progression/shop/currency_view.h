#pragma once

#include "engine/scene.h"

namespace fizzwick {

class Label;

/// Diamonds are the player's score on the event's leaderboard.
enum class CurrencyType { Gold, Cores, Tickets, Diamonds };

/// Keeps a label at the player's balance. Screens use it through templates/shop/purse.
class CurrencyView : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateCurrencyCount();

private:
    void OnEnable() override;
    void RequestDiamonds();

    Ref<Label> currencyText_;
    CurrencyType currencyType_ = CurrencyType::Gold;
    bool requestInProgress_ = false;
};

}  // namespace fizzwick
