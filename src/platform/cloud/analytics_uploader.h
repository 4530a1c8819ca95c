#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "platform/net/http_client.h"

namespace platform {

struct UploadSettings {
    std::chrono::milliseconds first_retry{1000};
    std::chrono::milliseconds longest_retry{60000};
    // Without a wake-up the record is looked at this often.
    std::chrono::milliseconds idle_check{30000};
    std::size_t batch_events = 200;
    HttpLimits limits;
};

// Sends the events of a JSON-lines record to a collector by HTTP POST, in batches of whole
// lines (body as written, "application/x-ndjson"), on a thread of its own. The record is
// never changed: how far the collector has acknowledged with a 2xx is kept in
// "<record>.sent", written atomically after each acknowledged batch. A crash or a dropped
// connection before that write sends the batch again with the same event ids, so nothing
// is lost and a collector that keeps ids once sees every event once. Failures retry with a
// doubling wait. Lines that are not JSON objects are skipped with a log line.
class AnalyticsUploader {
  public:
    AnalyticsUploader(std::string record_path, std::string url, UploadSettings settings = {});
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;
    // Stops at once: a request in flight is aborted and its batch goes again next time.
    ~AnalyticsUploader();

    // New lines are in the record.
    void notify();
    // Bytes of the record the collector has acknowledged (or that were skipped as damaged).
    std::uint64_t sentUpTo() const { return sent_up_to_.load(); }
    std::uint64_t sentEvents() const { return sent_events_.load(); }

  private:
    struct Batch {
        std::string body;
        std::size_t events = 0;
        std::uint64_t bytes = 0;  // whole lines read, sent or skipped
    };
    void run();
    Batch readBatch(std::uint64_t& from);
    std::uint64_t loadMark();
    void saveMark(std::uint64_t mark);
    // Sleeps until notified, stopped or `wait` passed; true when stopping.
    bool sleep(std::chrono::milliseconds wait);

    std::string record_path_;
    std::string mark_path_;
    std::string url_;
    UploadSettings settings_;
    std::atomic<std::uint64_t> sent_up_to_{0};
    std::atomic<std::uint64_t> sent_events_{0};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool notified_ = false;
    std::thread worker_;
};

}  // namespace platform
