// The daily wheel's costs: from opening it to its spin button against a time server on
// 127.0.0.1, a frame while it turns (headless, and drawn into the offscreen software
// picture), and drawing the open wheel offscreen.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include "core/common.h"
#include "game_picture.h"
#include "level/level_files.h"
#include "platform/log/log.h"
#include "platform/render/offscreen_target.h"
#include "platform/scene/game_object.h"
#include "platform/storage/key_value_store.h"
#include "scene/game_assembly.h"
#include "screens/control_spin.h"

namespace {

// 2026-12-26 12:00 UTC.
constexpr std::int64_t kNoon = 1798286400;

struct Wheel {
    std::unique_ptr<platform::KeyValueStore> store =
        platform::KeyValueStore::open(":memory:", nullptr);
    // Declared after the store, so it is destroyed while the store it was given still exists.
    game::scene::GameAssembly game;

    explicit Wheel(std::optional<std::string> time_server = std::nullopt) {
        platform::log::setEcho(false);
        std::string error;
        auto texts = game::readLevelFiles(game::defaultLevelDirectory(), &error);
        // The texts are dereferenced in the next step, so a failed read has to stop here.
        if (!texts) throw std::runtime_error(error);
        game.build(*texts, {.store = store.get(), .time_server_url = time_server});
    }
    game::Control_spin& spin() { return *game.scene().spin; }
    platform::Engine& engine() { return game.engine(); }
    // Open, with the free spin of the day offered.
    void openOffering() {
        spin().OpenSpin();
        engine().runFrame(platform::Engine::kHeadlessFrameTime);
        // The saved day goes back to 0 before the time is handed in, so a spin already taken on
        // kNoon's day doesn't use up this one. Passing kNoon directly means no server has to
        // answer.
        store->setInt(game::common::DataKey_SaveDayReceiveSpin, 0);
        spin().parserData(kNoon);
    }
};

void BM_SpinOpenToButton(benchmark::State& state) {
    httplib::Server server;
    server.Get(std::string(game::Control_spin::kTimePath), [](const httplib::Request&,
                                                              httplib::Response& res) {
        res.set_content(R"({"unixtime":)" + std::to_string(kNoon) + "}", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    {
        // The inner block destroys the game before the server stops, so the server is there for as
        // long as the game may ask it.
        Wheel wheel("http://127.0.0.1:" + std::to_string(port));
        game::Control_spin& spin = wheel.spin();
        double frames = 0;
        for (auto _ : state) {
            spin.OpenSpin();
            // Frames run back to back while the reply travels in real time, so their number
            // depends on how fast it comes, not on the wheel alone.
            while (!spin.btn_spin->activeSelf()) {
                wheel.engine().runFrame(platform::Engine::kHeadlessFrameTime);
                ++frames;
            }
            state.PauseTiming();
            // Hiding the wheel and running one frame, both untimed, lets the next OpenSpin start
            // from a closed wheel.
            spin.gameObject().setActive(false);
            wheel.engine().runFrame(platform::Engine::kHeadlessFrameTime);
            state.ResumeTiming();
        }
        // The mean per opening: 12 frames over 3 openings give 4.
        state.counters["frames"] = frames / static_cast<double>(state.iterations());
    }
    server.stop();
    serving.join();
}
// Real time, because the reply is made on the server's thread and waiting for it is part of the
// cost.
BENCHMARK(BM_SpinOpenToButton)->UseRealTime()->Unit(benchmark::kMillisecond);

// Arg 0: headless; 1: every frame drawn into a 540x960 offscreen picture.
void BM_FrameWhileWheelTurns(benchmark::State& state) {
    Wheel wheel;
    std::unique_ptr<platform::OffscreenTarget> target;
    // With arg 0 the target stays null and drawTo is never called, so the same loop below runs its
    // frames without a picture.
    if (state.range(0)) {
        target = std::make_unique<platform::OffscreenTarget>(540, 960);
        wheel.game.drawTo(*target);
    }
    wheel.openOffering();
    wheel.spin().startSpin(false);
    int turning = 0;
    for (auto _ : state) {
        // The first 117 frames of a turn go straight on to the next iteration. The 118th falls
        // through to the restart, so the timed frames stop 2 short of the turn's 120 and none of
        // them falls on a wheel at rest.
        wheel.engine().runFrame(platform::Engine::kHeadlessFrameTime);
        // A turn lasts 120 frames; then the notice and a fresh turn, untimed.
        if (++turning < 118) continue;
        state.PauseTiming();
        // A new turn is started only once the old one has ended; openOffering then renews the free
        // spin that the turn used.
        wheel.engine().runUntil([&] { return !wheel.spin().rotating(); }, 600);
        wheel.openOffering();
        wheel.spin().startSpin(false);
        turning = 0;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrameWhileWheelTurns)->Arg(0)->Arg(1);

void BM_OffscreenRenderWheel(benchmark::State& state) {
    Wheel wheel;
    platform::OffscreenTarget target(540, 960);
    platform::SceneRenderer& renderer = wheel.game.drawTo(target);
    wheel.openOffering();
    // One more frame lets the offer take effect in the scene before the drawing is timed; the loop
    // itself runs no frames, so it draws the same scene each time.
    wheel.engine().runFrame(platform::Engine::kHeadlessFrameTime);
    for (auto _ : state) renderer.render(wheel.engine().scene());
    bench::countWhatIsDrawn(state, renderer, wheel.engine().scene());
}
BENCHMARK(BM_OffscreenRenderWheel)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
