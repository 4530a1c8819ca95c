/*
 * Builds one restart marker per car slot: a tappable box tagged with the slot's number, with a
 * pulse and a house picture as its children. Markers hang under the controller's PointRestartCar,
 * which therefore has to be set before the call, and are handed back through arr_pos_restart.
 */
#include "core/car_tags.h"
#include "level/game_controller.h"
#include "level/point_restart.h"
#include "platform/loop/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "scene/builders.h"
#include "scene/materials.h"

namespace game::scene {

void buildRestartMarkers(Engine& engine, GameController& gc) {
    for (int k = 0; k < kCarSlots; ++k) {
        GameObject& marker =
            engine.scene().createObject(restartMarkerName(k), &gc.PointRestartCar->transform());
        auto& tap = marker.addComponent<platform::BoxCollider>();
        tap.size = {0.5f, 0.05f, 0.5f};
        marker.addComponent<Point_restart>().cartag = std::to_string(k);
        GameObject& pulse = engine.scene().createObject("pulse", &marker.transform());
        pulse.transform().setLocalScale({1.4f, 0, 1.4f});
        pulse.addComponent<platform::Renderer>().material = &material("white");
        // The chosen house, set by the game controller; the pulse rings it from just above.
        GameObject& house =
            engine.scene().createObject("sp_house_" + std::to_string(k), &marker.transform());
        house.transform().setLocalPosition({0, -0.005f, 0});
        house.addComponent<platform::Renderer>().material =
            &material("house_" + std::to_string(k % 3));
        // Pushed in slot order, so in a list that starts empty, index k is the marker tagged k.
        gc.arr_pos_restart.push_back(&marker);
    }
}

}  // namespace game::scene
