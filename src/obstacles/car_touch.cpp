/*
 * Recognises a player car by the other object's tag; a contact without an object counts as no car.
 */
#include "obstacles/car_touch.h"

#include "core/car_tags.h"
#include "platform/scene/game_object.h"

namespace game {

bool touchedByPlayerCar(const platform::Collision& collision) {
    return collision.gameObject && isCarTag(collision.gameObject->tag());
}

}  // namespace game
