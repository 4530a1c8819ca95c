/*
 * Sends recorded analytics events to a collector from a worker thread that lives as long as the
 * object. The worker reads whole lines of the record from a byte mark, posts them as one batch,
 * and moves the mark only once the batch is acknowledged. The mark is kept in a file beside the
 * record, so a restart carries on from there. A stop or crash between sending and saving makes a
 * batch go twice instead of being lost. notify() and the destructor reach the worker through flags
 * guarded by the mutex.
 */
#include "platform/cloud/analytics_uploader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "platform/storage/file_replace.h"

namespace platform {
namespace {

constexpr std::size_t kMaxBatchBytes = 512 * 1024;

// Empty when the collector kept the batch. A web page answered with 200 comes from a captive
// portal or a proxy that never passed the batch on: taking it as kept would lose the events.
std::string whyNotAcknowledged(const HttpResponse& response) {
    if (!response.completed) return response.error;
    if (!response.ok()) return "HTTP status " + std::to_string(response.status);
    // Media types ignore case and may carry a suffix such as a charset, hence the lower-casing and
    // the prefix test.
    std::string type = response.content_type;
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (type.starts_with("text/html")) return "the reply is a web page, not the collector's";
    return {};
}

}  // namespace

AnalyticsUploader::AnalyticsUploader(std::string record_path, std::string url,
                                     UploadSettings settings)
    : record_path_(std::move(record_path)),
      mark_path_(record_path_ + ".sent"),
      url_(std::move(url)),
      settings_(settings) {
    // Started in the body, once the members are initialised, because run() uses them straight
    // away.
    worker_ = std::thread([this] { run(); });
}

AnalyticsUploader::~AnalyticsUploader() {
    {
        // Changing the flag under the lock keeps the worker from testing it, missing the wake-up
        // and then sleeping its full wait.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void AnalyticsUploader::notify() {
    {
        std::lock_guard lock(mutex_);
        // The flag outlasts the signal: if the worker is busy now, its next sleep() returns at
        // once.
        notified_ = true;
    }
    wake_.notify_all();
}

// Waits for a stop, a notification or the timeout, uses up the notification, and returns true only
// when the worker must end.
bool AnalyticsUploader::sleep(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, wait, [&] { return stop_.load() || notified_; });
    notified_ = false;
    return stop_.load();
}

void AnalyticsUploader::run() {
    std::uint64_t mark = loadMark();
    sent_up_to_ = mark;
    std::chrono::milliseconds retry = settings_.first_retry;
    bool failing = false;
    while (!stop_) {
        Batch batch = readBatch(mark);
        // No complete line lies past the mark.
        if (batch.bytes == 0) {
            if (sleep(settings_.idle_check)) return;
            continue;
        }
        // A batch of nothing but blank or damaged lines has bytes and no events: it skips the
        // request, but the mark still moves past it.
        if (batch.events > 0) {
            HttpRequest request;
            request.method = "POST";
            request.url = url_;
            request.body = std::move(batch.body);
            request.content_type = "application/x-ndjson";
            HttpResponse response = performHttp(request, settings_.limits, &stop_);
            // The reply is not judged after a stop. The mark stays put, so this batch goes again
            // in the next run.
            if (stop_) return;
            const std::string refusal = whyNotAcknowledged(response);
            if (!refusal.empty()) {
                // Warns once per outage, not once per retry.
                if (!failing)
                    log::warning("analytics upload failed (" + refusal +
                                 "); the events stay in the record and go again later");
                failing = true;
                // A notification must not cut the wait short while the collector is down.
                auto until = std::chrono::steady_clock::now() + retry;
                // sleep() also returns on a notification, so the loop goes back to it for the time
                // that is left.
                while (std::chrono::steady_clock::now() < until)
                    if (sleep(std::chrono::duration_cast<std::chrono::milliseconds>(
                            until - std::chrono::steady_clock::now())))
                        return;
                // With a first wait of 1 s and a longest of 5 s the waits run 1, 2, 4, 5, 5.
                retry = std::min(retry * 2, settings_.longest_retry);
                continue;
            }
            if (failing) log::info("analytics upload works again");
            failing = false;
            retry = settings_.first_retry;
            sent_events_ += batch.events;
        }
        // Reached only after an acknowledged batch or one without events.
        mark += batch.bytes;
        saveMark(mark);
        sent_up_to_ = mark;
    }
}

// Collects complete lines from `from` onwards, and resets `from` itself when the record is shorter
// than the mark. A record that cannot be opened gives an empty batch, which run() treats as idle.
AnalyticsUploader::Batch AnalyticsUploader::readBatch(std::uint64_t& from) {
    Batch batch;
    // Binary mode keeps line lengths equal to bytes in the file, which the mark relies on.
    std::ifstream in(record_path_, std::ios::binary);
    if (!in) return batch;
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::uint64_t>(in.tellg());
    if (from > size) {
        log::error("analytics: " + mark_path_ + " points past the end of the record; " +
                   "sending the record again from its start");
        from = 0;
        saveMark(0);
    }
    in.seekg(static_cast<std::streamoff>(from));
    std::string line;
    // The size is tested before each line is read, so the body can pass the limit by one line.
    while (batch.events < settings_.batch_events && batch.body.size() < kMaxBatchBytes &&
           std::getline(in, line)) {
        // A line still being written has no end yet: it waits for the next batch.
        if (in.eof()) break;
        // Counts skipped lines too, and the newline that getline removes. The lines `{}`, an empty
        // one and `bad` give 3 + 1 + 4 = 8 bytes but one event.
        batch.bytes += line.size() + 1;
        if (line.empty()) continue;
        if (!nlohmann::json::accept(line)) {
            log::error("analytics: skipping a damaged line of " + record_path_);
            continue;
        }
        batch.body += line;
        batch.body += '\n';
        ++batch.events;
    }
    return batch;
}

std::uint64_t AnalyticsUploader::loadMark() {
    std::ifstream in(mark_path_);
    // No mark file means nothing has been sent yet.
    if (!in) return 0;
    std::string text;
    std::getline(in, text);
    std::uint64_t mark = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), mark);
    // The whole line must be a number: `12x` parses as 12 but stops early and is refused, as are
    // an empty line and an overflowing value.
    if (ec != std::errc() || end != text.data() + text.size()) {
        log::error("analytics: " + mark_path_ + " cannot be read; sending the record again " +
                   "from its start");
        return 0;
    }
    return mark;
}

void AnalyticsUploader::saveMark(std::uint64_t mark) {
    // Replaced whole: a crash leaves the old mark or the new one.
    std::string error;
    if (replaceFile(mark_path_, std::to_string(mark) + "\n", &error)) return;
    // The worker goes on with its mark in memory, so only a restart sees the old one.
    log::error("analytics: " + error + "; after a restart some events may go again");
}

}  // namespace platform
