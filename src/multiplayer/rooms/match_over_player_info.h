#pragma once

#include <string>

#include "engine/scene.h"
#include "match/screens/ladder_view.h"

namespace fizzwick {

class Button;

inline namespace Brackwen {
inline namespace Framework {

/// The button that sends a friend request to the player of a ladder's row:
/// assets/templates/multiplayer/add_as_friend.xml.
class MatchOverPlayerInfo : public LadderPlayerAction {
public:
    void Describe(Fields& fields) override;

    /// Hides its node unless that player could become a friend.
    void Init(const std::string& userName) override;
    void AddAsFriend();

private:
    Ref<Button> addAsFriendButton_;
    Ref<Node> checkMark_;
    std::string userName_;
};

}  // namespace Framework
}  // namespace Brackwen
}  // namespace fizzwick
