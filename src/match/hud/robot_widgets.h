#pragma once

// The pieces that the HUD's panels and the ladder's rows share.

#include <string>

#include "engine/ui.h"

namespace fizzwick {

/// A picture of a robot's look. It is taken again only when the look has changed.
class RobotPortrait : public RawImage {
public:
    /// Nothing is shown for an empty text.
    void Show(const std::string& characterConfig);

private:
    std::string shown_;
};

/// Round wins. Each child is a socket that holds a node "Crown".
class CrownRow : public Component {
public:
    void Describe(Fields& fields) override;

    /// There is a socket for each win that the match asks for.
    void Show(int wins, int winsRequired) const;
};

}  // namespace fizzwick
