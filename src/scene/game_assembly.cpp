/*
 * Turns a set of options into a running game and later puts it on a render target. Level texts,
 * store and event sink are settled first, since each of the first two can stop the run; then the
 * engine is made, its services are attached, the scene is built on them and one frame is run. The
 * objects are held by the assembly and handed to the engine as raw pointers, so the order of the
 * members decides what may still be used during destruction. Drawing and waiting for a board both
 * need a built engine.
 */
#include "scene/game_assembly.h"

#include "level/game_controller.h"
#include "platform/log/log.h"
#include "platform/ui/ui_system.h"
#include "scene/looks/looks.h"
#include "screens/control_spin.h"
#include "screens/sound_clips.h"

namespace game::scene {

// The engine is null when no build has run, as after a failed assemble. The renderer and remote
// configuration are declared after the engine and so are destroyed before it; clearing its
// pointers keeps it from holding dead objects meanwhile.
GameAssembly::~GameAssembly() {
    if (!engine_) return;
    engine_->setRenderer(nullptr);
    engine_->setRemoteConfig(nullptr);
}

// Builds the chain from the inside out, each wrapper taking the sink so far. With a file path and
// log_events set, an event enters the logger, then the file record, then the in-memory sink. An
// empty path counts as ":memory:".
platform::Analytics* GameAssembly::analyticsFor(const GameOptions& options) {
    platform::Analytics* sink = &analytics_;
    const bool in_memory = options.analytics_path.empty() || options.analytics_path == ":memory:";
    if (!in_memory) {
        recorded_analytics_ =
            std::make_unique<platform::JsonLinesAnalytics>(options.analytics_path, sink);
        sink = recorded_analytics_.get();
        if (!options.analytics_url.empty()) {
            uploader_ = std::make_unique<platform::AnalyticsUploader>(options.analytics_path,
                                                                      options.analytics_url);
            // The uploader is declared before the recorder, so it is destroyed after it and
            // outlives this callback.
            recorded_analytics_->setOnAppended([this] { uploader_->notify(); });
        }
    } else if (!options.analytics_url.empty()) {
        // Only logged: the run goes on without an uploader.
        platform::log::error(
            "analytics: --analytics-url uploads a recorded file; with :memory: nothing is sent");
    }
    if (options.log_events) {
        logged_analytics_ = std::make_unique<platform::LoggedAnalytics>(*sink);
        sink = logged_analytics_.get();
    }
    return sink;
}

bool GameAssembly::assemble(const GameOptions& options,
                            const std::function<void(platform::KeyValueStore&)>& prepareStore,
                            const MakeInput& makeInput, std::string* error) {
    // Owns the texts read here, so `levels` stays valid until assemble returns. Texts given in the
    // options win over data_dir.
    std::optional<LevelTexts> read;
    const LevelTexts* levels = options.levels.get();
    if (!levels) {
        read = readLevelFiles(options.data_dir.empty() ? defaultLevelDirectory() : options.data_dir,
                              error);
        if (!read) return false;
        levels = &*read;
    }
    store_ = platform::KeyValueStore::open(options.store_path, error, options.store_opening);
    if (!store_) return false;
    if (prepareStore) prepareStore(*store_);
    // Writes made by prepareStore report nothing here, so the store's failure count is checked
    // before any scene exists.
    if (store_->failureCount() > 0) {
        *error = store_->lastFailure();
        return false;
    }
    // An empty time server becomes no value, but an empty remote configuration URL is passed on as
    // set, so build still makes that service, unconfigured.
    build(*levels,
          {.store = store_.get(),
           .analytics = analyticsFor(options),
           .seed = options.seed,
           .sound = options.sound,
           .remote_config_url = options.remote_config_url,
           .time_server_url = options.time_server_url.empty()
                                  ? std::nullopt
                                  : std::optional(options.time_server_url),
           .makeInput = makeInput,
           .ads = options.ads_path.empty() ? platform::TestAdSettings{}
                                           : platform::readTestAdSettings(options.ads_path),
           .loading_screen = options.loading_screen});
    return true;
}

void GameAssembly::build(const LevelTexts& levels, const GameServices& services) {
    engine_ = std::make_unique<platform::Engine>(services.seed);
    engine_->setStore(services.store);
    engine_->setAnalytics(services.analytics ? services.analytics : &analytics_);
    ads_ = std::make_unique<platform::TestAdNetwork>(services.ads);
    engine_->setAds(ads_.get());
    if (services.sound) {
        audio_ = platform::createAudioBackend(platform::AudioBackendKind::SdlMixer);
        engine_->setAudio(audio_.get());
        // The clips are made aside while the game starts; one played before its turn
        // waits for it.
        sound_rendering_ = std::jthread([] { renderSoundClips(soundClips()); });
    }
    if (services.physics) physics_ = std::make_unique<platform::PhysicsWorld>(*engine_);
    if (services.makeInput) input_ = services.makeInput(*engine_);
    // One client serves both uses, and must exist before either takes its pointer.
    if (services.remote_config_url || services.time_server_url)
        http_ = std::make_unique<platform::HttpClient>(*engine_, services.http_limits);
    if (services.remote_config_url) {
        remote_config_ =
            std::make_unique<platform::HttpRemoteConfig>(*http_, *services.remote_config_url);
        engine_->setRemoteConfig(remote_config_.get());
    }
    scene_ = buildGameScene(*engine_, levels, services.loading_screen);
    // The wheel exists only once the scene is built, and gets its server before the first frame
    // runs.
    if (scene_.spin && services.time_server_url) {
        scene_.spin->http = http_.get();
        scene_.spin->time_server = *services.time_server_url;
    }
    if (services.prepareScene) services.prepareScene(scene_);
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
}

// Call after build. The overlay keeps a raw pointer to the ad network, which is declared earlier
// than the renderer and so outlives it.
platform::SceneRenderer& GameAssembly::drawTo(platform::RenderTarget& target) {
    renderer_ = std::make_unique<platform::SceneRenderer>(target);
    registerLooks(renderer_->looks());
    // The advertisements cover everything, the screens included.
    renderer_->setOverlay([ads = ads_.get()](platform::Painter& painter, platform::Scene& scene) {
        platform::drawCanvases(painter, scene);
        ads->draw(painter);
    });
    // Under an opaque screen (the lobby) the board is not drawn at all.
    renderer_->setCover(platform::canvasesCoverScreen);
    engine_->setRenderer(renderer_.get());
    return *renderer_;
}

// Counts only a board finished during this call; one built earlier is not noticed. Returns false
// at once without a controller.
bool GameAssembly::runUntilBoardBuilt(int max_frames) {
    if (!scene_.controller) return false;
    bool built = false;
    auto handle = scene_.controller->board_built.connect([&] { built = true; });
    bool ok = engine_->runUntil([&] { return built; }, max_frames);
    // The handler refers to the local flag, so it must be gone before this function returns.
    scene_.controller->board_built.disconnect(handle);
    return ok;
}

}  // namespace game::scene
