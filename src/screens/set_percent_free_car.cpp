/*
 * Shows a car's picture and sets the height of its cover in proportion to a share.
 */
#include "screens/set_percent_free_car.h"

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "screens/control_ui.h"

namespace game {

void Set_Percent_free_car::UpdatePercent(int car, float percent) {
    const Control_UI* ui = Control_UI::Instance;
    if (Car && ui && car >= 0 && static_cast<size_t>(car) < ui->listSpriteCar.size())
        Car->sprite = ui->listSpriteCar[static_cast<size_t>(car)];
    // A share of 0.5 gives y = 127.5; x and z are reset to 0.
    if (bg_dark) bg_dark->transform().setLocalPosition({0, percent * kRise, 0});
}

}  // namespace game
