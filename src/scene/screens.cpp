#include "scene/builders.h"
#include "screens/control_ui.h"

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
}

}  // namespace game::scene
