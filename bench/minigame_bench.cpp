// The minigame drawn offscreen: a whole frame of each map while the baby is looked for, and
// the frame a map button's tap falls in (the first of the slide-in), tap and drawing both.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/store_keys.h"
#include "game_picture.h"
#include "level/level_files.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/scene_renderer.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/ui_system.h"
#include "scene/game_assembly.h"
#include "screens/minigame.h"

namespace {

// The game up on the minigame's list, every map's outfit owned and nothing cleared.
struct MinigameGame {
    // Declared before the game, which is built with a bare pointer to it: members are destroyed in
    // reverse order, so the store outlives its user.
    std::unique_ptr<platform::KeyValueStore> store;
    game::scene::GameAssembly game;
    game::Minigame* minigame = nullptr;
    platform::OffscreenTarget target{540, 960};
    platform::SceneRenderer renderer{target};

    explicit MinigameGame(benchmark::State& state) {
        platform::log::setEcho(false);
        std::string error;
        auto levels = game::readLevelFiles(game::defaultLevelDirectory(), &error);
        // Either failure, unreadable levels or a store that won't open, leaves the store null and
        // is reported through error. The benchmark is then marked as skipped and minigame stays
        // null, which callers must test before using anything else.
        store = levels ? platform::KeyValueStore::open(":memory:", &error) : nullptr;
        if (!store) {
            state.SkipWithError(error.c_str());
            return;
        }
        store->setString(game::keys::my_baby, "0_2,11_2,13_2,9_2,8_2");
        game.build(*levels, {.store = store.get()});
        bench::drawLikeTheGame(renderer);
        game.engine().runFrames(2);
        minigame = game::Minigame::Instants;
        if (!minigame) {
            state.SkipWithError("the game has no minigame");
            return;
        }
        minigame->OpenMinigame();
        game.engine().runFrame(platform::Engine::kHeadlessFrameTime);
    }
    platform::Engine& engine() { return game.engine(); }
    // Map `map` entered, and run until its picture has faded in.
    bool enter(int map) {
        // The map's cleared mark goes back to 0 before the tap. Frames then run until the search
        // is on, 600 at most, and past that the result is false; the last 62 cover the fade.
        minigame->check_lvl_complete[static_cast<size_t>(map)] = 0;
        minigame->onTouchItemLobby(map);
        if (!engine().runUntil([&] { return minigame->searching(); }, 600)) return false;
        engine().runFrames(62);
        return true;
    }
    void leave() {
        minigame->onClickBackInGame();
        engine().runFrames(40);
    }
};

void BM_MinigameMapFrame(benchmark::State& state) {
    MinigameGame g(state);
    if (!g.minigame) return;
    const int map = static_cast<int>(state.range(0));
    if (!g.enter(map)) {
        state.SkipWithError("the map did not open");
        return;
    }
    for (auto _ : state) g.renderer.render(g.engine().scene());
    bench::countWhatIsDrawn(state, g.renderer, g.engine().scene());
    state.SetLabel("map " + std::to_string(map));
}
BENCHMARK(BM_MinigameMapFrame)->DenseRange(0, 4)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MinigameEnterFirstFrame(benchmark::State& state) {
    MinigameGame g(state);
    if (!g.minigame) return;
    // Timed are the tap, one frame and its drawing. The 40 frames that carry the slide-in on and
    // the way back to the list are not, so the next tap finds the list again.
    for (auto _ : state) {
        g.minigame->onTouchItemLobby(0);
        g.engine().runFrame(platform::Engine::kHeadlessFrameTime);
        g.renderer.render(g.engine().scene());
        state.PauseTiming();
        g.engine().runFrames(40);
        g.leave();
        state.ResumeTiming();
    }
}
// The count is fixed because the untimed frames don't enter the time the library would size its
// runs by. One repetition runs 60 x (1 + 40 + 40) = 4860 frames.
BENCHMARK(BM_MinigameEnterFirstFrame)->Iterations(60)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
