/*
 * Runs the remote configuration component in a headless engine and checks it through its log
 * lines, its callbacks and the values the provider holds. The fixture serves canned replies from a
 * loopback server; `launch` rebuilds engine, HTTP client and provider around a URL, then adds the
 * component and runs one frame. From there a test must keep running frames while it waits for a
 * result. The log capture is shared by the launches of a test and cleared by each one, so line
 * positions and counts refer to the latest launch. The last test needs no engine and checks only
 * how text becomes a 32-bit number.
 */
#include "services/remote_config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>

#include "platform/cloud/http_remote_config.h"
#include "platform/hostile_frames.h"
#include "platform/hostile_server.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/loopback_server.h"
#include "platform/net/http_client.h"

namespace game {
namespace {

using platform::testkit::HostileFrames;
using platform::testkit::HostileServer;
using platform::testkit::Hostility;
using platform::testkit::LoopbackServer;
using platform::testkit::waitFor;

// Whole log lines: some tests compare them for equality, so a change of wording or spacing in the
// component fails here.
const std::string kCompleted = "[Quorvane]==> Fetch completed successfully! <==";
const std::string kFaulted = "[Quorvane]==> Fetch encountered an error <==";
const std::string kUnknownFailure = "[Quorvane]==> Fetch failed for unknown reason <==";

// `init` alone on an engine, fetching from a loopback server.
class RemoteConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server_.server().Get("/config", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"config_time_countdown_show_inter": 12, "greeting": "hi"})",
                            "application/json");
        });
        // Gives no reply until the server is released, so the client's request stays pending for
        // as long as a test needs.
        server_.server().Get("/silent", [this](const httplib::Request&, httplib::Response&) {
            server_.holdUntilReleased();
        });
        // The 120 seconds come back in the throttling test, which expects the logged time to lie
        // that far ahead.
        server_.server().Get("/busy", [](const httplib::Request&, httplib::Response& res) {
            res.status = 429;
            res.set_header("Retry-After", "120");
        });
        server_.server().Get(
            "/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        // The body breaks off after one complete pair, so a reader that kept what it had parsed so
        // far would leave the value 5 behind.
        server_.server().Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"config_level_show_inter\": 5,", "application/json");
        });
        // Valid JSON, but with an array at the top where an object of keys is needed.
        server_.server().Get("/list", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("[1, 2]", "application/json");
        });
        server_.start();
    }

    // May be called repeatedly in one test. The provider refers to the client and the client to
    // the engine, so they are torn down in that order before a new engine takes over. The
    // analytics and provider are set before the component is added, because its first frame
    // already uses them.
    void launch(const std::string& url, platform::HttpLimits limits = {}) {
        remote_.reset();
        http_.reset();
        engine_ = std::make_unique<platform::Engine>();
        engine_->setAnalytics(&analytics_);
        http_ = std::make_unique<platform::HttpClient>(*engine_, limits);
        remote_ = std::make_unique<platform::HttpRemoteConfig>(*http_, url);
        engine_->setRemoteConfig(remote_.get());
        // Off until init's dependency check turns collection on, whatever its result.
        engine_->setAnalyticsCollectionEnabled(false);
        // Cleared just before the component exists, so that its own first line is the first in the
        // log.
        log_.clear();
        init_ = &engine_->scene().createObject("init").addComponent<init>();
        engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    }
    void frame() { engine_->runFrame(platform::Engine::kHeadlessFrameTime); }
    // Runs frames while waiting, and returns false if the line has not come by the time `waitFor`
    // gives up.
    bool untilLogged(const std::string& line) {
        return waitFor([&] { return log_.contains(line); }, [&] { frame(); });
    }

    // Members are destroyed from the last to the first, so the provider goes before the client,
    // the client before the engine, and the log capture outlasts them all. Keep that order when
    // adding a field.
    platform::log::Capture log_;
    LoopbackServer server_;
    platform::MemoryAnalytics analytics_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<platform::HttpClient> http_;
    std::unique_ptr<platform::HttpRemoteConfig> remote_;
    // Owned by the engine's scene; a new launch replaces the engine, so a pointer copied from an
    // earlier launch is no longer valid.
    init* init_ = nullptr;
};

TEST_F(RemoteConfigTest, ValuesArriveOnceTheFetchIsActiveAndAMissingKeyIsLogged) {
    launch(server_.url("/config"));
    // Optionals tell a callback that never ran from one that delivered 0 or an empty text.
    std::optional<std::int64_t> countdown;
    std::optional<std::string> greeting;
    int missing_calls = 0;
    // Asked before the reply: the request waits for it.
    init_->GetValueRemoteAsync("config_time_countdown_show_inter",
                               [&](const ConfigValue& v) { countdown = v.LongValue(); });
    ASSERT_TRUE(waitFor([&] { return countdown.has_value(); }, [&] { frame(); }));
    EXPECT_EQ(*countdown, 12);
    EXPECT_TRUE(init_->isFetchDOne());
    // The expected order is both that of the reply and the alphabetical one, so this check does
    // not tell the two apart.
    EXPECT_EQ(init_->_keyConfigs,
              (std::vector<std::string>{"config_time_countdown_show_inter", "greeting"}));

    init_->GetValueRemoteAsync("greeting", [&](const ConfigValue& v) { greeting = v.text; });
    // A missing key is reported by one log line alone: the callback must not run, not even with a
    // default value.
    init_->GetValueRemoteAsync("config_level_show_popup_free",
                               [&](const ConfigValue&) { ++missing_calls; });
    engine_->runFrames(3);
    EXPECT_EQ(greeting, "hi");
    EXPECT_EQ(missing_calls, 0);
    EXPECT_EQ(log_.count("[Quorvane]==>Remote dont have key config_level_show_popup_free !<=="),
              1u);
    // The first three lines are checked by position. The third holds a time that varies, so only
    // its beginning and end are compared.
    const auto texts = log_.texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Fetching data...");
    EXPECT_EQ(texts[1], kCompleted);
    EXPECT_TRUE(
        texts[2].starts_with("[Quorvane]==> Remote data loaded and ready (last fetch time "))
        << texts[2];
    EXPECT_TRUE(texts[2].ends_with(").<==")) << texts[2];
}

TEST_F(RemoteConfigTest, FailedFetchesAreLoggedAndNoValueIsEverActive) {
    struct Case {
        const char* name;
        std::string url;
        std::string status_line;  // a prefix of the second line
        std::string detail;       // the provider's own line
    };
    // "onnect" lacks its first letter so that it matches the word with a capital or a small one.
    const Case cases[] = {
        {"throttled", server_.url("/busy"), "[Quorvane]==> Fetch throttled until ",
         "the server asks to wait (HTTP 429)"},
        {"server error", server_.url("/broken"), kUnknownFailure, "HTTP status 500"},
        {"cut-off JSON", server_.url("/garbage"), kUnknownFailure, "not a JSON object"},
        {"not an object", server_.url("/list"), kUnknownFailure, "not a JSON object"},
        {"refused", platform::testkit::refusedUrl(), kUnknownFailure, "onnect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launch(c.url);
        ASSERT_TRUE(untilLogged(kFaulted));
        const auto texts = log_.texts();
        // The reason must be the very next line after the fault line, so the end is ruled out
        // before `at[1]` is read.
        auto at = std::find(texts.begin(), texts.end(), kFaulted);
        ASSERT_NE(at + 1, texts.end());
        EXPECT_TRUE(at[1].starts_with(c.status_line)) << at[1];
        bool detailed = false;
        for (const auto& t : texts) detailed |= t.find(c.detail) != std::string::npos;
        EXPECT_TRUE(detailed);
        // Further frames give a late activation the chance to show itself before the state is
        // checked.
        engine_->runFrames(90);
        EXPECT_FALSE(init_->isFetchDOne());
        EXPECT_TRUE(init_->_keyConfigs.empty());
        EXPECT_FALSE(remote_->value("config_level_show_inter"));
    }
}

// Every way a server can misbehave ends in a logged failure that activates nothing, or, for
// a sound reply with bytes after its end, in the reply's own values alone. Frames go on while
// a request hangs.
TEST_F(RemoteConfigTest, AHostileServerActivatesNothingItShouldNotAndHoldsNoFrame) {
    struct Case {
        Hostility hostility;
        const char* detail;  // in the provider's line; empty when the fetch completes
        bool hangs;
    };
    const Case cases[] = {
        {Hostility::Refuses, "onnect", false},
        {Hostility::StallsAfterHeaders, "timed out", true},
        {Hostility::Trickles, "timed out", true},
        {Hostility::SendsAGigabyte, "the reply is larger than 1024 KB", false},
        {Hostility::BytesAfterTheEnd, "", false},
        {Hostility::InvalidUtf8, "the reply is not a JSON object", false},
        {Hostility::DeepJson, "the reply is not a JSON object", false},
        {Hostility::RedirectsToItself, "redirects", false},
        {Hostility::HtmlPage, "the reply is not a JSON object", false},
        {Hostility::ClosesMidBody, "closed", false},
    };
    HostileFrames timed("remote configuration");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(platform::testkit::nameOf(c.hostility)));
        HostileServer server(c.hostility, R"({"config_level_show_inter": 7, "greeting": "hi"})");
        // The short limits bound the hanging cases, which end only when the total of 1.5 seconds
        // runs out.
        launch(server.url("/config"), {.connect_timeout = std::chrono::milliseconds(500),
                                       .total_timeout = std::chrono::milliseconds(1500)});
        timed.begin(c.hostility);
        ASSERT_TRUE(waitFor([&] { return log_.contains(kFaulted) || log_.contains(kCompleted); },
                            [&] { timed.frame([&] { frame(); }); }));
        // Frames kept coming while the request hung.
        if (c.hangs) {
            // A request that blocked the loop would let only a few frames through before its
            // timeout.
            EXPECT_GT(timed.frames(), 20);
        }
        engine_->runFrames(3);
        if (*c.detail == '\0') {
            EXPECT_TRUE(init_->isFetchDOne());
            EXPECT_EQ(remote_->value("config_level_show_inter"), "7");
            // The key belongs to the bytes sent after the reply's end; finding it would mean they
            // were read as configuration.
            EXPECT_EQ(remote_->value(std::string(HostileServer::kSmuggledKey)), std::nullopt);
            continue;
        }
        EXPECT_TRUE(log_.contains(kFaulted));
        EXPECT_TRUE(log_.contains(kUnknownFailure));
        const auto texts = log_.texts();
        // Prefix and detail must stand in the same line; two separate lines holding one each do
        // not count.
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
            return t.starts_with("remote configuration fetch failed: ") &&
                   t.find(c.detail) != std::string::npos;
        })) << c.detail;
        EXPECT_FALSE(init_->isFetchDOne());
        EXPECT_TRUE(init_->_keyConfigs.empty());
        EXPECT_FALSE(remote_->value("config_level_show_inter"));
        if (c.hostility == Hostility::SendsAGigabyte) {
            // 2^28 bytes is 256 times the 1024 KB named in the log line. The bound is loose, but a
            // client that read the whole gigabyte before refusing it would exceed it.
            EXPECT_LT(server.bodyBytesSent(), 1u << 28);
        }
    }
}

TEST_F(RemoteConfigTest, AThrottledFetchNamesTheServersTime) {
    launch(server_.url("/busy"));
    const auto asked = std::chrono::system_clock::now();
    ASSERT_TRUE(untilLogged(kFaulted));
    const std::string prefix = "[Quorvane]==> Fetch throttled until ";
    std::string line;
    // Keeps the last matching line if there are several.
    for (const auto& t : log_.texts())
        if (t.starts_with(prefix)) line = t;
    ASSERT_FALSE(line.empty());
    std::tm local{};
    ASSERT_NE(strptime(line.c_str() + prefix.size(), "%Y-%m-%d %H:%M:%S", &local), nullptr) << line;
    // Lets `mktime` work out whether daylight saving applies. The zero from the initialiser would
    // mean standard time and shift the result by an hour in summer.
    local.tm_isdst = -1;
    const auto until = std::chrono::system_clock::from_time_t(std::mktime(&local));
    // The printed time has whole seconds and `asked` is taken after the launch, so a few seconds
    // of tolerance are needed around 120.
    EXPECT_NEAR(std::chrono::duration<double>(until - asked).count(), 120, 3) << line;
    EXPECT_TRUE(line.ends_with(" <=="));

    // Asking again inside the window does not knock on the server's door.
    log_.clear();
    // No frame runs after this call, so the refusal must be logged before it returns, with no
    // request left pending.
    init_->FetchRemoteConfig();
    EXPECT_TRUE(log_.contains(kFaulted));
    EXPECT_EQ(http_->pending(), 0u);
}

TEST_F(RemoteConfigTest, WithoutAUrlNothingIsFetchedAndAnalyticsStillCollect) {
    launch("");
    EXPECT_TRUE(
        log_.contains("[Quorvane]==> Could not resolve all dependencies: unconfigured <=="));
    EXPECT_FALSE(log_.contains("Fetching data..."));
    EXPECT_EQ(http_->pending(), 0u);
    // Collection was switched off in `launch`, so a recorded event shows that the component turned
    // it on even though its dependency check failed.
    engine_->logEvent("start_level_nomal_1");
    EXPECT_EQ(analytics_.names(), std::vector<std::string>{"start_level_nomal_1"});
}

TEST_F(RemoteConfigTest, ASilentServerTimesOutAfter360PollsOfGameTime) {
    launch(server_.url("/silent"));
    int calls = 0;
    init_->GetValueRemoteAsync("config_level_show_inter", [&](const ConfigValue&) { ++calls; });
    const std::string timeout =
        "[Quorvane]==>Fetch data config_level_show_inter fail, becuz time out! Check your "
        "network please!<==";
    // Half-second frames: game time runs far ahead of the clock on the wall.
    while (engine_->time().time() < 359.0) engine_->runFrame(0.5);
    // The checks stand one second either side of 360: no timeout line at 359, exactly one at 361.
    EXPECT_FALSE(log_.contains(timeout));
    while (engine_->time().time() < 361.0) engine_->runFrame(0.5);
    EXPECT_EQ(log_.count(timeout), 1u);
    EXPECT_EQ(calls, 0);
    // The timeout ends only the wait for the value; the HTTP request underneath stays open.
    EXPECT_EQ(http_->pending(), 1u) << "the fetch is still out";
}

TEST_F(RemoteConfigTest, ASecondCopyDestroysItselfWhileTheFirstStaysTheOne) {
    launch(server_.url("/config"));
    // The reference is dead after the next frame, which destroys the object; later checks look it
    // up by name instead.
    GameObject& copy = engine_->scene().createObject("init copy");
    copy.addComponent<init>();
    frame();
    EXPECT_EQ(engine_->scene().find("init copy"), nullptr);
    EXPECT_EQ(init::Instance(), init_);
    ASSERT_TRUE(waitFor([&] { return init_->isFetchDOne(); }, [&] { frame(); }));
    // The copy's own fetch still ran to its end.
    EXPECT_EQ(log_.count("Fetching data..."), 2u);
    // The two fetches may finish in different frames, so the second completion is waited for as
    // well.
    EXPECT_TRUE(waitFor([&] { return log_.count(kCompleted) == 2; }, [&] { frame(); }));
}

// The game's counters are 32-bit: a value past their range must not wrap round to a small
// or negative count (2^32 + 5 once read as 5), and one that is no integer reads as 0.
TEST(ConfigValueTest, IntValueHoldsTheTextToTheCountersRange) {
    // Values that fit 64 bits are clamped to the nearer 32-bit end: 4294967301, which is 2^32 + 5,
    // gives 2147483647. Twenty nines do not fit 64 bits either and count as no integer, hence 0.
    // The minimum is written as a subtraction because 2147483648 itself does not fit a 32-bit int.
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"12", 12},
        {"-3", -3},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"4294967301", 2147483647},
        {"-2147483649", -2147483647 - 1},
        {"-9223372036854775808", -2147483647 - 1},
        {"99999999999999999999", 0},
        {"1.5", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConfigValue{c.text}.IntValue(), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace game
