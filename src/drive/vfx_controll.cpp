/*
 * Starts a routine along with the object, which waits out kLifetime and then destroys the object.
 */
#include "drive/vfx_controll.h"
#include "platform/loop/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace game {

void vfx_controll::start() {
    startRoutine(removeLater());
}

Routine vfx_controll::removeLater() {
    co_await WaitSeconds(kLifetime);
    scene().destroy(gameObject());
}

}  // namespace game
