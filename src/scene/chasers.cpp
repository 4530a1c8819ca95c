#include "obstacles/boss_enemy.h"
#include "obstacles/thief_enemy.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "scene/builders.h"
#include "scene/layers.h"
#include "scene/materials.h"

namespace game::scene {

namespace {

template <class Kind>
Template chaser(int code, const char* tag, Vec3 size, const char* look) {
    return {"enemy_" + std::to_string(code), [=](GameObject& root) {
                root.setTag(tag);
                root.setLayer(kObstacleLayer);
                auto& box = root.addComponent<platform::BoxCollider>();
                box.size = size;
                root.addComponent<platform::Renderer>().material = &material(look);
                root.addComponent<Kind>();
            }};
}

}  // namespace

Template bossTemplate() { return chaser<boss_enemy>(5, "boss", {0.5f, 0.5f, 0.5f}, "boss"); }

Template thiefTemplate() {
    return chaser<Thief_enemy>(9, "thief", {0.36f, 0.5f, 0.36f}, "thief");
}

}  // namespace game::scene
