// The cost of a driving frame: the game's update and physics with every car on the road,
// the same bodies in a bare Bullet world, and refreshing a long route line.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "drive/drawline.h"
#include "drive/move_to_line.h"
#include "level/game_controller.h"
#include "level/level_files.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/math/vec.h"
#include "platform/physics/physics_world.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/storage/key_value_store.h"
#include "scene/game_scene.h"

namespace {

// A long zig-zag up and down one lane, so the cars keep driving for the whole run.
std::vector<platform::Vec2> lane(float x, int points) {
    std::vector<platform::Vec2> path;
    for (int i = 0; i < points; ++i) {
        int leg = i % 80;
        float z = -4.1f + 0.1f * static_cast<float>(leg < 40 ? leg : 80 - leg);
        path.push_back({x + ((i % 2) ? 0.05f : -0.05f), z});
    }
    return path;
}

struct DrivingGame {
    std::unique_ptr<platform::KeyValueStore> store =
        platform::KeyValueStore::open(":memory:", nullptr);
    platform::Engine engine{1};
    std::unique_ptr<platform::PhysicsWorld> physics;
    game::GameController* gc = nullptr;

    DrivingGame() {
        platform::log::setEcho(false);
        std::string error;
        auto texts = game::readLevelFiles(TOYTRAILS_BENCH_LEVELS, &error);
        engine.setStore(store.get());
        physics = std::make_unique<platform::PhysicsWorld>(engine);
        gc = game::scene::buildGameScene(engine, *texts).controller;
        engine.runFrame(platform::Engine::kHeadlessFrameTime);
        gc->StartGameMode(0);
        engine.runFrames(3);
        const float lanes[] = {-1.62f, -0.18f, 1.62f};
        for (int k = 0; k < 3; ++k)
            game::drawline::Instants->multi_fingerPositions[static_cast<size_t>(k)] =
                lane(lanes[k], 4000);
        gc->CheckingStartGame();
    }
    ~DrivingGame() { physics.reset(); }
};

// One 0.02 s frame: exactly one physics step, as on a 50 Hz device.
void BM_DrivingFrame(benchmark::State& state) {
    DrivingGame game;
    for (auto _ : state) game.engine.runFrame(0.02);
    // Still on the road at the end: none crashed or finished early.
    int driving = 0;
    for (auto* car : game.gc->arr_pos_car)
        if (auto* drive = car->getComponent<game::moveToLine>())
            driving += drive->is_start_moving && !drive->is_have_collider;
    state.counters["cars_driving"] = driving;
}
BENCHMARK(BM_DrivingFrame)->Iterations(3000)->Repetitions(5)->ReportAggregatesOnly(true);

// The same bodies alone: three kinematic car boxes moving along their lanes, the ground, the
// restart markers and finish zones, stepped by Bullet with nothing else around.
void BM_BareBulletStep(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity({0, -9.81f, 0});
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    auto add = [&](btVector3 half, btVector3 at, bool kinematic) {
        shapes.push_back(std::make_unique<btBoxShape>(half));
        motions.push_back(
            std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
        btRigidBody::btRigidBodyConstructionInfo info(0, motions.back().get(), shapes.back().get());
        bodies.push_back(std::make_unique<btRigidBody>(info));
        if (kinematic) {
            bodies.back()->setCollisionFlags(bodies.back()->getCollisionFlags() |
                                             btCollisionObject::CF_KINEMATIC_OBJECT);
            bodies.back()->setActivationState(DISABLE_DEACTIVATION);
        }
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    };
    add({10, 0.01f, 10}, {0, 0, 0}, true);
    std::vector<btRigidBody*> cars;
    const float lanes[] = {-1.62f, -0.18f, 1.62f};
    for (float x : lanes) {
        cars.push_back(add({0.18f, 0.15f, 0.28f}, {x, 0.25f, -4.1f}, true));
        add({0.25f, 0.025f, 0.25f}, {x, 0.01f, -4.1f}, true);
        add({0.3f, 0.05f, 0.3f}, {x, 0.02f, 4.1f}, true);
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        float z = -4.1f + 0.05f * static_cast<float>(frame % 160);
        for (size_t i = 0; i < cars.size(); ++i)
            cars[i]->getMotionState()->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), {lanes[i], 0.25f, z}));
        world.stepSimulation(0.02f, 1, 0.02f);
    }
    for (auto& body : bodies) world.removeRigidBody(body.get());
}
BENCHMARK(BM_BareBulletStep)->Iterations(3000)->Repetitions(5)->ReportAggregatesOnly(true);

// The per-frame refresh of a route line whose spline has 3000 samples, the most a drag may
// reach before it stops.
void BM_LineRefresh3000Samples(benchmark::State& state) {
    DrivingGame game;
    auto& lines = *game::drawline::Instants;
    platform::GameObject& line = game.engine.scene().instantiate(lines.pre_line);
    line.transform().setParent(&game.gc->Line_Move->transform(), false);
    line.setTag("car_0");
    // 376 control points at resolution 8 give 375 segments of 8 samples.
    std::vector<platform::Vec2> path;
    for (int i = 0; i < 376; ++i)
        path.push_back({-1.8f + 0.0096f * static_cast<float>(i), (i % 2) ? -4.0f : 4.0f});
    for (auto& p : lines.multi_fingerPositions) p.clear();
    lines.multi_fingerPositions[0] = path;
    lines.is_have_drawing = true;
    lines.update();  // makes the shared spline
    for (auto _ : state) lines.update();
    auto* renderer = line.getComponent<platform::LineRenderer>();
    state.counters["samples"] = renderer ? renderer->positionCount() : 0;
}
BENCHMARK(BM_LineRefresh3000Samples)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
