#include "pickups/item_earn.h"

#include "core/car_tags.h"
#include "drive/move_to_line.h"
#include "obstacles/board_placement.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/tween/tween_service.h"

namespace game {

void Item_earn::startEnemyMove(float x, float z) {
    save_pos_start = {x, z};
    resetEnemy();
}

void Item_earn::resetEnemy() {
    engine().tweens().kill(gameObject());
    ishavecollider = false;
    if (auto* box = getComponent<platform::BoxCollider>()) box->setEnabled(true);
    placeOnBoard(gameObject(), save_pos_start, 0.1f);
    if (Transform* shown = transform().child(0)) {
        engine().tweens().kill(shown->gameObject());
        shown->setLocalScale(Vec3::one());
    }
}

void Item_earn::onCollisionEnter(const platform::Collision& collision) {
    if (ishavecollider || !collision.gameObject) return;
    const std::string& tag = collision.gameObject->tag();
    if (!tag.starts_with("car_")) return;
    auto* car = collision.gameObject->getComponent<moveToLine>();
    if (!car) return;
    car->have_item.push_back(std::to_string(item_type) + "_" + std::to_string(type_player));
    ishavecollider = true;
    if (auto* box = getComponent<platform::BoxCollider>()) box->setEnabled(false);
    if (Transform* shown = transform().child(0)) {
        auto alive = gameObject().weak();
        engine()
            .tweens()
            .scale(*shown, Vec3::zero(), 0.2f)
            .setDelay(0.1f)
            .setEase(platform::Ease::OutSine)
            .onComplete([alive] {
                if (alive) alive->setActive(false);
            });
    }
}

void Item_earn::update() {
    if (!ishavecollider) return;
    Vec3 e = transform().eulerAngles();
    transform().setEulerAngles({0, e.y + 10, 0});
}

}  // namespace game
