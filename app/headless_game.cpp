#include "headless_game.h"

#include "core/store_keys.h"

namespace app {

std::unique_ptr<HeadlessGame> HeadlessGame::start(
    const GameOptions& options, const std::function<void(platform::KeyValueStore&)>& prepareStore,
    std::string* error) {
    auto game = std::unique_ptr<HeadlessGame>(new HeadlessGame());
    bool ok = game->assemble(
        options, prepareStore,
        [&](platform::Engine& engine) {
            auto source = std::make_unique<platform::ScriptTouchSource>(engine);
            game->touches_ = source.get();
            return source;
        },
        error);
    if (!ok) return nullptr;
    return game;
}

void setLevelCounters(platform::KeyValueStore& store, int mode, int level) {
    if (mode == 0) {
        store.setInt(game::keys::cur_level, level);
    } else {
        store.setInt(game::keys::cur_level_new_mode, level);
        store.setInt(game::keys::cur_level, 14);
    }
}

}  // namespace app
