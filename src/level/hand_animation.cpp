/*
 * Plays one swipe of the tutorial hand as a tween sequence (press, glide from car to finish,
 * release) and starts it again on completion, reading both positions afresh each round.
 */
#include "level/hand_animation.h"

#include "level/game_controller.h"
#include "platform/loop/engine.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/tween_service.h"

namespace game {

void hand_animation::start_animation(int id) {
    GameController* gc = GameController::Instants;
    // Failing this check during a repeat also ends the loop, as nothing schedules another round.
    if (!gc || !hand || !click || id < 0 || id >= static_cast<int>(gc->arr_pos_car.size()) ||
        id >= static_cast<int>(gc->arr_pos_finish.size()) || !gc->arr_pos_finish[id])
        return;
    Vec3 car = gc->arr_pos_car[static_cast<size_t>(id)]->transform().position();
    Vec3 finish = gc->arr_pos_finish[static_cast<size_t>(id)]->transform().position();
    transform().setPosition({car.x, 0.5f, car.z});

    auto& tweens = engine().tweens();
    using platform::Ease;
    auto& swipe = tweens.sequence(&gameObject());
    // The wait grows with the car index, 0.5 seconds for car 0 and 0.7 for car 2, and comes before
    // each repeat too.
    swipe.setDelay(0.5f + 0.1f * static_cast<float>(id));
    swipe.append(tweens.localRotate(hand->transform(), {0, -10, 0}, 0.1f).setEase(Ease::InOutSine));
    swipe.append(tweens.scale(click->transform(), {1.1f, 0, 1.1f}, 0.1f).setEase(Ease::InOutSine));
    swipe.append(
        tweens.localMove(transform(), {finish.x, 0.5f, finish.z}, 1.0f).setEase(Ease::InOutSine));
    swipe.append(tweens.localRotate(hand->transform(), {0, 0, 0}, 0.1f).setEase(Ease::InOutSine));
    swipe.append(tweens.scale(click->transform(), {1, 0, 1}, 0.1f).setEase(Ease::InOutSine));
    // The weak reference is tested before this is used, because the hand may be destroyed while
    // its sequence is still pending.
    swipe.onComplete([this, alive = gameObject().weak(), id] {
        if (alive && !alive->destroyed()) start_animation(id);
    });
}

}  // namespace game
