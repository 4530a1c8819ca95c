/*
 * Runs the attempt levels on the engine with a scripted finger. launchAttempt must come first: it
 * assembles the scene and keeps in finger_ a plain pointer to the touch source that the game owns.
 * A test can then queue touches through touch, or let winByDriving set the routes directly,
 * without the finger.
 */
#include "level/attempt_game.h"

#include "level/control_level.h"
#include "level/game_controller.h"
#include "level/level_files.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace game::testkit {

void AttemptGame::launchAttempt(scene::GameServices services) {
    std::string error;
    auto texts = readLevelFiles(fixtureLevels("attempt"), &error);
    ASSERT_TRUE(texts) << error;
    services.makeInput = [this](platform::Engine& engine) {
        auto finger = std::make_unique<platform::ScriptTouchSource>(engine);
        finger_ = finger.get();
        return finger;
    };
    services.prepareScene = [](scene::GameScene& game) {
        if (!game.level) return;
        game.level->real_maxlevel = 2;
        game.level->real_maxlevel_newMode = 2;
    };
    assemble(*texts, services);
    ASSERT_NE(game_.controller, nullptr);
    // The cars' ground probes need the board plane, laid 0.5 s after start.
    engine_->runFrames(36);
}

bool AttemptGame::winByDriving() {
    GameController& gc = *game_.controller;
    // Cars outside the level are inactive and get no route.
    for (size_t k = 0; k < gc.arr_pos_car.size(); ++k)
        if (gc.arr_pos_car[k]->activeSelf()) setRoute(static_cast<int>(k), {{0, 1}, {0, 2}});
    startDriving();
    return framesUntil([&] { return gc.is_endgame; }, 600) > 0;
}

void AttemptGame::touch(BoardPoint at, platform::TouchPhase phase) {
    auto* camera = game_.controller->MainCam->getComponent<platform::Camera>();
    // The finger works in screen coordinates, so the board point is projected at height 0 first.
    // The wait below returns once the touch has left the queue.
    Vec3 s = camera->worldToScreenPoint({at.x, 0, at.z}, engine_->screenSize());
    finger_->push({true, {s.x, s.y}, phase});
    ASSERT_TRUE(engine_->runUntil([&] { return finger_->pending() == 0; }, 10));
}

}  // namespace game::testkit
