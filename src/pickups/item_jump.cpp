/*
 * Keeps an item hovering by queuing one rise and one fall, then calling itself again when the fall
 * completes.
 */
#include "pickups/item_jump.h"

#include "pickups/local_move_z.h"
#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/tween_service.h"

namespace game {

void Item_jump::start() {
    // Read once, before any hover: reading it again in mid-air would make that height the new
    // resting place.
    ori_pos = transform().localPosition().z;
    Ani_Idle();
}

void Item_jump::Ani_Idle() {
    auto& tweens = engine().tweens();
    // Clears the previous round, so a restart from outside never leaves two hovers running.
    tweens.kill(gameObject());
    constexpr float kHalf = 0.5f;
    if (shadow) {
        tweens.kill(*shadow);
        tweens.scale(shadow->transform(), {0.2f, 0.2f, 0.2f}, kHalf)
            .setEase(platform::Ease::OutSine);
        tweens.scale(shadow->transform(), {0.5f, 0.5f, 0.5f}, kHalf)
            .setDelay(kHalf)
            .setEase(platform::Ease::OutSine);
    }
    localMoveZ(tweens, transform(), delta_jump, kHalf).setEase(platform::Ease::OutSine);
    auto self = weakAs(this);
    // Starts as the rise ends, at 0.5 s, in step with the shadow growing back from 0.2 to 0.5.
    localMoveZ(tweens, transform(), ori_pos, kHalf)
        .setDelay(kHalf)
        .setEase(platform::Ease::OutSine)
        .onComplete([self] {
            if (self) self->Ani_Idle();
        });
}

}  // namespace game
