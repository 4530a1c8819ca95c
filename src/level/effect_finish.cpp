/*
 * Plays a short pop at a finish and then gives that finish its new material. onStartEffect runs a
 * hop and a swell side by side, and the end of the swell calls recolourFinish and destroys the
 * object. The tween callbacks hold a weak handle, because the object may be gone before they run.
 */
#include "level/effect_finish.h"

#include "core/car_tags.h"
#include "drive/move_to_line.h"
#include "level/game_controller.h"
#include "platform/loop/engine.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/tween_service.h"

namespace game {

void effect_finish::onStartEffect(int id) {
    if (auto* look = getComponent<platform::Renderer>()) {
        // Works on a private copy, so changing the texture does not alter other objects that share
        // the material.
        if (look->material) own_material_ = *look->material;
        if (id >= 0 && id < static_cast<int>(listSprite.size()))
            own_material_.main_texture = listSprite[static_cast<size_t>(id)];
        // The renderer now points into this component, so own_material_ must outlive its use
        // there.
        look->material = &own_material_;
    }
    auto& tweens = engine().tweens();
    Transform& self = transform();
    auto alive = gameObject().weak();
    // Up in 0.1 s and down in 0.2 s, the same timing as the swell, so both end together.
    tweens.localMoveY(self, 1.1f, 0.1f)
        .setEase(platform::Ease::OutSine)
        .onComplete([alive, &tweens, &self] {
            if (alive) tweens.localMoveY(self, 0, 0.2f).setEase(platform::Ease::OutSine);
        });
    tweens.scale(self, {3, 0, 3}, 0.1f)
        .setEase(platform::Ease::OutSine)
        .onComplete([this, alive, &tweens, &self, id] {
            if (!alive) return;
            tweens.scale(self, {0.8f, 0, 0.8f}, 0.2f)
                .setEase(platform::Ease::OutSine)
                .onComplete([this, alive, id] {
                    // This test must come before any use of the captured this, which dangles once
                    // the object is destroyed.
                    if (!alive) return;
                    recolourFinish(id);
                    scene().destroy(gameObject());
                });
        });
}

// The choice depends on the car's is_collider_finish at the moment the pop ends, not when it
// began. A car without moveToLine counts as not finished and gets the original material.
void effect_finish::recolourFinish(int id) {
    GameController* gc = GameController::Instants;
    GameObject* finish = scene().findWithTag(finishTag(id));
    GameObject* car = scene().findWithTag(carTag(id));
    // Rejecting negative ids here keeps the cast to size_t below from turning -1 into a huge
    // index.
    if (!gc || !finish || !car || id < 0) return;
    auto* look = finish->getComponent<platform::Renderer>();
    auto* drive = car->getComponent<moveToLine>();
    const auto& materials = drive && drive->is_collider_finish ? gc->listMaterialFinishOK
                                                               : gc->listOriginMaterialFinish;
    if (look && id < static_cast<int>(materials.size()))
        look->material = materials[static_cast<size_t>(id)];
}

}  // namespace game
