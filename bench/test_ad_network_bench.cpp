// What the test ad network costs a frame: idle with its formats loaded and a banner up, as
// the game keeps it between advertisements, and drawing the banner and a full-screen ad.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/ads/test_ad_network.h"
#include "platform/loop/engine.h"
#include "platform/render/offscreen_target.h"

namespace {

struct Loaded {
    // Declared before the engine, which holds a pointer to it, and therefore destroyed after it.
    platform::TestAdNetwork network;
    platform::Engine engine;
    std::shared_ptr<platform::AdView> banner;
    std::shared_ptr<platform::FullScreenAd> interstitial, rewarded, app_open;

    Loaded() {
        engine.setAds(&network);
        network.setPlayerPresent(true);
        // Makes a callback that stores the loaded ad in the given member and ignores the second
        // argument. It holds a reference to that member, so this object must stay where it is
        // until the loads are done.
        auto keep = [](std::shared_ptr<platform::FullScreenAd>& slot) {
            return [&slot](std::shared_ptr<platform::FullScreenAd> ad, auto) { slot = ad; };
        };
        auto request = platform::AdRequest::withKeyword("toys");
        network.loadInterstitial("i", request, keep(interstitial));
        network.loadRewarded("r", request, keep(rewarded));
        network.loadAppOpen("a", platform::ScreenOrientation::Portrait, request, keep(app_open));
        banner = network.createBannerView("b", platform::AdSize::anchoredAdaptive(540),
                                          platform::AdPosition::Bottom);
        banner->load(request);
        // The loads answer through callbacks, so frames have to run before the ad members can be
        // used.
        engine.runFrames(90);
    }
};

void BM_IdleFrameWithAdsLoaded(benchmark::State& state) {
    Loaded loaded;
    for (auto _ : state) loaded.engine.runFrame(platform::Engine::kHeadlessFrameTime);
}
BENCHMARK(BM_IdleFrameWithAdsLoaded);

// The baseline: its time taken from that of the benchmark above leaves what the network adds to a
// frame.
void BM_IdleFrameWithoutAds(benchmark::State& state) {
    platform::Engine engine;
    for (auto _ : state) engine.runFrame(platform::Engine::kHeadlessFrameTime);
}
BENCHMARK(BM_IdleFrameWithoutAds);

void BM_DrawBannerAndInterstitialOffscreen(benchmark::State& state) {
    Loaded loaded;
    // Relies on the constructor's frames having filled interstitial. Two more bring the ad up, and
    // none run in the loop, so the picture stays the same throughout.
    loaded.interstitial->show();
    loaded.engine.runFrames(2);
    platform::OffscreenTarget target(540, 960);
    for (auto _ : state) {
        // The network draws straight onto a frame cleared to opaque black, with no scene renderer
        // involved, so only the ads' own drawing is measured.
        loaded.network.draw(target.beginFrame({0, 0, 0, 1}));
        target.present();
    }
}
BENCHMARK(BM_DrawBannerAndInterstitialOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
