/*
 * Runs a small HTTP server on raw sockets that answers every request with one chosen kind of bad
 * reply. One thread accepts connections and gives each its own thread, which reads the whole
 * request, counts it, sends the chosen reply and closes the socket. Every wait is a short poll
 * followed by a look at the shared stop flag, which is what lets the destructor join all the
 * threads soon after it sets that flag.
 */
#include "platform/hostile_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "platform/loopback_server.h"

namespace platform::testkit {
namespace {

constexpr std::uint64_t kGigabyte = 1ull << 30;
constexpr int kDepth = 100000;

std::string headers(std::string_view status, std::string_view type, std::string_view extra) {
    std::string out = "HTTP/1.1 " + std::string(status) + "\r\n";
    if (!type.empty()) out += "Content-Type: " + std::string(type) + "\r\n";
    out += extra;
    out += "Connection: close\r\n\r\n";
    return out;
}

std::string withLength(std::size_t length) {
    return "Content-Length: " + std::to_string(length) + "\r\n";
}

std::string jsonReply(const std::string& body) {
    return headers("200 OK", "application/json", withLength(body.size())) + body;
}

}  // namespace

std::string_view nameOf(Hostility hostility) {
    switch (hostility) {
        case Hostility::Refuses:
            return "Refuses";
        case Hostility::StallsAfterHeaders:
            return "StallsAfterHeaders";
        case Hostility::Trickles:
            return "Trickles";
        case Hostility::SendsAGigabyte:
            return "SendsAGigabyte";
        case Hostility::BytesAfterTheEnd:
            return "BytesAfterTheEnd";
        case Hostility::InvalidUtf8:
            return "InvalidUtf8";
        case Hostility::DeepJson:
            return "DeepJson";
        case Hostility::RedirectsToItself:
            return "RedirectsToItself";
        case Hostility::HtmlPage:
            return "HtmlPage";
        case Hostility::ClosesMidBody:
            return "ClosesMidBody";
    }
    return "?";
}

HostileServer::HostileServer(Hostility hostility, std::string reply)
    : hostility_(hostility), reply_(std::move(reply)) {
    // No socket and no thread are made here, so the listener stays -1 and the destructor has
    // nothing to join or close.
    if (hostility_ == Hostility::Refuses) return;
    // The port is known before the thread starts and before the constructor returns, so url() can
    // be called at once.
    listener_ = boundLoopbackSocket(&port_);
    listen(listener_, 16);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

// The order matters: the flag ends the waits, joining the acceptor first means no connection can
// be added any more, and only then are the connections joined. Holding the mutex meanwhile cannot
// deadlock, as the connection threads never take it.
HostileServer::~HostileServer() {
    stop_ = true;
    if (acceptor_.joinable()) acceptor_.join();
    std::lock_guard lock(mutex_);
    for (std::thread& connection : connections_) connection.join();
    if (listener_ >= 0) close(listener_);
}

std::string HostileServer::url(const std::string& path) const {
    if (hostility_ == Hostility::Refuses) {
        // The last character of the refused URL is cut off so that the path, with its own leading
        // slash, takes its place.
        std::string refused = refusedUrl();
        return refused.substr(0, refused.size() - 1) + path;
    }
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HostileServer::acceptLoop() {
    while (!stop_) {
        pollfd waiting{listener_, POLLIN, 0};
        // Waits at most 20 ms at a time; a plain blocking accept would not notice the stop flag.
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int fd = accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        // The thread owns the descriptor and closes it however serve() returns. Finished threads
        // stay in the list until the destructor joins them.
        connections_.emplace_back([this, fd] {
            serve(fd);
            close(fd);
        });
    }
}

void HostileServer::serve(int fd) {
    // The request is read whole first, so the client is past sending when the mischief starts.
    std::string request;
    char buffer[4096];
    std::size_t header_end = std::string::npos;
    while ((header_end = request.find("\r\n\r\n")) == std::string::npos) {
        pollfd readable{fd, POLLIN, 0};
        if (poll(&readable, 1, 20) <= 0) {
            if (stop_) return;
            continue;
        }
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    const std::string head = request.substr(0, header_end);
    // Stays 0 when neither spelling of the header is found, and then no body is waited for.
    std::size_t body_length = 0;
    for (std::string_view name : {"Content-Length: ", "content-length: "})
        if (std::size_t at = head.find(name); at != std::string::npos)
            body_length = std::stoul(head.substr(at + name.size()));
    // A client that asked for this holds its body back until the interim reply arrives, so without
    // it both sides would wait.
    if (head.find("100-continue") != std::string::npos &&
        !sendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n"))
        return;
    // The 4 is the blank line's length. Body bytes that came with the headers count: 110 bytes
    // received with the headers ending at 100 means 6 are already here.
    while (request.size() - header_end - 4 < body_length) {
        pollfd readable{fd, POLLIN, 0};
        if (poll(&readable, 1, 20) <= 0) {
            if (stop_) return;
            continue;
        }
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    // Counted before replying, so a client that has its reply also finds its request counted.
    ++requests_;
    // Takes the text between the first two spaces: "GET /a HTTP/1.1" gives "/a".
    const std::size_t path_start = head.find(' ') + 1;
    misbehave(fd, head.substr(path_start, head.find(' ', path_start) - path_start));
}

void HostileServer::misbehave(int fd, const std::string& path) {
    switch (hostility_) {
        case Hostility::Refuses:
            return;
        case Hostility::StallsAfterHeaders:
            if (!sendAll(fd, headers("200 OK", "application/json", withLength(reply_.size()))))
                return;
            // Nothing more is sent; the loop ends when the peer hangs up or the server stops.
            while (pause(fd, 50)) {
            }
            return;
        case Hostility::Trickles:
            if (!sendAll(fd, headers("200 OK", "application/json", withLength(reply_.size()))))
                return;
            for (char byte : reply_) {
                // The pause comes before each byte, so a reply of 20 bytes takes about 20 seconds.
                if (!pause(fd, 1000) || !sendAll(fd, std::string_view(&byte, 1))) return;
                ++body_bytes_sent_;
            }
            return;
        case Hostility::SendsAGigabyte: {
            if (!sendAll(fd,
                         headers("200 OK", "application/json", "Transfer-Encoding: chunked\r\n")))
                return;
            // One 64 KiB piece is sent 16384 times to make up 1 GiB. Its chunk size line is
            // "10000" in hexadecimal.
            const std::string piece(64 * 1024, ' ');
            char size_line[32];
            const int size_length = snprintf(size_line, sizeof size_line, "%zx\r\n", piece.size());
            for (std::uint64_t sent = 0; sent < kGigabyte; sent += piece.size()) {
                if (stop_ || !sendAll(fd, std::string_view(size_line, size_length)) ||
                    !sendAll(fd, piece) || !sendAll(fd, "\r\n"))
                    return;
                // Counts the payload only, not the chunk framing.
                body_bytes_sent_ += piece.size();
            }
            sendAll(fd, "0\r\n\r\n");
            return;
        }
        case Hostility::BytesAfterTheEnd:
            // The first reply declares only its own length, so a client that respects it must not
            // take the second for part of the body.
            sendAll(fd, jsonReply(reply_) +
                            jsonReply("{\"" + std::string(kSmuggledKey) + "\":\"yes\"}"));
            return;
        case Hostility::InvalidUtf8:
            // Overlong, lone continuation and out-of-range bytes, none of them UTF-8.
            sendAll(fd, jsonReply("{\"" + std::string(kSmuggledKey) +
                                  "\":\"\xc0\xaf \x80 \xff\xfe\xed\xa0\x80\"," +
                                  reply_.substr(reply_.find('{') + 1)));
            return;
        case Hostility::DeepJson:
            // The JSON is well formed and its length is honest: 200000 bytes whose only
            // peculiarity is the nesting.
            sendAll(fd, jsonReply(std::string(kDepth, '[') + std::string(kDepth, ']')));
            return;
        case Hostility::RedirectsToItself:
            // The target repeats the requested path, so following it brings the same answer again,
            // and requests() counts the hops.
            sendAll(fd, headers("301 Moved Permanently", "",
                                "Location: " + url(path) + "\r\n" + withLength(0)));
            return;
        case Hostility::HtmlPage: {
            const std::string page =
                "<!DOCTYPE html><html><head><title>Sign in to the network</title></head>"
                "<body><form>Accept the terms to go on.</form></body></html>";
            sendAll(fd,
                    headers("200 OK", "text/html; charset=utf-8", withLength(page.size())) + page);
            return;
        }
        case Hostility::ClosesMidBody:
            // Declares the full length but sends half, rounded down: 5 bytes of a 10-byte reply.
            sendAll(fd, headers("200 OK", "application/json", withLength(reply_.size())) +
                            reply_.substr(0, reply_.size() / 2));
            return;
    }
}

bool HostileServer::sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        if (stop_) return false;
        pollfd writable{fd, POLLOUT, 0};
        if (poll(&writable, 1, 20) <= 0) continue;
        // send() may take only part of the bytes, so the loop goes on with the rest. MSG_NOSIGNAL
        // makes a closed peer a failed call instead of a signal that would end the test process.
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool HostileServer::pause(int fd, int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        if (stop_) return false;
        pollfd peer{fd, POLLIN | POLLRDHUP, 0};
        if (poll(&peer, 1, 10) > 0) {
            char byte;
            // The peer only ever hangs up here; anything else it sends is not read.
            if (peer.revents & (POLLRDHUP | POLLHUP | POLLERR)) return false;
            // Peeking leaves any data unread; a result of 0 means the peer has closed its side.
            if (recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0) return false;
        }
    } while (std::chrono::steady_clock::now() < until);
    return true;
}

}  // namespace platform::testkit
