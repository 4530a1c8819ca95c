#include "obstacles/change_texture.h"

#include "level/game_controller.h"
#include "screens/control_ui.h"

namespace game {

void changeTexture::update() {
    if (!img) return;
    const size_t picture = settingOn() ? 0 : 1;
    if (picture < list_sp.size()) img->sprite = list_sp[picture];
}

bool changeTexture::settingOn() const {
    // Before its owner exists a setting shows as on, its value at a fresh install.
    if (isVibration) return !GameController::Instants || GameController::Instants->isVibration;
    if (isMusic) return !Control_UI::Instance || Control_UI::Instance->isMusic;
    if (isSound) return !Control_UI::Instance || Control_UI::Instance->isSound;
    return true;
}

}  // namespace game
