#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform::testkit {

// An HTTP server on 127.0.0.1 at a free port, serving from its own thread for the life of
// the test. Routes are set on server() before start().
class LoopbackServer {
  public:
    LoopbackServer() = default;
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    httplib::Server& server() { return server_; }
    void start();
    std::string url(const std::string& path = "/") const;

    // For handlers that must never answer: they wait here until the test ends.
    void holdUntilReleased();
    void release();

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_cv_;
    bool released_ = false;
};

// A TCP socket bound to a free port of 127.0.0.1, not yet listening; the port goes in *port.
int boundLoopbackSocket(int* port);

// A URL on which nothing listens: connecting is refused.
std::string refusedUrl();

// Runs `step` until `done` holds or `seconds` of wall time passed (replies from real sockets
// take real time); returns whether `done` held.
bool waitFor(const std::function<bool()>& done, const std::function<void()>& step,
             double seconds = 10);

}  // namespace platform::testkit
