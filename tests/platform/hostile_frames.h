#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/hostile_server.h"

namespace platform::testkit {

// Wall time of the game's frames while each hostile request is in flight. A figure printed
// for the record, never asserted on: the machine's load decides it. Each case's line is
// printed as the next case begins, and the longest frame of all at the end.
class HostileFrames {
  public:
    explicit HostileFrames(std::string service) : service_(std::move(service)) {}
    HostileFrames(const HostileFrames&) = delete;
    HostileFrames& operator=(const HostileFrames&) = delete;
    ~HostileFrames();

    void begin(Hostility hostility);
    // Runs one frame of the case begun last and times it.
    void frame(const std::function<void()>& run);
    int frames() const { return cases_.empty() ? 0 : cases_.back().frames; }

  private:
    struct Case {
        Hostility hostility;
        int frames = 0;
        std::chrono::steady_clock::duration longest{};
    };
    void print(const Case& c) const;

    std::string service_;
    std::vector<Case> cases_;
};

}  // namespace platform::testkit
