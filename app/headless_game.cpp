#include "headless_game.h"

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

}  // namespace app
