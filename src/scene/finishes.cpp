#include "core/car_tags.h"
#include "level/game_controller.h"
#include "pickups/control_baby.h"
#include "platform/loop/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "scene/builders.h"
#include "scene/figures.h"
#include "scene/layers.h"
#include "scene/materials.h"

namespace game::scene {

namespace {

constexpr const char* kNeedIconLooks[] = {"icon_milk", "icon_snack", "icon_cat"};

GameObject& needBubble(GameObject& finish) {
    GameObject& cloud = finish.scene().createObject("cloud", &finish.transform());
    cloud.transform().setLocalPosition({0, 0.6f, 0.45f});
    auto& look = cloud.addComponent<platform::Renderer>();
    look.material = &material("need_cloud");
    look.sorting_order = kOverBoardFrameOrder;
    cloud.setActive(false);
    return cloud;
}

// One icon per item type; the bubble lays out those its baby needs.
std::vector<GameObject*> needIcons(GameObject& cloud) {
    std::vector<GameObject*> icons;
    for (const char* look : kNeedIconLooks) {
        GameObject& icon = cloud.scene().createObject(look, &cloud.transform());
        icon.transform().setLocalScale({0.3f, 0.3f, 0.3f});
        auto& shown = icon.addComponent<platform::Renderer>();
        shown.material = &material(look);
        shown.sorting_order = kOverBoardFrameOrder;
        icon.setActive(false);
        icons.push_back(&icon);
    }
    return icons;
}

}  // namespace

void buildFinishes(Engine& engine, GameController& gc) {
    auto& scene = engine.scene();
    for (int k = 0; k < kCarSlots; ++k) {
        const auto& normal = material("finish_" + std::to_string(k));
        GameObject& finish =
            scene.createObject("finish_" + std::to_string(k), &gc.FinishObject->transform());
        finish.setTag(finishTag(k));
        finish.transform().setLocalPosition({0, 0.02f, 0});
        auto& zone = finish.addComponent<platform::BoxCollider>();
        zone.size = {0.6f, 0.1f, 0.6f};
        zone.is_trigger = true;
        // The finish itself draws the baby's seat, which rides home on the car with the baby;
        // child 1, hidden at pick-up, is the pad that marks the finish on the board and would
        // cover the car if it rode along. Child 0 is the baby, child 2 the need bubble.
        finish.addComponent<platform::Renderer>().material = &normal;
        GameObject& baby = addFigure(finish, FigureKind::Baby, "baby", 0.4f);
        baby.transform().setLocalPosition({0, 0.1f, 0});
        GameObject& pad = scene.createObject("pad_" + std::to_string(k), &finish.transform());
        // Just below the seat, so the seat is drawn on it.
        pad.transform().setLocalPosition({0, -0.01f, 0});
        pad.addComponent<platform::Renderer>().material = &material("pad_" + std::to_string(k));
        auto& baby_needs = finish.addComponent<Control_baby>();
        baby_needs.cloud = &needBubble(finish);
        baby_needs.list_item = needIcons(*baby_needs.cloud);
        finish.setActive(false);
        gc.arr_pos_finish.push_back(&finish);
        gc.listOriginMaterialFinish.push_back(&normal);
        gc.listMaterialFinishOK.push_back(&material("finish_ok"));
    }
}

}  // namespace game::scene
