/*
 * Runs a vehicle that shuttles across or along the board. Starting on the board works out its lane
 * from the two recorded cells, puts it at the entry point, draws the route mark and saves the
 * turning points, but does not set it moving. The controller's drive_started signal, connected in
 * awake, then begins the shuttle between those saved points, so placement must come before the
 * signal. A touch by a player car kills the tweens and so ends the shuttle.
 */
#include "obstacles/car_2d.h"

#include "level/game_controller.h"
#include "obstacles/car_touch.h"
#include "obstacles/patrol.h"
#include "platform/loop/engine.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/tween_service.h"

namespace game {

namespace {

constexpr float kHeight = 0.1f;
constexpr float kMarkHeight = 0.01f;
constexpr float kMarkBehind = 0.3f;
// It appears this far beyond its start, on the side away from its end.
constexpr float kEntry = 3;
// Across, it turns round this far beyond each end; along, at its entry distance.
constexpr float kAcrossTurn = 2;
// The models face -x (across) and -z (along); heading the other way they are mirrored.
constexpr float kAcrossMirrored = -0.3f;
constexpr float kAlongMirrored = -0.25f;

// Where the vehicle appears, the ends it then shuttles between and its route mark.
struct Lane {
    Vec3 entry;
    BoardPoint start;
    BoardPoint end;
    Vec3 mark_from;
    Vec3 mark_to;
};

// Both branches push the points outwards along the direction of travel, given by dir as 1 or -1;
// equal coordinates count as -1.
Lane laneFor(bool across, BoardPoint s, BoardPoint e) {
    if (across) {
        // From x -2 to x 4, dir is 1: it appears at x -5 and then shuttles between x -4 and x 6.
        float dir = s.x < e.x ? 1.0f : -1.0f;
        BoardPoint start{s.x - kAcrossTurn * dir, s.z};
        BoardPoint end{e.x + kAcrossTurn * dir, e.z};
        return {{s.x - kEntry * dir, kHeight, s.z},
                start,
                end,
                {start.x, kMarkHeight, start.z - kMarkBehind},
                {end.x, kMarkHeight, end.z - kMarkBehind}};
    }
    // From z 4 to z -2, dir is -1: the ends are z 7 and z -5, and the vehicle appears right at the
    // first of them. The mark then runs from z 6.7 to z -5.3.
    float dir = s.z < e.z ? 1.0f : -1.0f;
    BoardPoint start{s.x, s.z - kEntry * dir};
    BoardPoint end{e.x, e.z + kEntry * dir};
    // The mark runs on past the far end in the direction of travel.
    return {{start.x, kHeight, start.z},
            start,
            end,
            {start.x, kMarkHeight, start.z - kMarkBehind},
            {end.x, kMarkHeight, end.z + kMarkBehind * dir}};
}

}  // namespace

void car_2D::awake() {
    rigidbody = getComponent<platform::Rigidbody>();
    // Connected through a weak reference, as the controller may outlive the vehicle.
    if (GameController* gc = GameController::Instants)
        gc->drive_started.connect(weakAs(this), &car_2D::onDriveStarted);
}

void car_2D::startEnemyMove(float sx, float sz, float ex, float ez) {
    // A shuttle still under way would go on moving the vehicle after it has been placed.
    engine().tweens().kill(gameObject());
    gameObject().setActive(true);
    Lane lane = laneFor(run_ngang, {sx, sz}, {ex, ez});
    // Heading towards larger coordinates is against the way the model faces, so only then is it
    // mirrored.
    bool heading_up = run_ngang ? sx < ex : sz < ez;
    if (heading_up && ModelCar2D) {
        Transform& model = ModelCar2D->transform();
        Vec3 scale = model.localScale();
        if (run_ngang)
            scale.x = kAcrossMirrored;
        else
            scale.y = kAlongMirrored;
        model.setLocalScale(scale);
    }
    transform().setPosition(lane.entry);
    // These are the widened turning points, not the recorded cells; onDriveStarted passes them on
    // unchanged.
    save_pos_start = lane.start;
    save_pos_end = lane.end;
    if (lineRenderer) {
        // The count comes first, so that both points exist when they are set.
        lineRenderer->setPositionCount(2);
        lineRenderer->setPosition(0, lane.mark_from);
        lineRenderer->setPosition(1, lane.mark_to);
    }
    transform().setRotation(Quat::identity());
    if (rigidbody) rigidbody->constraints = platform::RigidbodyConstraints::dropOnly();
}

void car_2D::onDriveStarted() {
    // The signal can come again for a later drive; isStartMe keeps a shuttle already begun from
    // being started twice, and an inactive vehicle stays out of it.
    if (isStartMe || !isActiveAndEnabled()) return;
    animationMove(save_pos_start.x, save_pos_start.z, save_pos_end.x, save_pos_end.z);
    isStartMe = true;
}

void car_2D::animationMove(float sx, float sz, float ex, float ez) {
    patrolShuttle(gameObject(), {sx, sz}, {ex, ez}, {delayTime, timeMove}, is_have_collider,
                  [this] { flipFacing(); });
}

// Negates the scale on the axis of travel, so a second call restores the first facing.
void car_2D::flipFacing() {
    if (!ModelCar2D) return;
    Transform& model = ModelCar2D->transform();
    Vec3 scale = model.localScale();
    if (run_ngang)
        scale.x = -scale.x;
    else
        scale.z = -scale.z;
    model.setLocalScale(scale);
}

void car_2D::onCollisionEnter(const platform::Collision& collision) {
    // Walls, boxes and other obstacles do not stop the vehicle.
    if (!touchedByPlayerCar(collision)) return;
    is_have_collider = true;
    engine().tweens().kill(gameObject());
}

void car_2D::startOnBoard(const PieceStart& start) {
    startEnemyMove(start.at.x, start.at.z, start.end.x, start.end.z);
}

}  // namespace game
