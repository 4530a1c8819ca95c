#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"
#include "platform/cloud/analytics.h"
#include "platform/loop/engine.h"
#include "platform/loop/systems.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_target.h"
#include "platform/render/scene_renderer.h"
#include "platform/storage/key_value_store.h"
#include "scene/game_scene.h"

namespace app {

// Where a run takes its files from.
struct GameOptions {
    std::string data_dir;    // empty: the shipped level files
    std::string store_path;  // ":memory:" or a file
    platform::StoreOpenOptions store_opening;
    std::uint64_t seed = 1;
    bool sound = false;       // through the sound device; otherwise nothing is heard
    bool log_events = false;  // every analytics event also as a log line
};

// The whole game, however it is shown: store, level files, engine with physics, an input
// source, the scene and an in-memory analytics sink; and, once asked for, the renderer.
// The headless tools and the window differ only in their input source and render target.
class GameAssembly {
  public:
    using MakeInput = std::function<std::unique_ptr<platform::InputSystem>(platform::Engine&)>;

    GameAssembly(const GameAssembly&) = delete;
    GameAssembly& operator=(const GameAssembly&) = delete;
    virtual ~GameAssembly();

    platform::Engine& engine() { return *engine_; }
    game::scene::GameScene& scene() { return scene_; }
    platform::MemoryAnalytics& analytics() { return analytics_; }
    platform::KeyValueStore& store() { return *store_; }
    // Runs frames until the board of the current level is built.
    bool runUntilBoardBuilt(int max_frames = 600);

    // From the next frame on, every frame is drawn onto `target`: the board through the
    // scene's looks, the screens on top. The target must outlive the game.
    platform::SceneRenderer& drawTo(platform::RenderTarget& target);

  protected:
    GameAssembly() = default;
    // Stops with a message naming the path when a level file or the store cannot be used.
    // `prepareStore` runs on the opened store before any component reads it; a write of
    // it that fails stops the run too, since the game would play the wrong level. Ends with one
    // frame run: every component has started and the lobby is up.
    bool assemble(const GameOptions& options,
                  const std::function<void(platform::KeyValueStore&)>& prepareStore,
                  const MakeInput& makeInput, std::string* error);

  private:
    std::unique_ptr<platform::KeyValueStore> store_;
    platform::MemoryAnalytics analytics_;
    std::unique_ptr<platform::LoggedAnalytics> logged_analytics_;
    std::unique_ptr<platform::AudioBackend> audio_;  // outlives the engine's sources
    std::unique_ptr<platform::Engine> engine_;
    // These attach themselves to the engine and go before it.
    std::unique_ptr<platform::PhysicsWorld> physics_;
    std::unique_ptr<platform::InputSystem> input_;
    std::unique_ptr<platform::SceneRenderer> renderer_;
    game::scene::GameScene scene_;
};

}  // namespace app
