#pragma once

#include <string>
#include <vector>

#include "drive/drive_game.h"
#include "level/game_controller.h"

namespace game::testkit {

// The game on the pickup fixture levels, with the real physics world. Normal record 0 has
// car 0 driving up column 5 over a switch (row 18), a key (row 16) and the switch's two
// doors (row 10), plus a second switch without doors off the road; record 1 leaves its
// switch off the road, so its door stays up; record 2 is full of switch and door mistakes.
// Second-mode records have cars 0 and 1 on columns 3 and 8: in record 0 every item lies on
// the road of its own baby's car, in record 1 baby 0's cat is off the road, in record 2
// each baby's snack lies on the other car's road.
class PickupGame : public DriveGame {
  protected:
    // Level `record` of the mode, from the pickup fixture levels holding three records per
    // mode, or from another folder of level files.
    void startPickupLevel(int mode, int record, const std::string& folder = "", int records = 3);
    // Stores a route from the car's start point, wherever the car stands now.
    void routeFromStart(int car, const std::vector<Vec2>& offsets);
    // The placed objects carrying component T, in board order.
    template <class T>
    std::vector<T*> placed() const {
        std::vector<T*> found;
        for (platform::Transform* child : game_.controller->Ob_enemy->transform().children())
            if (T* t = child->gameObject().getComponent<T>()) found.push_back(t);
        return found;
    }
    // Children of `object` named `name` that are not on their way out.
    static int liveChildrenNamed(const GameObject& object, const std::string& name);
};

}  // namespace game::testkit
