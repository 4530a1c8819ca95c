// The online services' costs: appending analytics events to the JSON-lines record, uploading
// a record to a loopback collector, and what the services add to an idle frame.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/cloud/analytics_uploader.h"
#include "platform/cloud/http_remote_config.h"
#include "platform/cloud/json_lines_analytics.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/net/http_client.h"
#include "services/remote_config.h"

namespace {

namespace fs = std::filesystem;

// The path depends on the name alone, so a second call returns the same path with the old file
// gone. The file with .sent added goes too, and removing a file that isn't there is no error.
fs::path scratchFile(const std::string& name) {
    fs::path path = fs::temp_directory_path() / ("toytrails_bench_" + name);
    fs::remove(path);
    fs::remove(path.string() + ".sent");
    return path;
}

void BM_AnalyticsRecordAppend(benchmark::State& state) {
    const fs::path path = scratchFile("append.jsonl");
    {
        platform::JsonLinesAnalytics record(path.string());
        for (auto _ : state) record.logEvent("start_level_nomal_12", {{"level", "12"}});
    }
    state.SetItemsProcessed(state.iterations());
    fs::remove(path);
}
BENCHMARK(BM_AnalyticsRecordAppend);

// Every iteration uploads a fresh record of `range(0)` events to a collector on 127.0.0.1.
void BM_AnalyticsUpload(benchmark::State& state) {
    httplib::Server collector;
    collector.Post("/collect",
                   [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    const int port = collector.bind_to_any_port("127.0.0.1");
    // Listening blocks until the collector is stopped, so it has a thread of its own. The port is
    // already bound, and the loop below holds the uploads back until the collector is running.
    std::thread serving([&] { collector.listen_after_bind(); });
    while (!collector.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/collect";
    const auto events = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path path = scratchFile("upload.jsonl");
        {
            // The record goes out of scope before the size is read, since that size is the mark
            // the upload has to reach.
            platform::JsonLinesAnalytics record(path.string());
            for (int i = 0; i < events; ++i)
                record.logEvent("win_level_nomal_" + std::to_string(i), {});
        }
        const auto size = fs::file_size(path);
        state.ResumeTiming();
        // Timed from making the uploader until sentUpTo reaches the file's size. The uploader's
        // destructor runs at the end of the iteration, after timing has resumed, so it counts as
        // well.
        platform::AnalyticsUploader uploader(path.string(), url);
        while (uploader.sentUpTo() < size) std::this_thread::yield();
        state.PauseTiming();
        state.counters["bytes"] = static_cast<double>(size);
        state.ResumeTiming();
    }
    // With 2000 events an iteration, 3 iterations count as 6000 items, so the rate reads as events
    // per second.
    state.SetItemsProcessed(state.iterations() * events);
    // stop makes the listening call return; without it join would wait forever.
    collector.stop();
    serving.join();
}
BENCHMARK(BM_AnalyticsUpload)->Arg(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

// One headless frame of an otherwise empty engine: without the services, with them idle
// after a fetch (values delivered), and with three value requests still waiting.
enum class Services { None, Fetched, Waiting };

void frameWith(benchmark::State& state, Services services) {
    platform::log::setEcho(false);
    const fs::path config = scratchFile("config.json");
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement, before anything fetches it.
    std::ofstream(config) << R"({"config_time_countdown_show_inter": 30})";
    platform::Engine engine;
    platform::HttpClient http(engine);
    platform::HttpRemoteConfig remote(
        http, services == Services::Fetched ? "file://" + config.string() : std::string());
    if (services != Services::None) {
        engine.setRemoteConfig(&remote);
        auto& init = engine.scene().createObject("init").addComponent<game::init>();
        for (const char* key : {"config_time_countdown_show_inter", "config_level_show_inter",
                                "config_level_show_popup_free"})
            init.GetValueRemoteAsync(key, [](const game::ConfigValue&) {});
        // The file reply lands within a few frames; the requests then finish.
        for (int i = 0; i < 600 && services == Services::Fetched && !init.isFetchDOne(); ++i) {
            engine.runFrame(platform::Engine::kHeadlessFrameTime);
            // Headless frames can pass faster than the reply arrives; the sleep gives it at least
            // 600 ms over the 600 turns.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        engine.runFrames(120);
    }
    for (auto _ : state) engine.runFrame(platform::Engine::kHeadlessFrameTime);
    // remote is declared after engine and so destroyed before it; the engine has to let go of the
    // pointer here.
    engine.setRemoteConfig(nullptr);
    fs::remove(config);
    platform::log::setEcho(true);
}

void BM_FrameWithoutServices(benchmark::State& state) {
    frameWith(state, Services::None);
}
void BM_FrameWithServicesIdle(benchmark::State& state) {
    frameWith(state, Services::Fetched);
}
void BM_FrameWithServicesWaiting(benchmark::State& state) {
    frameWith(state, Services::Waiting);
}
BENCHMARK(BM_FrameWithoutServices);
BENCHMARK(BM_FrameWithServicesIdle);
BENCHMARK(BM_FrameWithServicesWaiting);

}  // namespace
