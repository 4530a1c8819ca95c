// A frame of the busiest shipped level: every car driving its stored solution and every
// obstacle moving, against a bare Bullet world holding the same bodies on the same paths;
// and drawing such a frame offscreen.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "core/hint_paths.h"
#include "core/store_keys.h"
#include "core/text.h"
#include "drive/drawline.h"
#include "drive/move_to_line.h"
#include "game_picture.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "level/level_files.h"
#include "level/level_records.h"
#include "platform/cloud/analytics.h"
#include "platform/json/record_reader.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/ui_system.h"
#include "scene/game_scene.h"
#include "scene/layers.h"

namespace {

struct Busiest {
    int mode = 0;
    int index = 0;
    std::string hint;
    int moving = 0;  // patrols, side vehicles, trains, bosses and thieves
    int placed = 0;
};

int movingObstacles(const game::dataMap& r) {
    int moving = 0;
    for (const auto& code : game::split(r.enemy, ','))
        moving +=
            code == "1" || code == "5" || code == "6" || code == "7" || code == "8" || code == "9";
    return moving;
}

// Everything a level places under the obstacle parent.
int placedObjects(const game::dataMap& r, int items) {
    auto count = [](const std::string& text, char separator) {
        return text.empty() ? 0 : static_cast<int>(game::split(text, separator).size());
    };
    int doors = 0;
    for (const auto& list : game::split(r.mapdoor, ';')) doors += count(list, '/');
    return count(r.enemy, ',') + count(r.itemearn, '_') + count(r.mapswitch, '/') + doors + items;
}

Busiest findBusiest(const game::LevelTexts& texts) {
    Busiest best;
    auto consider = [&](const game::dataMap& r, int mode, int index, int items) {
        // The most that moves, then the most that is placed.
        int moving = r.enemy.empty() ? 0 : movingObstacles(r);
        int placed = placedObjects(r, items);
        if (moving > best.moving || (moving == best.moving && placed > best.placed))
            best = {mode, index, r.hint, moving, placed};
    };
    game::dataJson normal;
    game::dataJson_Mode second;
    if (auto reader = platform::JsonReader::parse(texts.normal, nullptr))
        reader->read(normal, "normal.json");
    if (auto reader = platform::JsonReader::parse(texts.second, nullptr))
        reader->read(second, "second.json");
    for (size_t i = 0; i < normal.dataMap.size(); ++i)
        consider(normal.dataMap[i], 0, static_cast<int>(i), 0);
    for (size_t i = 0; i < second.dataMap.size(); ++i) {
        int items = 0;
        for (const auto& cells : game::split(second.dataMap[i].mapitem_need, '/'))
            if (!cells.empty()) items += static_cast<int>(game::split(cells, ',').size());
        consider(second.dataMap[i], 1, static_cast<int>(i), items);
    }
    return best;
}

struct BusyGame {
    game::LevelTexts texts;
    Busiest level;
    std::unique_ptr<platform::KeyValueStore> store =
        platform::KeyValueStore::open(":memory:", nullptr);
    platform::MemoryAnalytics analytics;
    platform::Engine engine{1};
    std::unique_ptr<platform::PhysicsWorld> physics;
    game::GameController* gc = nullptr;
    game::Control_level* control = nullptr;
    // The notices of the new modes stay over the board, as when the level first opens.
    bool notices_up = false;

    explicit BusyGame(bool keep_notices = false) : notices_up(keep_notices) {
        platform::log::setEcho(false);
        std::string error;
        texts = *game::readLevelFiles(game::defaultLevelDirectory(), &error);
        level = findBusiest(texts);
        if (level.mode == 0) {
            store->setInt(game::keys::cur_level, level.index);
        } else {
            store->setInt(game::keys::cur_level, 14);
            store->setInt(game::keys::cur_level_new_mode, level.index);
        }
        engine.setStore(store.get());
        engine.setAnalytics(&analytics);
        physics = std::make_unique<platform::PhysicsWorld>(engine);
        game::scene::GameScene built = game::scene::buildGameScene(engine, texts);
        gc = built.controller;
        control = built.level;
        engine.runFrame(platform::Engine::kHeadlessFrameTime);
        gc->StartGameMode(level.mode);
        startDrive();
    }
    ~BusyGame() { physics.reset(); }

    // Waits for the board, lays every car's stored solution down and starts the drive.
    void startDrive() {
        analytics.clear();
        engine.runUntil([&] { return !analytics.events().empty(); }, 600);
        // A player this far has tapped the notices of the new modes away before drawing.
        if (!notices_up)
            for (platform::GameObject* notice : {control->popUpMilk, control->popUpFind})
                if (notice) notice->setActive(false);
        auto paths = game::parseHintPaths(level.hint, "bench");
        auto& lines = *game::drawline::Instants;
        for (size_t k = 0; k < lines.multi_fingerPositions.size(); ++k) {
            lines.multi_fingerPositions[k].clear();
            if (k < paths.size())
                for (auto p : paths[k]) lines.multi_fingerPositions[k].push_back({p.x, p.z});
        }
        gc->CheckingStartGame();
    }
    int carsDriving() const {
        int driving = 0;
        for (auto* car : gc->arr_pos_car)
            if (auto* drive = car->getComponent<game::moveToLine>())
                driving += car->activeSelf() && drive->is_start_moving &&
                           !drive->is_have_collider && !drive->is_collider_finish;
        return driving;
    }
    void restart() {
        gc->actionCreateLevel();
        startDrive();
    }
};

void collectColliders(platform::Transform& t, std::vector<platform::BoxCollider*>& out) {
    if (!t.gameObject().activeSelf()) return;
    for (auto* box : t.gameObject().getComponents<platform::BoxCollider>())
        if (box->enabled()) out.push_back(box);
    for (platform::Transform* child : t.children()) collectColliders(*child, out);
}

// One frame: exactly one physics step, as on a 50 Hz device. When every car is home the
// board is built again (untimed) and the drive starts over.
void BM_BusiestLevelFrame(benchmark::State& state) {
    BusyGame game;
    std::uint64_t allocations = 0;  // in the timed frames only, not in the rebuilds
    for (auto _ : state) {
        if (game.carsDriving() == 0) {
            state.PauseTiming();
            game.restart();
            state.ResumeTiming();
        }
        const std::uint64_t before = bench::allocations();
        game.engine.runFrame(0.02);
        allocations += bench::allocations() - before;
    }
    state.counters["allocations"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["mode"] = game.level.mode;
    state.counters["record"] = game.level.index;
    state.counters["placed"] = game.level.placed;
    state.counters["moving"] = game.level.moving;
}
BENCHMARK(BM_BusiestLevelFrame)->Iterations(3000)->Repetitions(5)->ReportAggregatesOnly(true);

struct Track {
    btVector3 half;
    bool trigger = false;
    // Drives or is pushed about: a car or a dynamic body.
    bool mover = false;
    // The ground, the drawing surface and the board plane are only ever asked about.
    bool query_only = false;
    std::vector<btTransform> poses;
};

// The pairs the game must test however it is built: whatever moves by itself or is pushed
// against everything solid or reporting on the board (walls, boxes, vehicles, pickups,
// finishes, other cars). Bullet's default filter would drop every pair of two kinematic
// bodies, cars included, and so test nothing at all.
struct GamePairs : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        auto* ta = static_cast<const Track*>(
            static_cast<const btCollisionObject*>(a->m_clientObject)->getUserPointer());
        auto* tb = static_cast<const Track*>(
            static_cast<const btCollisionObject*>(b->m_clientObject)->getUserPointer());
        return ta && tb && (ta->mover || tb->mover) && !ta->query_only && !tb->query_only;
    }
};

// The same bodies alone: one drive of the busiest level is recorded, every collider's box
// and its pose in each frame, and replayed in a bare Bullet world that moves each box along
// its recorded path and steps once a frame, testing the pairs the game needs.
void BM_BusiestLevelBareBullet(benchmark::State& state) {
    std::vector<Track> tracks;
    {
        BusyGame game;
        std::vector<platform::BoxCollider*> boxes;
        for (platform::GameObject* root : game.engine.scene().roots())
            collectColliders(root->transform(), boxes);
        for (auto* box : boxes) {
            platform::Vec3 s = box->gameObject().transform().lossyScale();
            const int layer = box->gameObject().layer();
            const auto* body = box->attachedRigidbody();
            tracks.push_back(
                {btVector3(std::abs(box->size.x * s.x), std::abs(box->size.y * s.y),
                           std::abs(box->size.z * s.z)) *
                     0.5f,
                 box->is_trigger,
                 layer == game::scene::kCarLayer || (body && !body->is_kinematic),
                 layer == game::scene::kGroundLayer || layer == game::scene::kBoardLayer,
                 {}});
        }
        while (game.carsDriving() > 0) {
            for (size_t i = 0; i < boxes.size(); ++i) {
                const platform::Transform& t = boxes[i]->gameObject().transform();
                platform::Vec3 p = t.position();
                platform::Quat q = t.rotation();
                tracks[i].poses.push_back(
                    btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z)));
            }
            game.engine.runFrame(0.02);
        }
    }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    GamePairs pairs;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairs);
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (const Track& track : tracks) {
        shapes.push_back(std::make_unique<btBoxShape>(track.half));
        motions.push_back(std::make_unique<btDefaultMotionState>(
            track.poses.empty() ? btTransform::getIdentity() : track.poses.front()));
        btRigidBody::btRigidBodyConstructionInfo info(0, motions.back().get(), shapes.back().get());
        auto body = std::make_unique<btRigidBody>(info);
        int flags = body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT;
        if (track.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        body->setCollisionFlags(flags);
        body->setActivationState(DISABLE_DEACTIVATION);
        body->setUserPointer(const_cast<Track*>(&track));
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
    }
    size_t length = tracks.empty() ? 0 : tracks.front().poses.size();
    size_t frame = 0;
    for (auto _ : state) {
        if (length > 0) {
            for (size_t i = 0; i < tracks.size(); ++i)
                motions[i]->setWorldTransform(tracks[i].poses[frame]);
            frame = (frame + 1) % length;
        }
        world.stepSimulation(0.02f, 1, 0.02f);
    }
    state.counters["bodies"] = static_cast<double>(tracks.size());
    state.counters["recorded_frames"] = static_cast<double>(length);
    for (auto& body : bodies) world.removeRigidBody(body.get());
}
BENCHMARK(BM_BusiestLevelBareBullet)->Iterations(3000)->Repetitions(5)->ReportAggregatesOnly(true);

// Drawing one frame of the busiest level halfway through its drive, board and screens,
// into the offscreen software picture the shot tool saves.
void renderBusiestFrame(benchmark::State& state, bool notices_up) {
    BusyGame game(notices_up);
    game.engine.runFrames(60);
    platform::OffscreenTarget target(540, 960);
    platform::SceneRenderer renderer(target);
    bench::drawLikeTheGame(renderer);
    renderer.render(game.engine.scene());
    std::uint64_t before = bench::allocations();
    for (auto _ : state) renderer.render(game.engine.scene());
    state.counters["allocations"] = static_cast<double>(bench::allocations() - before) /
                                    static_cast<double>(state.iterations());
    state.counters["cars_driving"] = game.carsDriving();
    bench::countWhatIsDrawn(state, renderer, game.engine.scene());
}

void BM_OffscreenRenderBusiestFrame(benchmark::State& state) {
    renderBusiestFrame(state, false);
}
BENCHMARK(BM_OffscreenRenderBusiestFrame)->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame with the "NEW GAME!" notice still over the board, as the level opens.
void BM_OffscreenRenderBusiestFrameUnderNotice(benchmark::State& state) {
    renderBusiestFrame(state, true);
}
BENCHMARK(BM_OffscreenRenderBusiestFrameUnderNotice)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
