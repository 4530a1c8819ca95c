/*
 * Builds the game's parts in dependency order and ties them to one engine: level files and store
 * first, then the engine with its services, physics, input and scene. The engine is handed plain
 * pointers to parts this class owns, so the order of creation and of teardown matters.
 */
#include "game_assembly.h"

#include "level/level_files.h"
#include "platform/ui/ui_system.h"
#include "scene/looks/looks.h"

namespace app {

GameAssembly::~GameAssembly() {
    // The renderer is destroyed before the engine, so the engine must let go of it first. The
    // engine is null when assembly stopped early.
    if (engine_) engine_->setRenderer(nullptr);
}

bool GameAssembly::assemble(const GameOptions& options,
                            const std::function<void(platform::KeyValueStore&)>& prepareStore,
                            const MakeInput& makeInput, std::string* error) {
    std::string data_dir =
        options.data_dir.empty() ? game::defaultLevelDirectory() : options.data_dir;
    auto levels = game::readLevelFiles(data_dir, error);
    if (!levels) return false;
    store_ = platform::KeyValueStore::open(options.store_path, error, options.store_opening);
    if (!store_) return false;
    if (prepareStore) prepareStore(*store_);
    // Checked before anything is built on the store, so a failed write in `prepareStore` ends the
    // run here.
    if (store_->failureCount() > 0) {
        *error = store_->lastFailure();
        return false;
    }

    engine_ = std::make_unique<platform::Engine>(options.seed);
    engine_->setStore(store_.get());
    if (options.log_events) {
        // The logging sink is built around analytics_, the sink that runUntilBoardBuilt watches.
        logged_analytics_ = std::make_unique<platform::LoggedAnalytics>(analytics_);
        engine_->setAnalytics(logged_analytics_.get());
    } else {
        engine_->setAnalytics(&analytics_);
    }
    if (options.sound) {
        audio_ = platform::createAudioBackend(platform::AudioBackendKind::SdlMixer);
        engine_->setAudio(audio_.get());
    }
    physics_ = std::make_unique<platform::PhysicsWorld>(*engine_);
    input_ = makeInput(*engine_);
    scene_ = game::scene::buildGameScene(*engine_, *levels);
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    return true;
}

platform::SceneRenderer& GameAssembly::drawTo(platform::RenderTarget& target) {
    renderer_ = std::make_unique<platform::SceneRenderer>(target);
    game::scene::registerLooks(renderer_->looks());
    renderer_->setOverlay(platform::drawCanvases);
    engine_->setRenderer(renderer_.get());
    return *renderer_;
}

bool GameAssembly::runUntilBoardBuilt(int max_frames) {
    // Only events added after this call count: with 7 already recorded, the search starts at index
    // 7, so an earlier level's start is not taken for this one. Call it before running the frames
    // that build the board.
    size_t before = analytics_.events().size();
    return engine_->runUntil(
        [&] {
            const auto& events = analytics_.events();
            for (size_t i = before; i < events.size(); ++i)
                if (events[i].name.starts_with("start_level_")) return true;
            return false;
        },
        max_frames);
}

}  // namespace app
