#include "drive/vfx_controll.h"

namespace game {

void vfx_controll::start() {
    startRoutine(removeLater());
}

Routine vfx_controll::removeLater() {
    co_await WaitSeconds(kLifetime);
    scene().destroy(gameObject());
}

}  // namespace game
