/*
 * Checks that events written to a JSON-lines record reach an HTTP collector without loss or
 * repetition, whatever the collector answers. The uploader works on its own thread: it reads the
 * record, posts batches and keeps a mark in a ".sent" file beside it, a byte offset of how far the
 * collector has acknowledged. Tests wait until that mark equals the record's size, then compare
 * the ids the collector saw with those in the record. Since server, uploader and test run on
 * different threads, shared state is read under a lock.
 */
#include "platform/cloud/analytics_uploader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/cloud/json_lines_analytics.h"
#include "platform/hostile_frames.h"
#include "platform/hostile_server.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/loopback_server.h"
#include "platform/scratch_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testkit::HostileServer;
using testkit::Hostility;
using testkit::LoopbackServer;
using testkit::waitFor;

// A collector that answers `failures` requests with 503 before it accepts, and keeps every
// accepted body and every id it saw.
class Collector {
  public:
    explicit Collector(int failures = 0) : failures_(failures) {
        server_.server().Post("/collect",
                              [this](const httplib::Request& req, httplib::Response& res) {
                                  // The handler runs on the server's thread while the test reads
                                  // the results, so the whole request is handled under the lock.
                                  std::lock_guard lock(mutex_);
                                  ++requests_;
                                  if (failures_ > 0) {
                                      --failures_;
                                      res.status = 503;
                                      // A refused batch leaves before anything is noted, so only
                                      // accepted events appear in the counts.
                                      return;
                                  }
                                  bodies_.push_back(req.body);
                                  std::istringstream in(req.body);
                                  // A body holds one JSON event per line. Counting each id, rather
                                  // than just storing it, is what makes an event sent twice
                                  // visible.
                                  for (std::string line; std::getline(in, line);)
                                      ++seen_[nlohmann::json::parse(line)["id"].get<std::string>()];
                                  res.status = 200;
                              });
        server_.start();
    }
    std::string url() const { return server_.url("/collect"); }
    std::map<std::string, int> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    int requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    std::vector<std::string> bodies() {
        std::lock_guard lock(mutex_);
        return bodies_;
    }

  private:
    std::mutex mutex_;
    int failures_;
    int requests_ = 0;
    std::map<std::string, int> seen_;
    std::vector<std::string> bodies_;
    // Declared last so that it is destroyed first, while the lock and the containers its handler
    // uses still exist.
    LoopbackServer server_;
};

class AnalyticsUploaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Short waits keep the retries quick, and the small batch size makes 25 events need
        // several requests.
        settings_.first_retry = std::chrono::milliseconds(20);
        settings_.idle_check = std::chrono::milliseconds(50);
        settings_.batch_events = 10;
    }
    std::vector<std::string> recordedIds() const {
        std::ifstream in(path_);
        std::vector<std::string> ids;
        // Lines that aren't valid JSON are left out, so this gives the events a collector should
        // receive and not every line of the file.
        for (std::string line; std::getline(in, line);)
            if (nlohmann::json::accept(line)) ids.push_back(nlohmann::json::parse(line)["id"]);
        return ids;
    }
    std::uint64_t recordSize() const { return fs::file_size(path_); }
    bool untilSent(const AnalyticsUploader& uploader) {
        // The size is read again on each poll, so the wait also covers events appended in the
        // meantime. It includes damaged lines, which the mark has to pass as well.
        return waitFor([&] { return uploader.sentUpTo() == recordSize(); }, [] {});
    }
    static std::map<std::string, int> once(const std::vector<std::string>& ids) {
        std::map<std::string, int> out;
        for (const auto& id : ids) out[id] = 1;
        return out;
    }

    testkit::ScratchFolder scratch_;
    // Built from the scratch folder, which must therefore be declared before it.
    const std::string path_ = (scratch_.path() / "analytics.jsonl").string();
    UploadSettings settings_;
    log::Capture log_;
};

TEST_F(AnalyticsUploaderTest, ACollectorThatFailsTwiceGetsEveryEventOnce) {
    Collector collector(2);
    JsonLinesAnalytics record(path_);
    AnalyticsUploader uploader(path_, collector.url(), settings_);
    // Tells the uploader about each new event, so it needn't wait for its next idle check.
    record.setOnAppended([&] { uploader.notify(); });
    for (int i = 0; i < 25; ++i) record.logEvent("start_level_nomal_" + std::to_string(i), {});
    ASSERT_TRUE(untilSent(uploader));
    EXPECT_EQ(collector.seen(), once(recordedIds()));
    EXPECT_EQ(collector.seen().size(), 25u);
    EXPECT_EQ(uploader.sentEvents(), 25u);
    // Full batches would be 10, 10 and 5, so with the two refusals at least five requests are
    // needed. There can be more, because the uploader may pick up events while the test is still
    // writing them.
    EXPECT_GE(collector.requests(), 2 + 3) << "two refusals, then batches of ten";
    // Nothing was taken out of the record, and the mark says how far it went.
    EXPECT_EQ(recordedIds().size(), 25u);
    std::ifstream mark(path_ + ".sent");
    std::uint64_t saved = 0;
    mark >> saved;
    EXPECT_EQ(saved, recordSize());
    // Two uploads failed, but the message is expected once: a repeated failure of the same kind
    // isn't logged again.
    EXPECT_EQ(log_.count("analytics upload failed (HTTP status 503); the events stay in the "
                         "record and go again later"),
              1u);
}

TEST_F(AnalyticsUploaderTest, ARestartSendsOnlyWhatTheCollectorHasNotAcknowledged) {
    Collector collector;
    {
        // The record and the uploader live in a block of their own, so leaving it ends the first
        // run. Only the files are left for the second one to continue from.
        JsonLinesAnalytics record(path_);
        for (int i = 0; i < 5; ++i) record.logEvent("win_level_nomal_" + std::to_string(i), {});
        AnalyticsUploader uploader(path_, collector.url(), settings_);
        ASSERT_TRUE(untilSent(uploader));
    }
    // A damaged line between the runs is skipped, not sent and not stuck on.
    std::ofstream(path_, std::ios::app) << "{\"id\": \"broken\n";
    {
        JsonLinesAnalytics record(path_);
        for (int i = 0; i < 3; ++i) record.logEvent("fail_level_nomal_" + std::to_string(i), {});
        AnalyticsUploader uploader(path_, collector.url(), settings_);
        ASSERT_TRUE(untilSent(uploader));
        // The count belongs to this uploader alone: the five events of the first run aren't in it,
        // and the damaged line isn't either.
        EXPECT_EQ(uploader.sentEvents(), 3u);
    }
    EXPECT_EQ(collector.seen(), once(recordedIds()));
    // Five events before and three after make eight ids. The comparison above also requires each
    // to have come exactly once.
    EXPECT_EQ(collector.seen().size(), 8u);
    EXPECT_TRUE(log_.contains("analytics: skipping a damaged line of " + path_));
}

TEST_F(AnalyticsUploaderTest, ABatchWhoseAnswerWasLostGoesAgainWithTheSameIds) {
    // The collector keeps the first request but its answer never arrives (503 stands in for
    // the dropped connection); the mark stays, and the same lines go again.
    std::mutex mutex;
    std::vector<std::string> bodies;
    LoopbackServer server;
    server.server().Post("/collect", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        bodies.push_back(req.body);
        // The body was stored just before, so a size of 1 means that this is the first request.
        res.status = bodies.size() == 1 ? 503 : 200;
    });
    server.start();
    JsonLinesAnalytics record(path_);
    for (int i = 0; i < 4; ++i) record.logEvent("next_level_nomal_" + std::to_string(i), {});
    AnalyticsUploader uploader(path_, server.url("/collect"), settings_);
    ASSERT_TRUE(untilSent(uploader));
    std::lock_guard lock(mutex);
    // Exactly two requests, because all four events were in the record before the uploader started
    // and fit into one batch. The bodies must then match byte for byte, ids included.
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], bodies[1]);
}

// Only a reply that says the collector kept the batch moves the mark; everything else is
// logged and the events wait in the record. The uploader only reads the status, so a 200
// whose body is odd JSON is still an acknowledgement.
TEST_F(AnalyticsUploaderTest, AHostileCollectorNeverMovesTheMarkWithoutAnAcknowledgement) {
    struct Case {
        Hostility hostility;
        const char* detail;  // in the failure line; empty when the batch counts as kept
    };
    const Case cases[] = {
        {Hostility::Refuses, "onnect"},
        {Hostility::StallsAfterHeaders, "timed out"},
        {Hostility::Trickles, "timed out"},
        {Hostility::SendsAGigabyte, "the reply is larger than 1024 KB"},
        {Hostility::BytesAfterTheEnd, ""},
        {Hostility::InvalidUtf8, ""},
        {Hostility::DeepJson, ""},
        {Hostility::RedirectsToItself, "redirects"},
        {Hostility::HtmlPage, "the reply is a web page, not the collector's"},
        {Hostility::ClosesMidBody, "closed"},
    };
    // A retry wait far longer than the test allows just one attempt for each case, so the outcome
    // seen is that of a single reply.
    settings_.first_retry = std::chrono::minutes(1);
    // The total limit also ends replies that keep sending a little at a time, which a limit on
    // connecting alone wouldn't.
    settings_.limits = {.connect_timeout = std::chrono::milliseconds(500),
                        .total_timeout = std::chrono::milliseconds(1500)};
    // The upload runs on a thread of its own; the game's frames reach it only to say new
    // events are in the record.
    Engine engine;
    testkit::HostileFrames timed("analytics collector");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(testkit::nameOf(c.hostility)));
        // Every case starts with no record, no mark and an empty log, or the previous case's
        // failure line would end the wait below at once.
        fs::remove(path_);
        fs::remove(path_ + ".sent");
        log_.clear();
        HostileServer collector(c.hostility, R"({"kept": 3})");
        {
            JsonLinesAnalytics record(path_);
            for (int i = 0; i < 3; ++i)
                record.logEvent("start_level_nomal_" + std::to_string(i), {});
        }
        // Destroyed before the server, in the middle of its retry wait or of a stalled request.
        AnalyticsUploader uploader(path_, collector.url("/collect"), settings_);
        const std::string failed = "analytics upload failed (";
        timed.begin(c.hostility);
        // Waits for either outcome, an acknowledgement or a logged failure, so that a case that
        // goes the wrong way fails in the checks below. Frames keep running meanwhile and are
        // timed, to show that the collector's behaviour doesn't hold up the game's loop.
        ASSERT_TRUE(waitFor(
            [&] {
                return uploader.sentUpTo() == recordSize() ||
                       std::ranges::any_of(log_.texts(),
                                           [&](const auto& t) { return t.starts_with(failed); });
            },
            [&] {
                timed.frame([&] {
                    uploader.notify();
                    engine.runFrame(Engine::kHeadlessFrameTime);
                });
            }));
        if (*c.detail == '\0') {
            EXPECT_EQ(uploader.sentEvents(), 3u);
            continue;
        }
        EXPECT_EQ(uploader.sentUpTo(), 0u);
        EXPECT_EQ(uploader.sentEvents(), 0u);
        // With no earlier acknowledgement there must be no mark file at all, not even one that
        // says 0.
        EXPECT_FALSE(fs::exists(path_ + ".sent"));
        const auto texts = log_.texts();
        // All three parts have to be in the same message: the common opening, this case's reason
        // and the promise that the events stay.
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& t) {
            return t.starts_with(failed) && t.find(c.detail) != std::string::npos &&
                   t.ends_with("); the events stay in the record and go again later");
        })) << c.detail;
    }
}

TEST_F(AnalyticsUploaderTest, AMarkPastTheEndOfTheRecordSendsTheRecordAgain) {
    Collector collector;
    JsonLinesAnalytics record(path_);
    record.logEvent("start_level_nomal_1", {});
    // Far beyond the end of a record with a single event, and written before the uploader exists
    // so that it finds it on starting. Such an offset can't belong to this record, so sending is
    // expected to begin at its first byte.
    std::ofstream(path_ + ".sent") << "999999\n";
    AnalyticsUploader uploader(path_, collector.url(), settings_);
    ASSERT_TRUE(untilSent(uploader));
    EXPECT_EQ(collector.seen(), once(recordedIds()));
}

}  // namespace
}  // namespace platform
