/*
 * Keeps label texts in step with the level controller. A label is refilled on start, on enable and
 * on the controller's signal, and is written only while both the controller and the text exist;
 * otherwise the old text stays.
 */
#include "screens/labels.h"

#include "core/level_number.h"
#include "level/control_level.h"
#include "platform/scene/game_object.h"

namespace game {

std::string levelLabel(int counter) {
    return "Level " + shownLevelText(counter);
}

void ShowMoneyText::start() {
    if (Control_level* level = Control_level::Instance)
        level->coins_changed.connect(weakAs(this), &ShowMoneyText::onCoinsChanged);
    // An onEnable that ran before the controller existed wrote nothing, so the coins are filled in
    // here.
    onEnable();
}

void ShowMoneyText::onEnable() {
    if (Control_level::Instance) onCoinsChanged(Control_level::Instance->cur_coin);
}

void ShowMoneyText::onCoinsChanged(std::int32_t coins) {
    if (lb_money) lb_money->text = std::to_string(coins);
}

void Text_Current_Level::start() {
    if (Control_level* level = Control_level::Instance)
        level->level_loaded.connect(weakAs(this), &Text_Current_Level::onLevelLoaded);
    onLevelLoaded();
}

void Text_Current_Level::onEnable() {
    onLevelLoaded();
}

void Text_Current_Level::onLevelLoaded() {
    if (txt && Control_level::Instance) txt->text = levelLabel(Control_level::Instance->cur_level);
}

void ShowLevelMode0::start() {
    // Null until this line, so an earlier onEnable writes nothing; the refill ending start makes
    // up for it.
    txt_lvl = getComponent<platform::Text>();
    if (Control_level* level = Control_level::Instance)
        level->level_loaded.connect(weakAs(this), &ShowLevelMode0::onLevelLoaded);
    onLevelLoaded();
}

void ShowLevelMode0::onEnable() {
    onLevelLoaded();
}

void ShowLevelMode0::onLevelLoaded() {
    if (txt_lvl && Control_level::Instance)
        txt_lvl->text = levelLabel(Control_level::Instance->cur_level);
}

}  // namespace game
