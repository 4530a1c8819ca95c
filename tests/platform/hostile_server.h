#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform::testkit {

// The ways a server on the other end can misbehave. Each is written on a raw socket, since a
// well-behaved HTTP library will not send bytes past the declared end or hang up halfway.
enum class Hostility {
    Refuses,             // nothing listens
    StallsAfterHeaders,  // headers, then silence for as long as the peer waits
    Trickles,            // the reply at one byte a second
    SendsAGigabyte,      // a chunked body of 1 GiB, streamed, never held
    BytesAfterTheEnd,    // the reply, then a second reply nobody asked for
    InvalidUtf8,         // the reply with a member whose text is not UTF-8
    DeepJson,            // arrays nested 100,000 deep
    RedirectsToItself,   // 301 to the same URL, every time
    HtmlPage,            // 200 with a captive portal's page
    ClosesMidBody,       // half the declared body, then the connection closes
};

std::string_view nameOf(Hostility hostility);
inline constexpr Hostility kEveryHostility[] = {
    Hostility::Refuses,        Hostility::StallsAfterHeaders, Hostility::Trickles,
    Hostility::SendsAGigabyte, Hostility::BytesAfterTheEnd,   Hostility::InvalidUtf8,
    Hostility::DeepJson,       Hostility::RedirectsToItself,  Hostility::HtmlPage,
    Hostility::ClosesMidBody,
};

// A server on 127.0.0.1 answering every request, whatever its path or method, in one
// hostile way. `reply` is the JSON object a sound server would have sent; the hostilities
// that bend a real reply (trickling, cutting, trailing, corrupting) bend this one.
class HostileServer {
  public:
    HostileServer(Hostility hostility, std::string reply);
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;
    // Ends every stall and stream at once.
    ~HostileServer();

    std::string url(const std::string& path = "/") const;
    int requests() const { return requests_.load(); }
    // Body bytes the peer accepted before it hung up: shows a stream was not read to its end.
    std::uint64_t bodyBytesSent() const { return body_bytes_sent_.load(); }

    // The member InvalidUtf8 adds and the reply BytesAfterTheEnd smuggles after the real one.
    static constexpr std::string_view kSmuggledKey = "smuggled";

  private:
    void acceptLoop();
    void serve(int fd);
    void misbehave(int fd, const std::string& path);
    bool sendAll(int fd, std::string_view bytes);
    // Waits `ms` or until stopped or the peer hung up; false unless the whole wait passed.
    bool pause(int fd, int ms);

    Hostility hostility_;
    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::atomic<std::uint64_t> body_bytes_sent_{0};
    std::mutex mutex_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace platform::testkit
