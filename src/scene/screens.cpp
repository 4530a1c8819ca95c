#include "level/game_controller.h"
#include "platform/ui/text.h"
#include "scene/builders.h"
#include "screens/control_ui.h"
#include "screens/sound_manager.h"

namespace game::scene {

void buildScreens(Engine& engine) {
    auto& scene = engine.scene();
    GameObject& canvas = scene.createObject("Canvas");
    auto& ui = canvas.addComponent<Control_UI>();
    auto panel = [&](const char* name, bool active) {
        GameObject& object = scene.createObject(name, &canvas.transform());
        object.setActive(active);
        return &object;
    };
    panel("UI_lobby", true);
    ui.popup_FreeCar = panel("popup_FreeCar", true);
    ui.btn_refresh = panel("btn_refresh", true);
    ui.btn_next_level = panel("btn_next_level", true);
    ui.Btn_changeskin = panel("Btn_changeskin", true);
    ui.Hints = panel("Hints", true);
    // Levels whose win offers the free car, and the outfit each offer shows.
    ui.list_car_free = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    scene.createObject("Sound_Manager").addComponent<Sound_Manager>();
}

void buildPanels(Engine& engine, GameController& gc) {
    auto& scene = engine.scene();
    GameObject* canvas = scene.find("Canvas");
    Transform* parent = canvas ? &canvas->transform() : nullptr;
    auto hidden = [&](const char* name, Transform* under) {
        GameObject& object = scene.createObject(name, under);
        object.setActive(false);
        return &object;
    };
    gc.UI_Win = hidden("UI_Win", parent);
    gc.UI_Lose = hidden("UI_Lose", parent);
    gc.btn_nothanks_win = hidden("btn_nothanks_win", &gc.UI_Win->transform());
    gc.btn_nothanks_lose = hidden("btn_nothanks_lose", &gc.UI_Lose->transform());
    gc.lb_earn =
        &scene.createObject("lb_earn", &gc.UI_Win->transform()).addComponent<platform::Text>();
    gc.partical_win = hidden("partical_win", nullptr);
    gc.UI_lobby = scene.find("UI_lobby");
}

}  // namespace game::scene
