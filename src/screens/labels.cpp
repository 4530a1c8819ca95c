#include "screens/labels.h"

#include "core/level_number.h"
#include "level/control_level.h"
#include "platform/scene/game_object.h"

namespace game {

std::string levelLabel(int counter) {
    return "Level " + shownLevelText(counter);
}

void ShowMoneyText::update() {
    if (lb_money && Control_level::Instance)
        lb_money->text = std::to_string(Control_level::Instance->cur_coin);
}

void Text_Current_Level::update() {
    if (txt && Control_level::Instance) txt->text = levelLabel(Control_level::Instance->cur_level);
}

void ShowLevelMode0::start() {
    txt_lvl = getComponent<platform::Text>();
}

void ShowLevelMode0::update() {
    if (txt_lvl && Control_level::Instance)
        txt_lvl->text = levelLabel(Control_level::Instance->cur_level);
}

}  // namespace game
