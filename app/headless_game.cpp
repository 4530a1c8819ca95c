/*
 * Starts a game whose touches come from a script, and holds the helpers that tools put around such
 * a run. setLevelCounters belongs in the prepareStore callback, before the game reads its store.
 * At the end, storeTrouble and exitStatusFor turn failed store accesses into the tool's exit
 * status.
 */
#include "headless_game.h"

#include <cstdio>

#include "core/store_keys.h"
#include "level/control_level.h"
#include "platform/scene/game_object.h"

namespace app {

std::unique_ptr<HeadlessGame> HeadlessGame::start(
    const GameOptions& options, const std::function<void(platform::KeyValueStore&)>& prepareStore,
    std::string* error) {
    // The constructor is private, so make_unique cannot reach it.
    auto game = std::unique_ptr<HeadlessGame>(new HeadlessGame());
    bool ok = game->assemble(
        options, prepareStore,
        [&](platform::Engine& engine) {
            auto source = std::make_unique<platform::ScriptTouchSource>(engine);
            // Ownership leaves with the return, so the plain pointer that touches() needs is taken
            // first.
            game->touches_ = source.get();
            return source;
        },
        error);
    if (!ok) return nullptr;
    return game;
}

std::string storeTrouble(const platform::KeyValueStore& store) {
    if (store.failureCount() == 0) return {};
    return std::to_string(store.failureCount()) + " read(s) or write(s) of the store failed, " +
           "the last: " + store.lastFailure();
}

int exitStatusFor(const std::string& store_trouble) {
    if (store_trouble.empty()) return 0;
    std::fprintf(stderr, "toytrails: %s\n", store_trouble.c_str());
    return 1;
}

void setLevelCounters(platform::KeyValueStore& store, int mode, int level) {
    if (mode == 0) {
        store.setInt(game::keys::cur_level, level);
    } else {
        store.setInt(game::keys::cur_level_new_mode, level);
        // The normal counter becomes 14 whatever it held before.
        store.setInt(game::keys::cur_level, 14);
    }
}

void HeadlessGame::closeLoadWindows() {
    if (game::Control_level* level = scene().level) level->closeLoadWindows();
}

}  // namespace app
