// The lobby as it waits for the player: the cost of one idle frame of the whole game with the
// lobby up (no drawing), and of drawing a lobby frame into the offscreen software picture the
// shot tool saves, at rest, during the salon visit and while the bonus coins fly.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game_picture.h"
#include "level/level_files.h"
#include "platform/cloud/analytics.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/scene_renderer.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/ui_system.h"
#include "scene/game_scene.h"
#include "screens/lobby.h"

namespace {

struct LobbyGame {
    std::unique_ptr<platform::KeyValueStore> store =
        platform::KeyValueStore::open(":memory:", nullptr);
    platform::MemoryAnalytics analytics;
    platform::Engine engine{1};
    game::scene::GameScene game;

    LobbyGame() {
        platform::log::setEcho(false);
        std::string error;
        auto texts = game::readLevelFiles(game::defaultLevelDirectory(), &error);
        engine.setStore(store.get());
        engine.setAnalytics(&analytics);
        game = game::scene::buildGameScene(engine, *texts);
        // Past the first second, when the board's outfits are applied.
        engine.runFrames(90);
    }
};

enum Moment { kAtRest, kSalon, kCoins };

const char* labelOf(int moment) {
    return moment == kSalon ? "salon visit" : moment == kCoins ? "coins flying" : "at rest";
}

void BM_IdleLobbyFrame(benchmark::State& state) {
    LobbyGame lobby;
    for (auto _ : state) lobby.engine.runFrame(platform::Engine::kHeadlessFrameTime);
}
BENCHMARK(BM_IdleLobbyFrame)->Unit(benchmark::kMicrosecond);

void BM_OffscreenRenderLobby(benchmark::State& state) {
    LobbyGame lobby;
    if (state.range(0) != kAtRest) {
        game::Lobby::Instants->viewRewardMinigame();
        // Halfway through the visit, or a quarter of a second into the coins' flight.
        lobby.engine.runFrames(state.range(0) == kSalon ? 72 : 159);
    }
    platform::OffscreenTarget target(540, 960);
    platform::SceneRenderer renderer(target);
    bench::drawLikeTheGame(renderer);
    for (auto _ : state) renderer.render(lobby.engine.scene());
    bench::countWhatIsDrawn(state, renderer, lobby.engine.scene());
    state.SetLabel(labelOf(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_OffscreenRenderLobby)
    ->Arg(kAtRest)
    ->Arg(kSalon)
    ->Arg(kCoins)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
