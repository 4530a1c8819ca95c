// Closing the game while a hostile server holds a request: the request is given up at once
// rather than waited out to its time-out, whether it is the main loop's (remote
// configuration, world time) or the analytics upload's. The time each close took is printed
// as a figure; the tests hold only that it ended.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

#include "platform/cloud/analytics_uploader.h"
#include "platform/cloud/json_lines_analytics.h"
#include "platform/hostile_server.h"
#include "platform/loop/engine.h"
#include "platform/loopback_server.h"
#include "platform/net/http_client.h"
#include "platform/scratch_folder.h"

namespace platform {
namespace {

using testkit::HostileServer;
using testkit::Hostility;

// Far past any test's patience: a close that waited for it would never be seen to end.
constexpr HttpLimits kPatient{.connect_timeout = std::chrono::hours(1),
                              .total_timeout = std::chrono::hours(1)};
constexpr Hostility kHolding[] = {Hostility::StallsAfterHeaders, Hostility::Trickles,
                                  Hostility::SendsAGigabyte};

// Runs `close` on a thread of its own and reports whether it ended; prints how long it took.
bool closes(const char* what, Hostility hostility, const std::function<void()>& close) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    const auto start = std::chrono::steady_clock::now();
    std::thread closer([close, done] {
        close();
        *done = true;
    });
    const bool ended = testkit::waitFor([&] { return done->load(); }, [] {}, 60);
    if (!ended) {
        closer.detach();
        return false;
    }
    closer.join();
    std::printf("closing %s during %s took %.0f ms\n", what,
                std::string(testkit::nameOf(hostility)).c_str(),
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
    std::fflush(stdout);
    return true;
}

TEST(HostileClose, TheMainLoopsRequestsAreGivenUpAtOnce) {
    for (Hostility hostility : kHolding) {
        SCOPED_TRACE(std::string(testkit::nameOf(hostility)));
        HostileServer server(hostility, R"({"unixtime":1798286400})");
        Engine engine;
        auto client = std::make_unique<HttpClient>(engine, kPatient);
        // On a loaded machine the gigabyte can pass the size cap before the close and end as
        // a failure; what must never arrive is a reply.
        bool called_with_a_reply = false;
        client->get(server.url("/time"), [&](const HttpResponse& response) {
            called_with_a_reply |= response.completed;
        });
        ASSERT_TRUE(testkit::waitFor([&] { return server.requests() > 0; },
                                     [&] { engine.runFrame(Engine::kHeadlessFrameTime); }));
        engine.runFrames(3);
        ASSERT_TRUE(closes("the main loop's requests", hostility, [&] { client.reset(); }));
        EXPECT_FALSE(called_with_a_reply);
    }
}

TEST(HostileClose, TheAnalyticsUploadIsGivenUpAtOnce) {
    testkit::ScratchFolder scratch;
    const std::string path = (scratch.path() / "analytics.jsonl").string();
    JsonLinesAnalytics(path).logEvent("start_level_nomal_1", {});
    for (Hostility hostility : kHolding) {
        SCOPED_TRACE(std::string(testkit::nameOf(hostility)));
        HostileServer collector(hostility, R"({"kept": 1})");
        auto uploader = std::make_unique<AnalyticsUploader>(path, collector.url("/collect"),
                                                            UploadSettings{.limits = kPatient});
        ASSERT_TRUE(testkit::waitFor([&] { return collector.requests() > 0; }, [] {}));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(closes("the analytics upload", hostility, [&] { uploader.reset(); }));
    }
}

}  // namespace
}  // namespace platform
