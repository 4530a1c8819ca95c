#include "headless_game.h"

#include "level/level_files.h"

namespace app {

std::unique_ptr<HeadlessGame> HeadlessGame::start(
    const GameOptions& options, const std::function<void(platform::KeyValueStore&)>& prepareStore,
    std::string* error) {
    std::string data_dir =
        options.data_dir.empty() ? game::defaultLevelDirectory() : options.data_dir;
    auto levels = game::readLevelFiles(data_dir, error);
    if (!levels) return nullptr;
    auto store = platform::KeyValueStore::open(options.store_path, error);
    if (!store) return nullptr;
    if (prepareStore) prepareStore(*store);

    auto game = std::unique_ptr<HeadlessGame>(new HeadlessGame());
    game->store_ = std::move(store);
    game->engine_ = std::make_unique<platform::Engine>(options.seed);
    game->engine_->setStore(game->store_.get());
    game->engine_->setAnalytics(&game->analytics_);
    game->physics_ = std::make_unique<platform::PhysicsWorld>(*game->engine_);
    game->touches_ = std::make_unique<platform::ScriptTouchSource>(*game->engine_);
    game->scene_ = game::scene::buildGameScene(*game->engine_, *levels);
    // One frame: every component has started and the lobby is up.
    game->engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    return game;
}

bool HeadlessGame::runUntilBoardBuilt(int max_frames) {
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
