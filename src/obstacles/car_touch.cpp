#include "obstacles/car_touch.h"

#include "core/car_tags.h"
#include "platform/scene/game_object.h"

namespace game {

bool touchedByPlayerCar(const platform::Collision& collision) {
    for (int k = 0; k < kCarSlots; ++k)
        if (collision.gameObject->compareTag(carTag(k))) return true;
    return false;
}

}  // namespace game
