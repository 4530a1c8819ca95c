// Drawing a frame of the gift panel over the win panel and the board, into the offscreen
// software picture the shot tool saves: with the gift box closed, and with the prize out.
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
#include "platform/scene/game_object.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/ui_system.h"
#include "scene/game_scene.h"
#include "screens/control_open_item.h"
#include "screens/control_ui.h"

namespace {

struct GiftGame {
    std::unique_ptr<platform::KeyValueStore> store =
        platform::KeyValueStore::open(":memory:", nullptr);
    platform::MemoryAnalytics analytics;
    platform::Engine engine{1};
    game::scene::GameScene game;

    explicit GiftGame(bool opened) {
        platform::log::setEcho(false);
        std::string error;
        auto texts = game::readLevelFiles(game::defaultLevelDirectory(), &error);
        store->setInt(game::keys::cur_level, 5);
        engine.setStore(store.get());
        engine.setAnalytics(&analytics);
        game = game::scene::buildGameScene(engine, *texts);
        engine.runFrame(platform::Engine::kHeadlessFrameTime);
        game.controller->StartGameMode(0);
        engine.runUntil([&] { return !analytics.events().empty(); }, 600);
        game.controller->UI_Win->setActive(true);
        game.ui->OpenFreeCar(true, "0_1", true);
        if (opened) game::Control_openItem::Instant->onRewardOpen();
        // Long enough for the box to open and the prize to settle.
        engine.runFrames(opened ? 300 : 30);
    }
};

void BM_OffscreenRenderGiftPanel(benchmark::State& state) {
    GiftGame gift(state.range(0) == 1);
    platform::OffscreenTarget target(540, 960);
    platform::SceneRenderer renderer(target);
    bench::drawLikeTheGame(renderer);
    for (auto _ : state) renderer.render(gift.engine.scene());
    bench::countWhatIsDrawn(state, renderer, gift.engine.scene());
    state.SetLabel(state.range(0) == 1 ? "prize out" : "box closed");
}
BENCHMARK(BM_OffscreenRenderGiftPanel)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
