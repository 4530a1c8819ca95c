#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/loop/systems.h"

namespace platform {

class Engine;

struct HttpRequest {
    std::string method = "GET";  // GET or POST
    std::string url;             // http, https or file
    std::string body;            // POST only
    std::string content_type;    // POST only
};

struct HttpResponse {
    // A whole reply arrived. False for a refused connection, a time-out, a reply over the
    // size cap or an unsupported URL; `error` then says why.
    bool completed = false;
    long status = 0;  // the HTTP status; 200 for a file read
    std::string body;
    std::string error;
    std::string retry_after;   // the Retry-After header as sent, empty when absent
    std::string content_type;  // the Content-Type header as sent, empty when absent

    bool ok() const { return completed && status >= 200 && status < 300; }
    // When the server allows the next request: Retry-After as seconds or as an HTTP date.
    std::optional<std::chrono::system_clock::time_point> retryAfter(
        std::chrono::system_clock::time_point now) const;
};

// Bounds that keep a slow or hostile server from holding a worker or filling memory.
struct HttpLimits {
    std::chrono::milliseconds connect_timeout{5000};
    std::chrono::milliseconds total_timeout{15000};
    std::size_t max_body_bytes = 1024 * 1024;
};

// Runs one request to its end on the calling thread: for worker threads only. The transfer
// stops early once `abort` (when given) turns true.
HttpResponse performHttp(const HttpRequest& request, const HttpLimits& limits,
                         const std::atomic<bool>* abort = nullptr);

// Requests from the main loop. Each runs on a worker thread of its own; its callback runs on
// the main loop, in the engine's frame, after the input step. Destroying the client aborts
// the requests still running and their callbacks never run.
class HttpClient : public FrameHook {
  public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(Engine& engine, HttpLimits limits = {});
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient() override;

    void send(HttpRequest request, Callback callback);
    void get(std::string url, Callback callback);
    // Requests whose callback has not run yet.
    std::size_t pending() const;

    void onFrame() override;

  private:
    struct Job {
        Callback callback;
        HttpResponse response;
        std::atomic<bool> finished{false};
        std::thread worker;
    };

    Engine& engine_;
    HttpLimits limits_;
    std::atomic<bool> abort_{false};
    std::list<std::unique_ptr<Job>> jobs_;  // touched on the main thread only
};

}  // namespace platform
