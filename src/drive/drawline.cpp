/*
 * Follows one finger from car to finish and keeps a route of board points for each car.
 * fixedUpdate reads the touch: it picks a car, adds spaced points to the working path and, on
 * release, either asks the game controller to check for a start or erases the route. While
 * is_have_drawing is set, update rebuilds the visible lines from the stored paths and tests
 * whether the finger has reached the picked car's finish. The two sides meet in is_find_car and
 * is_draw_to_end: reaching the finish clears the first and sets the second, and the release then
 * accepts the route.
 */
#include "drive/drawline.h"

#include <algorithm>
#include <cstdio>

#include "core/car_tags.h"
#include "drive/move_to_line.h"
#include "drive/touch_ray.h"
#include "level/game_controller.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/particle_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/weak_ref.h"
#include "screens/control_ui.h"
#include "screens/sound_manager.h"

namespace game {

namespace {

float boardDistance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

// A board point's y is the world's z, so {p.x, height, p.y} turns it back into a world position.
Vec2 board(Vec3 p) {
    return {p.x, p.z};
}

std::string pointText(Vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    return text;
}

// The handlers behind fixedUpdate use GameController::Instants without a null test and rely on
// this check. While it fails, touches are not read at all and the drag's flags stay as they are,
// so a finger lifted meanwhile is dealt with once the board is ready again.
bool boardReady() {
    const Control_UI* ui = Control_UI::Instance;
    const GameController* gc = GameController::Instants;
    return ui && gc && !ui->is_Open_tab && ui->is_load_complete && !gc->is_win_level;
}

}  // namespace

void drawline::start() {
    for (auto& path : multi_fingerPositions) path.clear();
    spline.emplace(std::vector<Vec3>(3, Vec3::zero()), resolution, closedLoop);
    // No car's samples are held yet, so holdSplineOf will not store the three zero points as some
    // car's line.
    spline_car_ = kDetachedPath;
    for (auto& other : other_splines_) other.reset();
}

void drawline::holdSplineOf(int car) {
    // Every line shares the one spline; each car's own samples wait aside in between, so
    // a refresh only evaluates what its route changed since that car's last one.
    if (car == spline_car_) return;
    auto slot = [this](int k) -> std::optional<CatmullRom>& {
        return other_splines_[static_cast<size_t>(k)];
    };
    // The slot of the held car is always filled, because it was emplaced before that car's samples
    // were swapped in. Going from car 0 to car 2 puts car 0's samples back into slot 0, then swaps
    // slot 2 in; what lies in the held car's slot meanwhile is only a leftover.
    if (spline_car_ != kDetachedPath) std::swap(*spline, *slot(spline_car_));
    // A car's first turn starts from a copy of whatever spline holds; the Update that follows in
    // refreshLine gives it its own control points.
    if (!slot(car)) slot(car).emplace(*spline);
    std::swap(*spline, *slot(car));
    spline_car_ = car;
}

int drawline::pickedIndex() const {
    return indexFromTag(cartag).value_or(-1);
}

// Differs from pickedIndex once Car_Finded is dropped: this gives -1, while cartag still names the
// last car picked.
int drawline::foundIndex() const {
    return Car_Finded ? indexFromTag(Car_Finded->tag()).value_or(-1) : -1;
}

// Reads touch 0, so a finger must be down; fixedUpdate, CheckMoveOverFinish and ClearFingerPos
// test touchCount first. On a miss `point` keeps its old value, and callers that ignore the result
// go on with the last worldPosition.
bool drawline::castTouch(int layer_mask, Vec3& point) {
    GameController* gc = GameController::Instants;
    Vec2 touch = engine().input().getTouch(0).position;
    screenPosition = {touch.x, touch.y, 0};
    platform::RaycastHit hit;
    if (!gc || !touchRaycast(engine(), gc->MainCam, touch, kRayLength, layer_mask, hit))
        return false;
    point = hit.point;
    return true;
}

void drawline::showFinger(bool show) {
    if (cubetest) cubetest->setActive(show);
}

GameObject* drawline::findLine(const std::string& tag) const {
    GameController* gc = GameController::Instants;
    if (!gc || !gc->Line_Move) return nullptr;
    for (Transform* child : gc->Line_Move->transform().children())
        if (child->gameObject().compareTag(tag)) return &child->gameObject();
    return nullptr;
}

// Null empties both references, so a failed `currentLine` test after takeLine(findLine(...)) means
// that the car has no line object yet.
void drawline::takeLine(GameObject* line) {
    currentLine = line ? line->weak() : WeakRef<GameObject>{};
    auto* renderer = line ? line->getComponent<platform::LineRenderer>() : nullptr;
    lineRenderer = renderer ? renderer->weakAs(renderer) : WeakRef<platform::LineRenderer>{};
}

// Goes by Car_Finded and not by fingerPositions, so the stored route is still found after
// handleEnd has switched to the detached path.
void drawline::erasePickedPath() {
    int n = foundIndex();
    if (n >= 0 && n < static_cast<int>(multi_fingerPositions.size()))
        multi_fingerPositions[static_cast<size_t>(n)].clear();
    if (lineRenderer) lineRenderer->setPositionCount(0);
}

void drawline::fixedUpdate() {
    if (!boardReady()) return;
    const platform::Input& input = engine().input();
    if (input.touchCount() == 0) {
        handleLift();
        return;
    }
    // A touch that began on the screens' buttons or panels is theirs.
    if (input.isClaimed(input.getTouch(0).finger_id)) return;
    // Runs on each step until a car is picked, so a finger set down beside a car can still pick it
    // by sliding onto it. It comes before the phase tests so that a touch that has just begun is
    // handled in the same step as its pick.
    if (!is_find_car) getCarWithTouch();
    if (input.getTouch(0).phase == platform::TouchPhase::Began && is_find_car) {
        showFinger(true);
        is_draw_to_end = false;
        int n = foundIndex();
        if (n >= 0 && n < static_cast<int>(multi_fingerPositions.size())) fingerPositions = n;
    }
    if (input.getTouch(0).phase == platform::TouchPhase::Moved && is_find_car) handleMove();
    if (input.getTouch(0).phase == platform::TouchPhase::Ended && is_find_car) handleEnd();
}

// Settles a drag once no touch is left. A route that reached its finish normally ends here and not
// in handleEnd, because CheckMoveOverFinish has already cleared is_find_car.
void drawline::handleLift() {
    is_find_car = false;
    if (!is_have_drawing) return;
    // The shortest route accepted has three points: the start marker, one finger point and the
    // finish. Its stored path is left in place, since moveToLine reads it from there.
    if (workingPath().size() > 2 && is_draw_to_end) {
        is_have_drawing = false;
        showFinger(false);
        GameController::Instants->showGround(false);
        GameController::Instants->CheckingStartGame();
        return;
    }
    is_have_drawing = false;
    erasePickedPath();
    rejectRoute();
}

void drawline::handleMove() {
    showFinger(true);
    if (workingPath().empty()) {
        // The first point of a fresh path sits on the car's start marker.
        Vec3 p = restart_Finded ? restart_Finded->transform().localPosition() : Vec3{};
        workingPath().push_back(board(p));
        if (lineRenderer) {
            int last = lineRenderer->positionCount();
            lineRenderer->setPositionCount(last + 1);
            lineRenderer->setPosition(last, {p.x, lineHeight(pickedIndex()), p.z});
        }
        // Only the marker's point is added on this step; the finger's own place is looked at on
        // the next one, when there is a last point to measure from.
        return;
    }
    Vec3 touched;
    bool hit = castTouch(layersToHit, touched);
    is_draw_to_end = false;
    if (!hit) return;
    // With the last point at (1.00, 2.00), a finger at (1.15, 2.00) is too near for the usual 0.2
    // and is ignored. When an older route is taken up again the finger must first get more than
    // 1.0 away from its end; the first accepted point then brings back the short spacing.
    float spacing = continousDraw ? kContinuationSpacing : kPointSpacing;
    if (!(boardDistance(board(touched), workingPath().back()) > spacing)) return;
    Vec3 blocked;
    // A second cast from the same screen point: whatever it hits on the notDraw layers keeps the
    // point out of the route, though the drag goes on.
    if (castTouch(notDraw, blocked)) {
        platform::log::info("va roi va roi");
        return;
    }
    continousDraw = false;
    is_have_drawing = true;
    worldPosition = touched;
    // AddFingerPos reads the point back from cubetest, so the marker has to be moved before
    // UpdateLine is called.
    if (cubetest) cubetest->transform().setPosition(worldPosition);
    UpdateLine();
}

void drawline::handleEnd() {
    platform::log::info("Ended === ");
    // Kept before the flag is cleared, as the end of this method still has to tell a drag from a
    // tap.
    const bool drew = is_have_drawing;
    showFinger(false);
    GameController::Instants->showGround(false);
    is_find_car = false;
    is_have_drawing = false;
    detached_path_.clear();
    if (spline)
        for (const CatmullRomPoint& sample : spline->splinePoints)
            detached_path_.push_back(board(sample.position));
    // From here workingPath() is the copy of the spline's samples, so the size test below counts
    // samples and not finger points.
    fingerPositions = kDetachedPath;
    if (workingPath().size() > 2 && is_draw_to_end) {
        showFinger(false);
        GameController::Instants->CheckingStartGame();
        return;
    }
    platform::log::info("fingerPositions === " + std::to_string(workingPath().size()));
    erasePickedPath();
    // A tap on a car draws nothing, so there is nothing to refuse.
    if (drew) rejectRoute();
}

void drawline::rejectRoute() {
    if (pre_reject)
        if (auto* effect =
                scene()
                    .instantiate(pre_reject, {worldPosition.x, kSparkleHeight, worldPosition.z},
                                 Quat::identity())
                    .getComponent<platform::ParticleEffect>())
            effect->play();
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundReject();
}

GameObject* drawline::getCarWithTouch() {
    GameController& gc = *GameController::Instants;
    gc.showGround(true);
    size_t active = 0;
    for (size_t i = 0; i < gc.arr_pos_car.size(); ++i) {
        if (!gc.arr_pos_car[i]->activeSelf()) continue;
        // save_mapcar has entries for active cars only, while the markers are indexed by slot.
        // With slots 0 and 2 active, entries 0 and 1 place markers 0 and 2.
        if (active < gc.save_mapcar.size() && i < gc.arr_pos_restart.size())
            if (auto at = gc.calculatePositionRule(gc.save_mapcar[active]))
                gc.arr_pos_restart[i]->transform().setPosition(
                    {at->x, kRestartMarkerHeight, at->z});
        ++active;
    }
    const size_t slots = std::min(gc.arr_pos_car.size(), multi_fingerPositions.size());
    for (size_t i = 0; i < slots; ++i) {
        GameObject* car = gc.arr_pos_car[i];
        if (!car->activeSelf()) continue;
        auto* drive = car->getComponent<moveToLine>();
        // A car that is driving, has reached its finish or has left its line cannot be picked, and
        // the search goes on to the next slot.
        if (drive && (drive->is_collider_finish || drive->is_out_line || drive->is_start_moving))
            continue;
        Vec3 p = car->transform().position();
        castTouch(layersToHit, worldPosition);
        // A car at (2, 1) is picked from x 1.7 to 2.3 and z 0.5 to 1.5, edges included.
        bool inside =
            worldPosition.x >= p.x - kPickHalfWidth && worldPosition.x <= p.x + kPickHalfWidth &&
            worldPosition.z >= p.z - kPickHalfDepth && worldPosition.z <= p.z + kPickHalfDepth;
        if (!inside) {
            is_find_car = false;
            continue;
        }
        if (Car_Finded && Car_Finded != car) gc.ResetPositionCarNotMe(car->tag());
        // Touching a car that has had a collision picks nothing: the break leads to the end of the
        // method, which clears is_find_car and returns null.
        if (drive && drive->is_have_collider) {
            gc.ResetPositionWhenClickCarFail();
            Car_Finded = nullptr;
            break;
        }
        is_find_car = true;
        Car_Finded = car;
        restart_Finded = i < gc.arr_pos_restart.size() ? gc.arr_pos_restart[i] : nullptr;
        cartag = car->tag();
        gc.showGround(true);
        gc.clearAllHand();
        // CreateLine clears the working path, tags the line with cartag and takes its material
        // from Car_Finded's index, so all three must be set before it is called.
        fingerPositions = static_cast<int>(i);
        takeLine(nullptr);
        takeLine(findLine(cartag));
        if (!currentLine) CreateLine();
        continousDraw = true;
        // A car less than 1.0 from its starting place begins a new route; one farther away
        // continues its stored path. The clearing also drops the point that CreateLine may just
        // have added, and handleMove puts it back on the first move.
        if (i < gc.list_pos_car.size() &&
            boardDistance(board(p), board(gc.list_pos_car[i])) < kFreshStartDistance) {
            continousDraw = false;
            workingPath().clear();
            if (GameObject* line = findLine(cartag))
                if (auto* renderer = line->getComponent<platform::LineRenderer>())
                    renderer->setPositionCount(0);
        }
        platform::log::info("Find car " + std::to_string(i));
        return car;
    }
    is_find_car = false;
    return nullptr;
}

void drawline::CreateLine() {
    GameController& gc = *GameController::Instants;
    gc.showGround(true);
    castTouch(layersToHit, worldPosition);
    if (cubetest) cubetest->transform().setPosition(worldPosition);
    if (!pre_line) return;
    GameObject& line = scene().instantiate(pre_line, Vec3::zero(), Quat::identity());
    if (gc.Line_Move) line.transform().setParent(&gc.Line_Move->transform(), false);
    // findLine looks lines up by this tag, so without it a new line would be created at each pick
    // and update would never refresh it.
    line.setTag(cartag);
    takeLine(&line);
    int n = foundIndex();
    if (lineRenderer && n >= 0 && n < static_cast<int>(list_material_line.size()))
        lineRenderer->material = list_material_line[static_cast<size_t>(n)];
    workingPath().clear();
    Vec3 marker = restart_Finded ? restart_Finded->transform().localPosition() : Vec3{};
    Vec2 p0 = board(marker);
    platform::log::info("CreateLine =" + pointText(p0));
    workingPath().push_back(p0);
    if (lineRenderer) {
        lineRenderer->setPositionCount(1);
        lineRenderer->setPosition(0, {p0.x, lineHeight(pickedIndex()), p0.y});
    }
    addEffectDraw({p0.x, kSparkleHeight, p0.y});
}

void drawline::UpdateLine() {
    GameController::Instants->showGround(true);
    AddFingerPos();
    Vec2 last = workingPath().back();
    addEffectDraw({last.x, kSparkleHeight, last.y});
}

void drawline::AddFingerPos() {
    Vec3 p = cubetest ? cubetest->transform().localPosition() : worldPosition;
    workingPath().push_back(board(p));
}

void drawline::addEffectDraw(Vec3 pos) {
    if (!partical_draw) return;
    GameObject& sparkle = scene().instantiate(partical_draw, pos, Quat::identity());
    if (auto* effect = sparkle.getComponent<platform::ParticleEffect>()) effect->play();
    int n = pickedIndex();
    if (auto* renderer = sparkle.getComponent<platform::ParticleRenderer>();
        renderer && n >= 0 && n < static_cast<int>(txt_draw.size()))
        renderer->setMainTexture(txt_draw[static_cast<size_t>(n)]);
}

// refreshLine calls this once for each line it rebuilds, so clearing is_find_car on success also
// keeps the finish from being added twice in one frame.
void drawline::CheckMoveOverFinish() {
    if (!is_find_car || engine().input().touchCount() == 0) return;
    castTouch(layersToHit, worldPosition);
    GameController& gc = *GameController::Instants;
    int n = pickedIndex();
    if (n < 0 || n >= static_cast<int>(gc.arr_pos_finish.size())) return;
    GameObject* finish = gc.arr_pos_finish[static_cast<size_t>(n)];
    if (!finish) return;
    Vec3 f = finish->transform().position();
    // A finish at (3, 4) is reached from x 2.7 to 3.3 and z 3.7 to 4.3. The route then gets the
    // finish's own position, not the finger's.
    if (worldPosition.x >= f.x - kFinishHalfSize && worldPosition.x <= f.x + kFinishHalfSize &&
        worldPosition.z >= f.z - kFinishHalfSize && worldPosition.z <= f.z + kFinishHalfSize) {
        workingPath().push_back(board(f));
        is_draw_to_end = true;
        platform::log::info("is_draw_to_end == True");
        is_find_car = false;
    }
}

void drawline::update() {
    const Control_UI* ui = Control_UI::Instance;
    if ((ui && ui->is_Open_tab) || !is_have_drawing) return;
    for (size_t n = 0; n < multi_fingerPositions.size(); ++n) {
        GameObject* line = findLine(carTag(static_cast<int>(n)));
        if (!line) continue;
        bool stop = false;
        refreshLine(static_cast<int>(n), *line, stop);
        if (stop) return;
    }
}

void drawline::refreshLine(int car, GameObject& line, bool& stop) {
    auto* renderer = line.getComponent<platform::LineRenderer>();
    const std::vector<Vec2>& path = multi_fingerPositions[static_cast<size_t>(car)];
    if (path.size() < 3) {
        if (renderer) renderer->setPositionCount(0);
        return;
    }
    auto lifted = [](Vec2 p) { return Vec3{p.x, 0, p.y}; };
    if (!spline) {
        std::vector<Vec3> points;
        for (Vec2 p : path) points.push_back(lifted(p));
        spline.emplace(std::move(points), resolution, closedLoop);
        return;
    }
    GameController* gc = GameController::Instants;
    std::vector<Vec2> shown;
    shown.reserve(path.size());
    // The line always leaves from where the marker stands now.
    GameObject* marker = gc && static_cast<size_t>(car) < gc->arr_pos_restart.size()
                             ? gc->arr_pos_restart[static_cast<size_t>(car)]
                             : nullptr;
    shown.push_back(marker ? board(marker->transform().position()) : path.front());
    for (size_t i = 1; i < path.size(); ++i) {
        Vec2 d = path[i] - shown.back();
        // Compares with the last point kept, not the last one stored. The limit is a squared
        // distance, so it stands for 0.00001 on the board.
        if (d.x * d.x + d.y * d.y < kDuplicateSqrDistance) continue;
        shown.push_back(path[i]);
    }
    // The count is tested again because duplicates are gone: three stored points of which two
    // coincide leave two. Setting stop also ends update's pass, so the cars after this one wait
    // for another frame.
    if (shown.size() < 3) {
        stop = true;
        return;
    }
    std::vector<Vec3> controls;
    controls.reserve(shown.size());
    for (Vec2 p : shown) controls.push_back(lifted(p));
    // Must come before Update, which would otherwise overwrite the samples of the car refreshed
    // before.
    holdSplineOf(car);
    spline->Update(std::move(controls));
    if (renderer) {
        // Car 0's line lies at 0.05 and car 3's at 0.20.
        float height = lineHeight(car);
        std::vector<Vec3> points;
        points.reserve(spline->splinePoints.size());
        for (const CatmullRomPoint& sample : spline->splinePoints)
            points.push_back({sample.position.x, height, sample.position.z});
        renderer->setPositions(std::move(points));
    }
    // An overlong line ends the drag. CheckMoveOverFinish then returns at once, so unless a car is
    // picked again the release refuses the route.
    if (spline->splinePoints.size() > kSampleLimit) is_find_car = false;
    CheckMoveOverFinish();
}

// Picks the car by its index, with no test of where the finger is. With is_have_drawing cleared,
// lifting the finger before a new point is added refuses nothing.
void drawline::ClearFingerPos(int id) {
    GameController* gc = GameController::Instants;
    if (!gc || engine().input().touchCount() == 0 || id < 0 ||
        id >= static_cast<int>(multi_fingerPositions.size()) ||
        id >= static_cast<int>(gc->arr_pos_car.size()))
        return;
    size_t k = static_cast<size_t>(id);
    gc->showGround(true);
    castTouch(layersToHit, worldPosition);
    if (cubetest) cubetest->transform().setPosition(worldPosition);
    fingerPositions = id;
    workingPath().clear();
    is_find_car = true;
    Car_Finded = gc->arr_pos_car[k];
    restart_Finded = k < gc->arr_pos_restart.size() ? gc->arr_pos_restart[k] : nullptr;
    cartag = Car_Finded->tag();
    takeLine(nullptr);
    continousDraw = false;
    is_have_drawing = false;
    takeLine(findLine(cartag));
    if (!currentLine) CreateLine();
}

// fingerPositions is not range-checked here, so whoever sets it must keep it at kDetachedPath or a
// valid index. The reference belongs to the value at the time of the call; fetch it again after a
// change.
std::vector<Vec2>& drawline::workingPath() {
    return fingerPositions == kDetachedPath
               ? detached_path_
               : multi_fingerPositions[static_cast<size_t>(fingerPositions)];
}

void drawline::resetListFingerPos() {
    // Whoever still works on an old path keeps it; the stored paths start afresh.
    if (fingerPositions != kDetachedPath) {
        // Has to precede the switch, since workingPath() chooses the list by fingerPositions.
        detached_path_ = std::move(workingPath());
        fingerPositions = kDetachedPath;
    }
    for (auto& path : multi_fingerPositions) path = {};
}

}  // namespace game
