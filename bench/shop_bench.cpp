// The shop over the lobby: how long the outfit button takes to put the panel on screen, what a
// frame costs while the player scrolls its grid, and what drawing a frame of it costs in the
// offscreen software picture the shot tool saves. Against the 16.7 ms of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/store_keys.h"
#include "game_picture.h"
#include "level/level_files.h"
#include "platform/cloud/analytics.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/ui_system.h"
#include "scene/game_scene.h"
#include "screens/control_shop.h"
#include "screens/control_ui.h"

namespace {

struct ShopGame {
    std::unique_ptr<platform::KeyValueStore> store =
        platform::KeyValueStore::open(":memory:", nullptr);
    platform::MemoryAnalytics analytics;
    platform::Engine engine{1};
    game::scene::GameScene game;

    ShopGame() {
        platform::log::setEcho(false);
        std::string error;
        auto texts = game::readLevelFiles(game::defaultLevelDirectory(), &error);
        // Half the collection owned, so counts, covers and markers all show.
        store->setString(game::keys::my_baby, "0_2,1_2,2_1,3_2,14_2,15_2,16_1");
        store->setString(game::keys::my_house, "0_2,1_2,2_1,12_2,13_2");
        engine.setStore(store.get());
        engine.setAnalytics(&analytics);
        game = game::scene::buildGameScene(engine, *texts);
        engine.runFrames(60);
    }
    void open(int tab) {
        game.ui->OpenSkin(true);
        game::Control_shop::Instance->onTouchTitle(tab);
    }
    void frame() { engine.runFrame(platform::Engine::kHeadlessFrameTime); }
};

// From the outfit button to the end of the first frame that shows the panel; with arg 1
// that frame is drawn too, into the offscreen software picture.
void BM_ShopOpenToFirstFrame(benchmark::State& state) {
    ShopGame shop;
    const bool drawn = state.range(0) == 1;
    platform::OffscreenTarget target(540, 960);
    platform::SceneRenderer renderer(target);
    bench::drawLikeTheGame(renderer);
    for (auto _ : state) {
        shop.open(0);
        shop.frame();
        if (drawn) renderer.render(shop.engine.scene());
        state.PauseTiming();
        shop.game.ui->setOpenTab(false);
        shop.game.ui->OpenSkin(false);
        shop.frame();
        state.ResumeTiming();
    }
    state.SetLabel(drawn ? "frame drawn" : "frame run");
}
BENCHMARK(BM_ShopOpenToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One frame of the game with the shop open while the wheel scrolls the grid down and up
// again; with arg 0 the same frames with the shop closed, for the difference.
void BM_FrameWithShopScrolling(benchmark::State& state) {
    ShopGame shop;
    const bool open = state.range(0) == 1;
    if (open) shop.open(0);
    shop.frame();
    platform::GameObject& view =
        shop.game.ui->popup_Skin->transform().find("card/Ob_baby/scroll")->gameObject();
    auto* ui = shop.engine.scene().findObjectOfType<platform::UiSystem>();
    platform::UiNode node;
    platform::CanvasScale fit;
    ui->locate(view, node, fit);
    platform::Rect r = node.canvasRect();
    platform::Vec2 p = fit.toPainter({r.x + r.w / 2, r.y + r.h / 2});
    platform::Vec2 over{p.x, shop.engine.screenSize().y - p.y};
    int frame = 0;
    for (auto _ : state) {
        // Twenty notches down, then twenty up: the grid is always on the move.
        if (open) shop.engine.input().setWheel({over, (frame++ / 20) % 2 == 0 ? -1.0f : 1.0f});
        shop.frame();
    }
    state.SetLabel(open ? "shop open, scrolling" : "shop closed");
}
BENCHMARK(BM_FrameWithShopScrolling)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Arg 0: the lobby alone, for the difference; 1: the shop on its outfits; 2: on its houses.
void BM_OffscreenRenderShop(benchmark::State& state) {
    ShopGame shop;
    const int shown = static_cast<int>(state.range(0));
    if (shown > 0) shop.open(shown - 1);
    shop.engine.runFrames(30);
    platform::OffscreenTarget target(540, 960);
    platform::SceneRenderer renderer(target);
    bench::drawLikeTheGame(renderer);
    for (auto _ : state) renderer.render(shop.engine.scene());
    bench::countWhatIsDrawn(state, renderer, shop.engine.scene());
    state.SetLabel(shown == 0 ? "lobby alone" : shown == 1 ? "outfits" : "houses");
}
BENCHMARK(BM_OffscreenRenderShop)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
