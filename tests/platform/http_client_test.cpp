/*
 * Tests HTTP transfers against a local server at two levels. The blocking performHttp() is called
 * directly where limits, errors and cancelling matter, while HttpClient is used where it matters
 * that a reply is handed over inside an engine frame. For the client, a test must therefore run
 * frames after get(), or its callback never fires.
 */
#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/loop/engine.h"
#include "platform/loopback_server.h"

namespace platform {
namespace {

using testkit::LoopbackServer;
using testkit::waitFor;

class HttpClientTest : public ::testing::Test {
  protected:
    // The reply of one GET, delivered through the engine's frames.
    HttpResponse fetch(HttpClient& client, const std::string& url) {
        // Filled by the callback during one of the frames that the wait below runs.
        std::optional<HttpResponse> reply;
        client.get(url, [&](const HttpResponse& r) { reply = r; });
        EXPECT_TRUE(waitFor([&] { return reply.has_value(); },
                            [&] { engine_.runFrame(Engine::kHeadlessFrameTime); }));
        // A wait that ran out has already been recorded as a failure; the empty reply lets the
        // test carry on without reading an unset value.
        return reply.value_or(HttpResponse{});
    }

    LoopbackServer server_;
    Engine engine_;
};

TEST_F(HttpClientTest, TheReplyArrivesInAFrameOnTheMainThread) {
    server_.server().Get("/config", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"a\": 1}", "application/json");
    });
    server_.start();
    HttpClient client(engine_);
    std::optional<HttpResponse> reply;
    std::thread::id delivered_on;
    client.get(server_.url("/config"), [&](const HttpResponse& r) {
        reply = r;
        delivered_on = std::this_thread::get_id();
    });
    // However long the frames wait, nothing arrives between them.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(reply);
    EXPECT_EQ(client.pending(), 1u);
    // One frame is enough, because the transfer had the 200 ms of sleep above to finish in.
    engine_.runFrame(Engine::kHeadlessFrameTime);
    ASSERT_TRUE(reply);
    EXPECT_EQ(delivered_on, std::this_thread::get_id());
    EXPECT_TRUE(reply->ok());
    EXPECT_EQ(reply->body, "{\"a\": 1}");
    EXPECT_EQ(client.pending(), 0u);
}

TEST_F(HttpClientTest, APostCarriesItsBodyAndType) {
    // Written by the handler while performHttp() blocks, and read only after the reply has come
    // back.
    std::string body, type;
    server_.server().Post("/events", [&](const httplib::Request& req, httplib::Response& res) {
        body = req.body;
        type = req.get_header_value("Content-Type");
        res.status = 204;
    });
    server_.start();
    HttpRequest request;
    request.method = "POST";
    request.url = server_.url("/events");
    request.body = "{\"name\":\"x\"}\n";
    request.content_type = "application/x-ndjson";
    HttpResponse reply = performHttp(request, HttpLimits{});
    EXPECT_TRUE(reply.ok()) << reply.error;
    // 204 has no body, yet it must count as ok.
    EXPECT_EQ(reply.status, 204);
    EXPECT_EQ(body, request.body);
    EXPECT_EQ(type, "application/x-ndjson");
}

TEST_F(HttpClientTest, FailuresComeBackAsIncompleteRepliesWithTheirReason) {
    server_.server().Get("/huge", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(2 * 1024 * 1024, 'x'), "text/plain");
    });
    server_.server().Get("/silent", [&](const httplib::Request&, httplib::Response&) {
        server_.holdUntilReleased();
    });
    server_.server().Get("/away", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/hostname");
    });
    server_.start();
    HttpLimits quick;
    // Keeps the case that never answers down to half a second.
    quick.total_timeout = std::chrono::milliseconds(500);
    struct Case {
        const char* name;
        std::string url;
        const char* reason;
    };
    // The reasons are fragments of the expected error text. Some leave out the first letter, so
    // "Timed out" and "timed out" both match.
    const Case cases[] = {
        {"refused", testkit::refusedUrl(), "onnect"},
        {"over the cap", server_.url("/huge"), "larger than 1024 KB"},
        {"never answers", server_.url("/silent"), "imed out"},
        {"redirected to a local file", server_.url("/away"), "file"},
        {"another scheme", "gopher://127.0.0.1/", "gopher"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request;
        request.url = c.url;
        HttpResponse reply = performHttp(request, quick);
        EXPECT_FALSE(reply.completed);
        EXPECT_FALSE(reply.ok());
        // Whatever had arrived before the failure must not be handed on as a body.
        EXPECT_TRUE(reply.body.empty());
        EXPECT_NE(reply.error.find(c.reason), std::string::npos) << reply.error;
    }
}

TEST_F(HttpClientTest, StatusAndRetryAfterReachTheCaller) {
    server_.server().Get("/busy", [](const httplib::Request&, httplib::Response& res) {
        res.status = 429;
        res.set_header("Retry-After", "120");
    });
    server_.start();
    HttpClient client(engine_);
    HttpResponse reply = fetch(client, server_.url("/busy"));
    // An error status is still a complete reply: completed tells whether the exchange finished,
    // ok() whether it succeeded.
    EXPECT_TRUE(reply.completed);
    EXPECT_FALSE(reply.ok());
    EXPECT_EQ(reply.status, 429);
    const auto now = std::chrono::system_clock::now();
    // A plain number counts seconds from the time passed in.
    EXPECT_EQ(reply.retryAfter(now), now + std::chrono::seconds(120));

    HttpResponse dated;
    dated.retry_after = "Wed, 21 Oct 2015 07:28:00 GMT";
    // A date is absolute, so the time passed in plays no part; 1445412480 is that same moment in
    // Unix seconds.
    EXPECT_EQ(dated.retryAfter(now), std::chrono::system_clock::from_time_t(1445412480));
    // Empty, wordy and negative values give no time at all, rather than one that is now or in the
    // past.
    for (const char* unusable : {"", "soon", "-5"}) {
        HttpResponse r;
        r.retry_after = unusable;
        EXPECT_FALSE(r.retryAfter(now)) << unusable;
    }
}

TEST_F(HttpClientTest, AFileUrlReadsTheFile) {
    const auto path = std::filesystem::temp_directory_path() / "toytrails_http_file.json";
    std::ofstream(path) << "{\"k\": \"v\"}";
    HttpClient client(engine_);
    HttpResponse reply = fetch(client, "file://" + path.string());
    std::filesystem::remove(path);
    EXPECT_TRUE(reply.ok()) << reply.error;
    EXPECT_EQ(reply.body, "{\"k\": \"v\"}");
}

TEST_F(HttpClientTest, ARequestThatNeverEndsIsAbortedNotWaitedFor) {
    server_.server().Get("/silent", [&](const httplib::Request&, httplib::Response&) {
        server_.holdUntilReleased();
    });
    server_.start();
    HttpLimits patient;
    // Far longer than the 100 ms before the abort, so a quick return can only come from the flag.
    patient.total_timeout = std::chrono::seconds(50);
    std::atomic<bool> abort{false};
    std::thread closer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        abort = true;
    });
    HttpRequest request;
    request.url = server_.url("/silent");
    HttpResponse reply = performHttp(request, patient, &abort);
    // Joined before the checks, since a thread object destroyed while still joinable ends the
    // program.
    closer.join();
    EXPECT_FALSE(reply.completed);
    EXPECT_EQ(reply.error, "the request was cancelled");

    // A client closed with the request in flight never runs its callback.
    bool called = false;
    {
        // The inner scope destroys the client while its request is still pending. The flag lives
        // outside it, and the frames run afterwards give a late callback its chance to show
        // itself.
        HttpClient client(engine_, patient);
        client.get(server_.url("/silent"), [&](const HttpResponse&) { called = true; });
        engine_.runFrames(3);
        EXPECT_EQ(client.pending(), 1u);
    }
    engine_.runFrames(3);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace platform
