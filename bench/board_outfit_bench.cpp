// Drawing a frame of a three-car board at rest into the offscreen software picture, with
// every baby in the first outfit and in the outfit that draws the most, found by counting.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/store_keys.h"
#include "game_picture.h"
#include "level/game_controller.h"
#include "level/level_files.h"
#include "platform/cloud/analytics.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/scene_renderer.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/ui_system.h"
#include "scene/game_scene.h"

namespace {

constexpr int kThreeCarLevel = 16;  // cars 0, 1 and 2, no opening zoom
constexpr int kOutfits = 21;

struct DressedBoard {
    std::unique_ptr<platform::KeyValueStore> store =
        platform::KeyValueStore::open(":memory:", nullptr);
    platform::MemoryAnalytics analytics;
    platform::Engine engine{1};
    game::scene::GameScene game;
    platform::OffscreenTarget target{540, 960};
    platform::SceneRenderer renderer{target};

    DressedBoard() {
        platform::log::setEcho(false);
        std::string error;
        auto texts = game::readLevelFiles(game::defaultLevelDirectory(), &error);
        store->setInt(game::keys::cur_level, kThreeCarLevel);
        engine.setStore(store.get());
        engine.setAnalytics(&analytics);
        game = game::scene::buildGameScene(engine, *texts);
        engine.runFrame(platform::Engine::kHeadlessFrameTime);
        game.controller->StartGameMode(0);
        // Past the cars' first dressing, a second after start-up.
        engine.runFrames(90);
        bench::drawLikeTheGame(renderer);
    }

    void wear(int outfit) {
        store->setInt(game::keys::cur_skin, outfit);
        game.controller->ResetItemNow();
        engine.runFrames(2);
    }

    std::size_t triangles() { return bench::trianglesDrawn(renderer, engine.scene()); }

    // The outfit whose board draws the most triangles.
    int mostDetailed() {
        int best = 0;
        std::size_t most = 0;
        for (int n = 0; n < kOutfits; ++n) {
            wear(n);
            if (std::size_t t = triangles(); t > most) most = t, best = n;
        }
        return best;
    }
};

void BM_OffscreenRenderDressedBoard(benchmark::State& state) {
    DressedBoard board;
    const int outfit = state.range(0) == 0 ? 0 : board.mostDetailed();
    board.wear(outfit);
    for (auto _ : state) board.renderer.render(board.engine.scene());
    state.counters["outfit"] = outfit;
    state.counters["triangles"] = static_cast<double>(board.triangles());
    state.SetLabel(state.range(0) == 0 ? "first outfit" : "most detailed outfit");
}
BENCHMARK(BM_OffscreenRenderDressedBoard)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
