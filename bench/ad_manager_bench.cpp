// What the advertisement manager adds to a frame while idle (its formats loaded, the banner
// up), over the test ad network's own idle frame; and how long a start takes to reach the
// lobby when the app-open advertisement fills after a second.
#include <benchmark/benchmark.h>

#include <memory>

#include "level/level_files.h"
#include "platform/ads/test_ad_network.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/storage/key_value_store.h"
#include "scene/game_assembly.h"
#include "services/advertisements.h"

namespace {

void BM_IdleFrameWithAdManager(benchmark::State& state) {
    platform::log::setEcho(false);
    platform::TestAdNetwork network;
    platform::Engine engine;
    engine.setAds(&network);
    network.setPlayerPresent(true);
    game::Advertisements* ads = nullptr;
    engine.scene().construct([&] {
        ads = &engine.scene().createObject("Advertisements").addComponent<game::Advertisements>();
        ads->can_show_inter = true;
    });
    engine.runFrame(platform::Engine::kHeadlessFrameTime);
    ads->ShowBanner();
    engine.runFrames(120);
    if (!ads->interstitialAd || !ads->rewardedAd || !ads->appOpenAd || !ads->_bannerShowing)
        state.SkipWithError("the manager did not load its formats");
    for (auto _ : state) engine.runFrame(platform::Engine::kHeadlessFrameTime);
}
BENCHMARK(BM_IdleFrameWithAdManager);

// Game seconds from the first frame until the loading screen has gone, the app-open ad
// having filled after 1 s and closed by itself after its length; and the wall time that
// took headless.
void BM_StartToLobby(benchmark::State& state) {
    platform::log::setEcho(false);
    std::string error;
    auto levels = game::readLevelFiles(game::defaultLevelDirectory(), &error);
    if (!levels) {
        state.SkipWithError(error.c_str());
        return;
    }
    double game_seconds = 0;
    for (auto _ : state) {
        auto store = platform::KeyValueStore::open(":memory:", &error);
        game::scene::GameAssembly game;
        platform::TestAdSettings ads;
        ads.fill_delay = 1;
        game.build(*levels, {.store = store.get(), .ads = ads, .loading_screen = true});
        platform::GameObject* loading = game.engine().scene().find("LoadingCanvas");
        auto up = [&] {
            return loading && loading->transform().find("Loading") &&
                   loading->transform().find("Loading")->gameObject().activeSelf();
        };
        game.engine().runUntil([&] { return !up(); }, 60 * 60);
        game_seconds = game.engine().time().time();
    }
    state.counters["game_seconds_to_lobby"] = game_seconds;
}
BENCHMARK(BM_StartToLobby)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
