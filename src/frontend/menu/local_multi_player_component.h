#pragma once

#include <array>
#include <vector>

#include "engine/host.h"
#include "engine/scene.h"

namespace fizzwick {

class Controller;
class FriendInviteView;
class InputDevice;
class PlayerMenuDrag;
struct InviteSlot;

/// Seats up to four gamepads in the main menu. The first is the signed-in player's; the others join, get ready, choose
/// abilities, reroll their robots and leave with their own buttons. The main menu enables it while it is shown.
class LocalMultiPlayerComponent : public Component {
public:
    static constexpr int kSlots = 4;
    using Devices = std::array<InputDevice*, kSlots>;

    void Describe(Fields& fields) override;

    /// Also true when nobody is seated.
    bool AllPlayersReady() const;
    bool IsAlone() const { return !LocalMultiPlayerActive(); }
    bool LocalMultiPlayerActive() const;

    /// By slot, which is also the key of the player's record. Null for an empty one.
    const Devices& CurrentPlayerDevices() const { return current_; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnDevicesChanged();
    void OnButton(InputDevice& device, PadControl button);

    InviteSlot& PodiumOf(int slot) const;
    int SlotOf(const InputDevice* device) const;
    int CheckForFreeSpot(const InputDevice* device) const;
    void Seat(InputDevice& device);
    void Unseat(int slot);
    /// For good: being plugged in again does not bring it back.
    void RemovePlayer(int slot);
    void SetReady(int slot, bool ready);
    void SetPlayMode();
    void ShowControllers();

    Ref<FriendInviteView> friendInviteView_;
    std::array<Ref<PlayerMenuDrag>, kSlots - 1> playerMenuDrags_;
    Ref<Controller> controllerTemplate_;
    Ref<Node> controllerParent_;

    Devices current_{};
    /// Who sat there last, and comes back by itself after being unplugged.
    Devices saved_{};
    std::array<bool, kSlots> ready_{};
};

}  // namespace fizzwick
