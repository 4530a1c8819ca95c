// Drawing the lobby as a player idles in it, with the test banner up, into the offscreen
// software picture: what every frame of an idle game costs to draw.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "allocation_counter.h"
#include "game_picture.h"
#include "level/level_files.h"
#include "platform/log/log.h"
#include "platform/render/offscreen_target.h"
#include "platform/storage/key_value_store.h"
#include "scene/game_assembly.h"

namespace {

void BM_OffscreenRenderIdleLobby(benchmark::State& state) {
    platform::log::setEcho(false);
    std::string error;
    auto texts = game::readLevelFiles(game::defaultLevelDirectory(), &error);
    auto store = platform::KeyValueStore::open(":memory:", nullptr);
    game::scene::GameAssembly game;
    game.build(*texts, {.store = store.get()});
    // Two seconds in: the banner has come up and the play button breathes.
    game.engine().runFrames(120);
    platform::OffscreenTarget target(540, 960);
    platform::SceneRenderer& renderer = game.drawTo(target);
    renderer.render(game.engine().scene());
    std::uint64_t before = bench::allocations();
    for (auto _ : state) renderer.render(game.engine().scene());
    state.counters["allocations"] = static_cast<double>(bench::allocations() - before) /
                                    static_cast<double>(state.iterations());
    bench::countWhatIsDrawn(state, renderer, game.engine().scene());
}
BENCHMARK(BM_OffscreenRenderIdleLobby)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
