#include "obstacles/box_enemy.h"
#include "obstacles/car_2d.h"
#include "obstacles/car_enemy.h"
#include "obstacles/train_enemy.h"
#include "obstacles/wall_enemy.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "scene/builders.h"
#include "scene/layers.h"
#include "scene/materials.h"

namespace game::scene {

namespace {

// A solid obstacle: its tag decides whether touching it fails a car.
template <class Kind>
Template obstacle(int code, const char* tag, Vec3 size, const char* look) {
    return {"enemy_" + std::to_string(code), [=](GameObject& root) {
                root.setTag(tag);
                root.setLayer(kObstacleLayer);
                auto& box = root.addComponent<platform::BoxCollider>();
                box.size = size;
                root.addComponent<platform::Renderer>().material = &material(look);
                root.addComponent<Kind>();
            }};
}

Template decoration() {
    // A prop with no collider and no start operation: it stays where it was made.
    return {"enemy_4", [](GameObject& root) {
                root.addComponent<platform::Renderer>().material = &material("decoration");
            }};
}

}  // namespace

std::vector<Template> obstacleTemplates() {
    return {
        obstacle<box_enemy>(0, "box", {0.4f, 0.4f, 0.4f}, "box"),
        obstacle<car_enemy>(1, "enemy", {0.4f, 0.3f, 0.6f}, "vehicle"),
        // Walls fill one grid cell each; levels build longer walls cell by cell.
        obstacle<wall_enemy>(2, "wall", {0.36f, 0.5f, 0.36f}, "wall"),
        obstacle<wall_enemy>(3, "wall", {0.36f, 0.5f, 0.36f}, "hedge"),
        decoration(),
        bossTemplate(),
        obstacle<train_enemy>(6, "enemy", {0.4f, 0.4f, 1.2f}, "vehicle"),
        obstacle<car_2D>(7, "enemy", {0.6f, 0.3f, 0.4f}, "vehicle"),
        obstacle<car_2D>(8, "enemy", {0.6f, 0.3f, 0.4f}, "vehicle"),
        thiefTemplate(),
    };
}

}  // namespace game::scene
