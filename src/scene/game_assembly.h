#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "level/level_files.h"
#include "platform/ads/test_ad_network.h"
#include "platform/audio/audio_backend.h"
#include "platform/cloud/analytics.h"
#include "platform/cloud/analytics_uploader.h"
#include "platform/cloud/http_remote_config.h"
#include "platform/cloud/json_lines_analytics.h"
#include "platform/loop/engine.h"
#include "platform/loop/systems.h"
#include "platform/net/http_client.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_target.h"
#include "platform/render/scene_renderer.h"
#include "platform/storage/key_value_store.h"
#include "scene/game_scene.h"

namespace game::scene {

// The world-time service the game asks when no other is named.
inline constexpr const char* kPublicTimeServer = "https://worldtimeapi.org";

// Where a run takes its files from.
struct GameOptions {
    std::string data_dir;  // empty: the shipped level files
    // Files already read, played instead of reading data_dir: a tool that builds many games
    // from the same files reads and parses them once.
    std::shared_ptr<const LevelTexts> levels;
    std::string store_path;  // ":memory:" or a file
    platform::StoreOpenOptions store_opening;
    std::uint64_t seed = 1;
    bool sound = false;             // through the sound device; otherwise nothing is heard
    bool log_events = false;        // every analytics event also as a log line
    std::string ads_path;           // the test ad network's settings file; empty: built-in settings
    bool loading_screen = false;    // the loading screen before the lobby, for a player
    std::string remote_config_url;  // empty: the remote configuration is unconfigured
    std::string analytics_path = ":memory:";  // the JSON-lines record, or ":memory:"
    std::string analytics_url;                // collector the record is uploaded to; empty: none
    std::string time_server_url;              // the wheel's world-time service; empty: none
};

using MakeInput = std::function<std::unique_ptr<platform::InputSystem>(platform::Engine&)>;

// What the game runs on once its level files are read. The store and the analytics sink are
// borrowed and must outlive the game.
struct GameServices {
    platform::KeyValueStore* store = nullptr;
    platform::Analytics* analytics = nullptr;
    std::uint64_t seed = 1;
    bool physics = true;
    bool sound = false;
    // Set: the remote configuration is fetched from this URL (empty: unconfigured). None:
    // no remote configuration service at all.
    std::optional<std::string> remote_config_url = std::nullopt;
    // Set: the wheel asks this server for the time. None: the wheel never offers a spin.
    std::optional<std::string> time_server_url = std::nullopt;
    platform::HttpLimits http_limits = {};
    MakeInput makeInput = nullptr;      // none: no touch source
    platform::TestAdSettings ads = {};  // how the ads SDK, a test ad network, behaves
    // Runs on the built scene before its first frame, for settings a fixture changes.
    std::function<void(GameScene&)> prepareScene = nullptr;
    bool loading_screen = false;  // the loading screen before the lobby, for a player
};

// The whole game, however it is shown: store, level files, engine with physics, an input
// source, the scene and an in-memory analytics sink; and, once asked for, the renderer.
// The headless tools, the window and the test fixtures differ only in their input source,
// render target and files, and in whether a player closes the advertisements.
class GameAssembly {
  public:
    GameAssembly() = default;
    GameAssembly(const GameAssembly&) = delete;
    GameAssembly& operator=(const GameAssembly&) = delete;
    virtual ~GameAssembly();

    // Makes the engine, the physics world, the input source and the scene from `levels`,
    // then runs one frame: every component has started and the lobby is up.
    void build(const LevelTexts& levels, const GameServices& services);

    platform::Engine& engine() { return *engine_; }
    GameScene& scene() { return scene_; }
    platform::MemoryAnalytics& analytics() { return analytics_; }
    platform::KeyValueStore& store() { return engine_->store(); }
    // The ads SDK the game is given: the local test ad network.
    platform::TestAdNetwork& ads() { return *ads_; }
    // Runs frames until the board of the current level is built.
    bool runUntilBoardBuilt(int max_frames = 600);

    // From the next frame on, every frame is drawn onto `target`: the board through the
    // scene's looks, the screens on top. The target must outlive the game.
    platform::SceneRenderer& drawTo(platform::RenderTarget& target);

  protected:
    // Stops with a message naming the path when a level file or the store cannot be used.
    // `prepareStore` runs on the opened store before any component reads it; a write of
    // it that fails stops the run too, since the game would play the wrong level.
    bool assemble(const GameOptions& options,
                  const std::function<void(platform::KeyValueStore&)>& prepareStore,
                  const MakeInput& makeInput, std::string* error);

  private:
    // The sink the engine sends events to: the in-memory one, behind the record and the
    // log line when asked for.
    platform::Analytics* analyticsFor(const GameOptions& options);

    std::unique_ptr<platform::KeyValueStore> store_;
    platform::MemoryAnalytics analytics_;
    std::unique_ptr<platform::AnalyticsUploader> uploader_;
    std::unique_ptr<platform::JsonLinesAnalytics> recorded_analytics_;
    std::unique_ptr<platform::LoggedAnalytics> logged_analytics_;
    std::unique_ptr<platform::AudioBackend> audio_;  // outlives the engine's sources
    std::unique_ptr<platform::TestAdNetwork> ads_;   // outlives the ads the scene holds
    std::unique_ptr<platform::Engine> engine_;
    // These attach themselves to the engine and go before it.
    std::unique_ptr<platform::PhysicsWorld> physics_;
    std::unique_ptr<platform::InputSystem> input_;
    std::unique_ptr<platform::SceneRenderer> renderer_;
    std::unique_ptr<platform::HttpClient> http_;
    std::unique_ptr<platform::HttpRemoteConfig> remote_config_;
    GameScene scene_;
    std::jthread sound_rendering_;  // joined first, before anything it could outlive
};

}  // namespace game::scene
