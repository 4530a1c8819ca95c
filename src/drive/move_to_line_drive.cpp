// The per-frame drive: out along the route, the baby pick-up and the way home.
#include <algorithm>

#include "drive/drive_values.h"
#include "drive/move_to_line.h"
#include "level/game_controller.h"
#include "platform/loop/engine.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/game_object.h"

namespace game {

using namespace drive_values;

namespace {

// With no controller, or with no mode chosen yet (-1), the drive follows the normal-mode rules.
bool secondMode() {
    return GameController::Instants && GameController::Instants->mode_game == 1;
}

float planarDistance(Vec3 a, Vec3 b) {
    return Vec2{a.x - b.x, a.z - b.z}.length();
}

}  // namespace

// Advances a car by at most one step or one route point per frame. While is_moving is false it
// looks for the first point worth driving to; once true, it drives leg by leg. With countPoint 0
// and three points, the first leg goes to point 1. Landing makes countPoint 1 and aims at point 1
// again, so the next frame lands at once and aims at point 2. Landing there makes countPoint 3,
// past the end, and the trip out is over.
void moveToLine::update() {
    if (!is_start_moving || is_have_collider) return;
    if (is_moving_back) {
        MoveToHome();
        return;
    }
    CheckItemGive();
    const std::vector<Vec2>* points = path();
    const int n = points ? static_cast<int>(points->size()) : 0;
    if (is_moving) {
        if (!stepToTarget()) {
            checkOutPlane();
            return;
        }
        countPoint += 1;
        // A null path gives n = 0, which fails this test, so points is not read without a route.
        if (countPoint <= n - 1) {
            targetPoint(*points, countPoint);
            faceFinish();
        } else if (secondMode()) {
            // Cleared first, so later frames stop at the top of update and the finished trip is
            // not checked again from here.
            is_start_moving = false;
            checkEndGame();
        } else {
            setFigureOrder(0);
            playFigure("hugwalk");
            pickUpBaby(n);
        }
        checkOutPlane();
        return;
    }
    if (n == 0) return;
    targetPoint(*points, std::min(countPoint + 1, n - 1));
    // Points too close to the car are passed over one per frame without moving; running out of
    // points this way counts as arriving.
    if (planarDistance(transform().position(), save_target_pos) < kFirstStepReach) {
        countPoint += 1;
        if (countPoint > n - 1) {
            if (secondMode()) {
                is_start_moving = false;
                checkEndGame();
            } else {
                setFigureOrder(0);
                pickUpBaby(n);
            }
        }
        return;
    }
    // The result can be ignored: if this step already lands, the next frame moves by nothing and
    // reports the landing then.
    stepToTarget();
    checkOutPlane();
    is_moving = true;
}

// Walks the route backwards, ending when countPoint drops below 0. After a three-point trip out,
// countPoint starts at 2 with the car still on point 2, so the first frame lands at once and aims
// at point 1, then point 0, then home.
void moveToLine::MoveToHome() {
    const std::vector<Vec2>* points = path();
    const int n = points ? static_cast<int>(points->size()) : 0;
    if (is_moving) {
        if (!stepToTarget()) {
            checkOutPlane();
            return;
        }
        countPoint -= 1;
        if (countPoint < 0) {
            is_moving_back = false;
            is_start_moving = false;
            reachHome();
        } else {
            targetPoint(*points, countPoint);
            faceHome(*points);
        }
        checkOutPlane();
        return;
    }
    if (n == 0) return;
    targetPoint(*points, std::min(countPoint + 1, n - 1));
    if (planarDistance(transform().position(), save_target_pos) >= kFirstStepReach) {
        stepToTarget();
        faceHome(*points);
        return;
    }
    countPoint -= 1;
    if (countPoint < 1) return;
    is_moving_back = true;
    is_start_moving = false;
    reachHome();
}

bool moveToLine::stepToTarget() {
    const Vec3 here = transform().position();
    // The height moves toward the target too, but the landing test below looks at x and z only.
    // That exact comparison relies on the last step ending on the target itself.
    Vec3 next = platform::moveTowards(here, save_target_pos, speed * engine().time().deltaTime());
    transform().setPosition(next);
    // So that the car never drives backwards, on its way home above all. The last sliver of
    // a leg, which lands on the target, says nothing of the way it goes.
    const Vec3 step{next.x - here.x, 0, next.z - here.z};
    // The limit is a squared length, so steps up to 0.001 units leave the picture as it was. This
    // also keeps a zero step, as on a point aimed at twice, out of lookRotation.
    if (car_model && step.x * step.x + step.z * step.z > kLeastTurningStep)
        car_model->setRotation(Quat::lookRotation(step));
    // Landed, not merely level with the target on one axis: a stroke straight along x or z
    // shares that coordinate with every one of its points.
    return next.x == save_target_pos.x && next.z == save_target_pos.z;
}

// An index outside the route leaves the old target standing. The route is flat, so its y becomes
// the world's z: (1.5, -2) gives {1.5, 0.05, -2}.
void moveToLine::targetPoint(const std::vector<Vec2>& points, int index) {
    if (index < 0 || index >= static_cast<int>(points.size())) return;
    const Vec2& p = points[static_cast<size_t>(index)];
    save_target_pos = {p.x, kTargetHeight, p.y};
}

void moveToLine::faceFinish() {
    GameObject* finish = findFinish();
    bool finish_right = finish && finish->transform().position().x > transform().position().x;
    setFigureFacing(finish_right ? -1.0f : 1.0f);
}

// Home is the route's first point, not the next one, so bends on the way do not flip the figure.
// The finish changes sides with it, to x 0.28 or -0.28, but only while it hangs on this car.
void moveToLine::faceHome(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    bool home_right = points.front().x > transform().position().x;
    setFigureFacing(home_right ? -1.0f : 1.0f);
    GameObject* finish = findFinish();
    if (finish && finish->transform().parent() == &transform())
        finish->transform().setLocalPosition({home_right ? kCarriedFinish.x : -kCarriedFinish.x,
                                              kCarriedFinish.y, kCarriedFinish.z});
}

// save_target_pos and is_moving are left alone, because MoveToHome counts on the car still
// standing on its last target.
void moveToLine::pickUpBaby(int count) {
    if (GameObject* finish = findFinish()) carryFinish(*finish, -kCarriedFinish.x);
    is_moving_back = true;
    speed = kReturnSpeed;
    countPoint = count - 1;
}

void moveToLine::carryFinish(GameObject& finish, float local_x) {
    finish.transform().setParent(&transform(), false);
    finish.transform().setLocalPosition({local_x, kCarriedFinish.y, kCarriedFinish.z});
    // With its zone off, the finish makes no contacts while it rides along. The baby has to be the
    // finish's second child for the next line to hide it.
    if (auto* zone = finish.getComponent<platform::BoxCollider>()) zone->setEnabled(false);
    if (Transform* baby = finish.transform().child(1)) baby->gameObject().setActive(false);
}

void moveToLine::reachHome() {
    checkEndGame();
    playFigure("victory");
    showEffectHome();
}

void moveToLine::showEffectHome() {
    if (!Effect_Home) return;
    Effect_Home->setActive(true);
    if (auto* effect = Effect_Home->getComponent<platform::ParticleEffect>()) effect->play();
}

// Without a probe point or a physics world the car counts as still on the board. Once the probe
// misses, the body is released from its constraints, and finding ground again later does not undo
// that.
void moveToLine::checkOutPlane() {
    auto* world = platform::PhysicsWorld::of(engine());
    if (!groundCheck || !world) return;
    if (world->checkSphere(groundCheck->position(), kGroundProbeRadius, plane)) return;
    is_out_line = true;
    if (rigidbody) rigidbody->constraints = platform::RigidbodyConstraints::free();
}

}  // namespace game
