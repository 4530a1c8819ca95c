/*
 * Walks a figure along a comma-separated list of cell codes until the route ends, it is stopped,
 * or it leaves the board with a finish. Placement marks the route and stores it capped;
 * onDriveStarted hands it to animationMove, which tweens one leg and calls itself again on
 * completion, with count_start as the place in the list. A car's touch and setCry both go through
 * stop(), whose flag blocks further legs and thefts. carryOff replaces the walking tween with its
 * own, and the lose screen follows when that one completes.
 */
#include "obstacles/thief_enemy.h"

#include <optional>

#include "core/board_grid.h"
#include "core/board_placement.h"
#include "core/car_tags.h"
#include "core/content_error.h"
#include "core/content_limits.h"
#include "core/text.h"
#include "drive/move_to_line.h"
#include "level/game_controller.h"
#include "obstacles/car_touch.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/loop/engine.h"
#include "platform/loop/routine.h"
#include "platform/math/vec.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/tween_service.h"

namespace game {

namespace {
constexpr float kHeight = 0.1f;
constexpr float kFigureScale = 0.3f;
// Where the thief walks off to with the baby, and where the finish is left.
constexpr float kOffBoardX = 6;
constexpr float kWalkOffSeconds = 1;
constexpr Vec3 kDroppedFinish{6, 0.01f, 6};

bool isFinishTag(const std::string& tag) {
    for (int k = 0; k < kCarSlots; ++k)
        if (tag == finishTag(k)) return true;
    return false;
}

// An empty route gives no waypoints at all, so the thief is placed but has nowhere to walk.
std::vector<std::string> waypoints(const std::string& route) {
    return route.empty() ? std::vector<std::string>{} : split(route, ',');
}

}  // namespace

void Thief_enemy::awake() {
    rigidbody = getComponent<platform::Rigidbody>();
    thief_spine = gameObject().getComponentInChildren<platform::SkeletonAnimation>(true);
    if (GameController* gc = GameController::Instants)
        gc->drive_started.connect(weakAs(this), &Thief_enemy::onDriveStarted);
}

void Thief_enemy::startEnemyMove(float x, float z, const std::string& route) {
    engine().tweens().kill(gameObject());
    placeOnBoard(gameObject(), {x, z}, kHeight);
    const std::string& record = boardRecord();
    std::vector<std::string> cells = waypoints(route);
    capEntries(cells, content_limits::kPerBoard, record, "enemymove");
    // The walk reads its route again at every waypoint, so it keeps only the capped one.
    save_pos_end = join(cells, ",");
    save_pos_start = {x, z};
    if (lineRenderer) lineRenderer->setPosition(0, {x, kHeight, z});
    for (const std::string& cell : cells) {
        auto at = decodeMapCellCode(cell);
        if (!at) {
            reportContentError(record, "enemymove", cell, "not a cell of the board grid");
            continue;
        }
        // Tested after decoding, so that a bad cell is reported even when there is no line to
        // draw.
        if (!lineRenderer) continue;
        int count = lineRenderer->positionCount() + 1;
        lineRenderer->setPositionCount(count);
        lineRenderer->setPosition(count - 1, {at->x, kHeight, at->z});
    }
    if (rigidbody) rigidbody->constraints = platform::RigidbodyConstraints::dropOnly();
    startRoutine(AwaitComplete());
}

Routine Thief_enemy::AwaitComplete() {
    co_await WaitSeconds(0.1f);
    if (rigidbody) rigidbody->constraints = platform::RigidbodyConstraints::groundSliding();
}

void Thief_enemy::onDriveStarted() {
    // The guard keeps a repeated signal from restarting the walk, and an inactive thief stays
    // unstarted because isStartMe is set only at the end.
    if (isStartMe || !isActiveAndEnabled()) return;
    play("run");
    animationMove(save_pos_end);
    isStartMe = true;
}

void Thief_enemy::animationMove(const std::string& route) {
    if (is_have_collider) return;
    const std::vector<std::string> cells = waypoints(route);
    // A cell that does not decode was reported when the route was drawn; it is passed over.
    std::optional<BoardPoint> next;
    // Moves count_start past cells that do not decode. With three cells, count_start at 1 and the
    // second one bad, it becomes 2 and the third cell is the target. If no good cell is left, next
    // stays empty and the walk ends.
    while (count_start < static_cast<int>(cells.size()) &&
           !(next = decodeMapCellCode(cells[static_cast<size_t>(count_start)])))
        count_start += 1;
    if (!next) return;
    auto& tweens = engine().tweens();
    tweens.kill(gameObject());
    if (thief_spine) {
        // The x scale is -0.3 when the target lies towards +x and 0.3 otherwise, which includes a
        // leg straight along z.
        float facing = next->x > transform().localPosition().x ? -1.0f : 1.0f;
        thief_spine->transform().setLocalScale({facing * kFigureScale, kFigureScale, kFigureScale});
    }
    // The index advances only when a leg completes, so a killed leg leaves it on the cell that was
    // not reached. The route is captured by value because the callback runs after this call has
    // returned.
    tweens.localMove(transform(), {next->x, kHeight, next->z}, timeMove).onComplete([this, route] {
        count_start += 1;
        animationMove(route);
    });
}

void Thief_enemy::setCry() {
    stop();
    play("cry");
}

void Thief_enemy::onCollisionEnter(const platform::Collision& collision) {
    if (!collision.gameObject || !touchedByPlayerCar(collision)) return;
    stop();
    play("victory");
}

// Finish zones are triggers: the thief walks into them rather than against them.
void Thief_enemy::onTriggerEnter(platform::Collider& other) {
    if (!is_have_collider && isFinishTag(other.gameObject().tag())) carryOff(other.gameObject());
}

// A car does not crash on the thief, so it would shove a thief that only stopped walking on
// into a finish: the body is locked for the rest of the board.
void Thief_enemy::stop() {
    is_have_collider = true;
    // The flag alone would only prevent the next leg; the kill ends the one under way.
    engine().tweens().kill(gameObject());
    if (rigidbody) rigidbody->constraints = platform::RigidbodyConstraints::fullyLocked();
}

void Thief_enemy::carryOff(GameObject& finish) {
    play("hugwalk");
    auto& tweens = engine().tweens();
    tweens.kill(gameObject());
    // With its box collider off, the leaving thief makes no more contacts through it that could
    // stop it or start a second theft.
    if (auto* box = getComponent<platform::BoxCollider>()) box->setEnabled(false);
    // Both references are weak because the finish or its parent may be destroyed during the
    // walk-off. The parent is read before setParent below, after which it would be the thief
    // itself.
    carried_ = finish.weak();
    Transform* home = finish.transform().parent();
    carried_parent_ =
        home ? WeakRef<Transform>(home, home->gameObject().aliveToken()) : WeakRef<Transform>();
    finish.transform().setParent(&transform(), false);
    GameController* gc = GameController::Instants;
    // The reason is recorded as the theft begins, a second before ShowUILose is called at the end
    // of the walk-off.
    if (gc) gc->noteLoseReason(LoseReason::Stolen);
    if (gc)
        for (GameObject* car : gc->arr_pos_car)
            if (car && car->activeSelf())
                if (auto* drive = car->getComponent<moveToLine>()) drive->setCry();
    // Only x changes on the way out: a thief at x 2 covers 4 units in one second, keeping its
    // height and z.
    Vec3 at = transform().localPosition();
    tweens.localMove(transform(), {kOffBoardX, at.y, at.z}, kWalkOffSeconds).onComplete([this] {
        // A finish that no longer exists is skipped, but the attempt is still lost.
        if (GameObject* carried = carried_.get()) {
            carried->transform().setParent(carried_parent_.get(), false);
            carried->transform().setLocalPosition(kDroppedFinish);
        }
        carried_ = {};
        carried_parent_ = {};
        if (GameController* controller = GameController::Instants) controller->ShowUILose();
    });
}

void Thief_enemy::play(const char* animation) {
    if (thief_spine) thief_spine->setAnimation(0, animation, true);
}

void Thief_enemy::startOnBoard(const PieceStart& start) {
    startEnemyMove(start.at.x, start.at.z, start.route);
}

}  // namespace game
