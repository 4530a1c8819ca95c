/*
 * Builds endless back-and-forth movement out of single tweened legs. Each leg starts the next from
 * its completion callback: out, then home, then a new round trip. Killing the object's tweens
 * therefore breaks the whole chain, wherever it stands.
 */
#include "obstacles/patrol.h"

#include <utility>

#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_service.h"

namespace game {

namespace {

void leg(GameObject& object, BoardPoint to, PatrolPace pace, std::function<void()> arrived) {
    object.scene()
        .engine()
        .tweens()
        .localMove(object.transform(), {to.x, 0, to.z}, pace.duration)
        .setEase(platform::Ease::OutSine)
        .setDelay(pace.delay)
        .onComplete(std::move(arrived));
}

}  // namespace

void patrolRoundTrip(GameObject& object, BoardPoint home, BoardPoint far, PatrolPace pace,
                     std::function<void()> at_far, std::function<void()> at_home) {
    // The tweens belong to the object, so neither callback outlives it.
    GameObject* self = &object;
    leg(object, far, pace,
        [self, home, pace, at_far = std::move(at_far), at_home = std::move(at_home)]() mutable {
            // This runs before the return leg is created, so a turn made here shows during that
            // leg's delay, not after it.
            at_far();
            leg(*self, home, pace, std::move(at_home));
        });
}

void patrolShuttle(GameObject& object, BoardPoint home, BoardPoint far, PatrolPace pace,
                   const bool& stopped, std::function<void()> turn) {
    if (stopped) return;
    GameObject* self = &object;
    // The callback runs long after this call has returned, so it carries the flag's address and
    // sees later changes; a copied bool would stay false.
    const bool* flag = &stopped;
    patrolRoundTrip(object, home, far, pace, turn, [self, home, far, pace, flag, turn] {
        turn();
        patrolShuttle(*self, home, far, pace, *flag, turn);
    });
}

}  // namespace game
