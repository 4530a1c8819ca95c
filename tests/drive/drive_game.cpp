/*
 * Launches the driving levels and gives tests direct control over routes, obstacles and time.
 * Routes are written into drawline's stored paths without a finger, then the controller is asked
 * to check whether the drive can start. The usual order is startLevel(), setRoute(),
 * startDriving() and then framesUntil(), because routes are measured from where the car stands at
 * that moment.
 */
#include "drive/drive_game.h"

#include "drive/drawline.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "level/level_files.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"

namespace game::testkit {

void DriveGame::launchDriving() {
    std::string error;
    auto texts = readLevelFiles(fixtureLevels("driving"), &error);
    ASSERT_TRUE(texts) << error;
    assemble(*texts, {.prepareScene = [](scene::GameScene& game) {
        if (game.level) game.level->real_maxlevel = 2;
    }});
    ASSERT_NE(game_.controller, nullptr);
}

void DriveGame::startLevel(int mode) {
    launchDriving();
    // The board plane, which the cars' ground probes look for, is laid 0.5 s after start.
    engine_->runFrames(36);
    ASSERT_TRUE(startMode(mode));
}

moveToLine& DriveGame::drive(int car) const {
    return *game_.controller->arr_pos_car.at(static_cast<size_t>(car))->getComponent<moveToLine>();
}

Vec2 DriveGame::carAt(int car) const {
    Vec3 p = game_.controller->arr_pos_car.at(static_cast<size_t>(car))->transform().position();
    return {p.x, p.z};
}

// Replaces the old route. Offsets are all measured from the car, not from the point before, so {0,
// 1} and {0, 2} lie one unit apart. The car's own position comes first, so two offsets store three
// points.
void DriveGame::setRoute(int car, const std::vector<Vec2>& offsets) {
    Vec2 from = carAt(car);
    auto& route = drawline::Instants->multi_fingerPositions.at(static_cast<size_t>(car));
    route = {from};
    for (Vec2 d : offsets) route.push_back(from + d);
}

void DriveGame::startDriving() {
    game_.controller->CheckingStartGame();
}

GameObject& DriveGame::obstacle(const std::string& tag, Vec2 at, Vec3 size) {
    GameObject& o = engine_->scene().createObject(tag);
    o.setTag(tag);
    // The y of a board point is the world's z.
    o.transform().setPosition({at.x, 0.2f, at.y});
    o.addComponent<platform::BoxCollider>().size = size;
    return o;
}

int DriveGame::eventCount(const std::string& name) const {
    int n = 0;
    for (const auto& e : analytics_.events()) n += e.name == name;
    return n;
}

// The condition is tested after each frame, so the smallest result is 1 even if it already held
// before the call.
int DriveGame::framesUntil(const std::function<bool()>& done, int max_frames) {
    for (int frame = 1; frame <= max_frames; ++frame) {
        engine_->runFrame(platform::Engine::kHeadlessFrameTime);
        if (done()) return frame;
    }
    return -1;
}

const std::string& figureAnimation(const moveToLine& drive) {
    return drive.Persion_Spine->getComponent<platform::SkeletonAnimation>()->animation();
}

}  // namespace game::testkit
