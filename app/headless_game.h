#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/cloud/analytics.h"
#include "platform/input/script_touch_source.h"
#include "platform/loop/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/storage/key_value_store.h"
#include "scene/game_scene.h"

namespace app {

// Where a tool run takes its files from.
struct GameOptions {
    std::string data_dir;    // empty: the shipped level files
    std::string store_path;  // ":memory:" or a file
    std::uint64_t seed = 1;
};

// The whole game without a window: store, level files, engine with physics and a scripted
// finger, the scene, and an in-memory analytics sink. `prepareStore` runs on the opened
// store before any component reads it.
class HeadlessGame {
  public:
    // Stops with a message naming the path when a level file or the store cannot be used.
    static std::unique_ptr<HeadlessGame> start(
        const GameOptions& options,
        const std::function<void(platform::KeyValueStore&)>& prepareStore, std::string* error);

    platform::Engine& engine() { return *engine_; }
    game::scene::GameScene& scene() { return scene_; }
    platform::MemoryAnalytics& analytics() { return analytics_; }
    platform::ScriptTouchSource& touches() { return *touches_; }
    // Runs frames until the board of the current level is built.
    bool runUntilBoardBuilt(int max_frames = 600);

  private:
    std::unique_ptr<platform::KeyValueStore> store_;
    platform::MemoryAnalytics analytics_;
    std::unique_ptr<platform::Engine> engine_;
    // Both attach themselves to the engine and go before it.
    std::unique_ptr<platform::PhysicsWorld> physics_;
    std::unique_ptr<platform::ScriptTouchSource> touches_;
    game::scene::GameScene scene_;
};

}  // namespace app
