/*
 * Overwrites whatever position and rotation the object had, so placing it again does not
 * accumulate.
 */
#include "core/board_placement.h"
#include "platform/math/quat.h"
#include "platform/scene/game_object.h"

namespace game {

void placeOnBoard(GameObject& object, BoardPoint at, float height) {
    object.setActive(true);
    object.transform().setPosition({at.x, height, at.z});
    object.transform().setRotation(Quat::identity());
}

}  // namespace game
