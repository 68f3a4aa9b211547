#pragma once

#include <array>
#include <string>

namespace fizzwick {

class Image;

/// The two abilities that the signed-in player takes into a match, as GUIDs. Slot 0 is A and slot 1 is B.
struct AbilityPair {
    /// An empty slot holds the dummy ability.
    static AbilityPair OfPlayer();

    /// An ability that is in the other slot changes places with this slot's. False if it is here already.
    bool Place(size_t slot, const std::string& guid);
    bool IsEmpty(size_t slot) const;
    /// An unknown ability leaves the image as it is.
    void ShowIcon(size_t slot, Image& image) const;

    /// Makes it the player's, in the room and on every screen.
    void Apply() const;
    /// The same, and stores it in the backend.
    void ApplyAndSave() const;

    std::array<std::string, 2> guids;
};

}  // namespace fizzwick
