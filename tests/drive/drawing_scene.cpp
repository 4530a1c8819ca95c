/*
 * Assembles the whole game over an in-memory store, starts game mode 0 and turns board points into
 * scripted finger states. Gestures are queued on finger_ and then consumed by play(), which runs
 * the engine until the queue is empty. last_spot_ carries the finger's screen position from one
 * gesture call to the next, so a lift ends where the previous touch stopped. SetUp() has to
 * succeed first, because the accessors dereference the engine, controller and drawline without
 * checking them.
 */
#include "drive/drawing_scene.h"

#include <algorithm>
#include <cmath>

#include "core/car_tags.h"
#include "core/common.h"
#include "drive/drawline.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "level/level_files.h"
#include "level/test_game.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"
#include "screens/control_ui.h"

namespace game::testkit {

using platform::TouchPhase;
using platform::TouchState;

void DrawingScene::SetUp() {
    common::resetForLaunch();
    std::string error;
    store_ = platform::KeyValueStore::open(":memory:", &error);
    ASSERT_NE(store_, nullptr) << error;
    auto texts = readLevelFiles(fixtureLevels("drawing"), &error);
    ASSERT_TRUE(texts) << error;
    assembly_ = std::make_unique<scene::GameAssembly>();
    assembly_->build(*texts, {.store = store_.get(),
                              .analytics = &analytics_,
                              .makeInput =
                                  [this](platform::Engine& engine) {
                                      auto finger =
                                          std::make_unique<platform::ScriptTouchSource>(engine);
                                      // The source itself is handed on to the caller, so finger_
                                      // only borrows it and is valid as long as the assembly keeps
                                      // it.
                                      finger_ = finger.get();
                                      return finger;
                                  },
                              .prepareScene =
                                  [](scene::GameScene& game) {
                                      if (game.level) game.level->real_maxlevel = 1;
                                  }});
    engine_ = &assembly_->engine();
    game_ = assembly_->scene();
    ASSERT_NE(game_.controller, nullptr);
    // Counted before the mode starts, so an event logged inside StartGameMode itself also
    // satisfies the wait below.
    size_t before = analytics_.events().size();
    game_.controller->StartGameMode(0);
    ASSERT_TRUE(engine_->runUntil([&] { return analytics_.events().size() > before; }, 10));
    ASSERT_TRUE(game_.ui->is_load_complete);
    engine_->runFrames(2);
}

drawline& DrawingScene::lines() const {
    return *drawline::Instants;
}

// Lines are found by tag, not by child order; if two children carried the same tag, the first
// would be returned.
platform::LineRenderer* DrawingScene::line(int k) const {
    for (Transform* child : game_.controller->Line_Move->transform().children())
        if (child->gameObject().compareTag(carTag(k)))
            return child->gameObject().getComponent<platform::LineRenderer>();
    return nullptr;
}

// The reference is to the live path, so its contents change as later gestures draw or erase.
const std::vector<Vec2>& DrawingScene::path(int k) const {
    return lines().multi_fingerPositions[static_cast<size_t>(k)];
}

GameObject& DrawingScene::car(int k) const {
    return *game_.controller->arr_pos_car[static_cast<size_t>(k)];
}

BoardPoint DrawingScene::carAt(int k) const {
    Vec3 p = car(k).transform().position();
    return {p.x, p.z};
}

BoardPoint DrawingScene::finishAt(int k) const {
    Vec3 p = game_.controller->arr_pos_finish[static_cast<size_t>(k)]->transform().position();
    return {p.x, p.z};
}

// The point is taken at height 0, and the depth that the projection returns is dropped.
Vec2 DrawingScene::screenOf(BoardPoint p) const {
    auto* camera = game_.controller->MainCam->getComponent<platform::Camera>();
    Vec3 s = camera->worldToScreenPoint({p.x, 0, p.z}, engine_->screenSize());
    return {s.x, s.y};
}

// The polyline must hold at least one point. A single point queues only the Began state, which
// makes a tap once lift() follows.
void DrawingScene::press(const std::vector<BoardPoint>& polyline, float step) {
    last_spot_ = screenOf(polyline.front());
    finger_->push({true, last_spot_, TouchPhase::Began});
    for (size_t i = 1; i < polyline.size(); ++i) {
        BoardPoint a = polyline[i - 1], b = polyline[i];
        float length = std::hypot(b.x - a.x, b.z - a.z);
        // The small slack stops float rounding from adding a step: a quotient of 30.00001 gives 30
        // parts, not 31. The minimum of one part keeps a Moved state for a segment of zero length.
        int parts = std::max(1, static_cast<int>(std::ceil(length / step - 1e-4f)));
        for (int j = 1; j <= parts; ++j) {
            float t = static_cast<float>(j) / static_cast<float>(parts);
            last_spot_ = screenOf({a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t});
            finger_->push({true, last_spot_, TouchPhase::Moved});
        }
    }
    play();
}

void DrawingScene::lift() {
    finger_->push({true, last_spot_, TouchPhase::Ended});
    finger_->push({false, {}, TouchPhase::Ended});
    finger_->push({false, {}, TouchPhase::Ended});
    play();
}

void DrawingScene::touchSteps(const std::vector<BoardPoint>& spots, TouchPhase phase) {
    for (BoardPoint p : spots) {
        // Remembered so that a following lift() ends on the last of these spots.
        last_spot_ = screenOf(p);
        finger_->push({true, last_spot_, phase});
    }
    play();
}

void DrawingScene::drag(const std::vector<BoardPoint>& polyline, float step) {
    press(polyline, step);
    lift();
}

void DrawingScene::play() {
    ASSERT_TRUE(engine_->runUntil([&] { return finger_->pending() == 0; }, 100000));
}

}  // namespace game::testkit
