/*
 * Draws a robot's picture and its row of round wins, touching the picture's texture only when the
 * look's text differs from the last one shown.
 */
#include "match/hud/robot_widgets.h"

#include "engine/scene.h"
#include "progression/robot/player_picture_manager.h"

namespace fizzwick {

void RobotPortrait::Show(const std::string& characterConfig) {
    if (std::exchange(shown_, characterConfig) == characterConfig) return;
    SetTexture(PlayerPictureManager::Instance()->GetStaticPlayerPicture(characterConfig));
}

void CrownRow::Describe(Fields& fields) {
    fields.Needs<Widget>();
}

void CrownRow::Show(int wins, int winsRequired) const {
    // Wins beyond the required number get sockets too, up to the children there are: 3 wins where
    // 2 are required show 3.
    const int sockets = std::min(std::max(wins, winsRequired), GetNode().ChildCount());
    Widget& row = *Get<Widget>();
    const float socketWidth = row.Rules().size.y + row.Rules().gap.x;
    row.SetWidth(std::min(static_cast<float>(sockets) * socketWidth, row.Rules().maxSize.x));

    for (int i = 0; const Ref<Node>& socket : GetNode().Children()) {
        socket->SetActive(i < sockets);
        socket->Find("Crown")->SetActive(i < wins);
        ++i;
    }
}

}  // namespace fizzwick
