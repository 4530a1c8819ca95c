/*
 * Gives tests a real HTTP server on the loopback address, plus bound sockets, dead URLs and a
 * polling wait. start() binds before it launches the thread, so url() carries the real port once
 * start() returns. Handlers may park in holdUntilReleased(), and release() opens that gate for
 * good.
 */
#include "platform/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::testkit {

LoopbackServer::~LoopbackServer() {
    // Parked handlers are let go first; otherwise the join could wait on them for up to 60
    // seconds.
    release();
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

void LoopbackServer::start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop that comes before the accept loop runs would be lost and the join would hang.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::holdUntilReleased() {
    std::unique_lock lock(mutex_);
    // The flag is tested before waiting, so a handler that arrives after release() passes straight
    // through.
    released_cv_.wait_for(lock, std::chrono::seconds(60), [&] { return released_; });
}

void LoopbackServer::release() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    released_cv_.notify_all();
}

int boundLoopbackSocket(int* port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // The port was left at 0, so the kernel picked one; getsockname() tells which.
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    *port = ntohs(address.sin_port);
    return fd;
}

std::string refusedUrl() {
    // A port that was just free and has no listener: the kernel refuses the connection.
    int port = 0;
    close(boundLoopbackSocket(&port));
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

bool waitFor(const std::function<bool()>& done, const std::function<void()>& step, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the deadline, so it gets one look even when seconds is 0.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace platform::testkit
