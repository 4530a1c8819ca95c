/*
 * Times each frame it is given and keeps a count and the longest time per case. begin() prints the
 * case before it, and the destructor prints the last one and then the longest frame of all.
 */
#include "platform/hostile_frames.h"

#include <algorithm>
#include <cstdio>

namespace platform::testkit {
namespace {

double milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

HostileFrames::~HostileFrames() {
    // With no case begun there is nothing to print, and max_element would return end(), which must
    // not be dereferenced.
    if (cases_.empty()) return;
    print(cases_.back());
    const Case& worst =
        *std::max_element(cases_.begin(), cases_.end(),
                          [](const Case& a, const Case& b) { return a.longest < b.longest; });
    std::printf("hostile %s: %zu cases, longest frame %.2f ms (%s)\n", service_.c_str(),
                cases_.size(), milliseconds(worst.longest),
                std::string(nameOf(worst.hostility)).c_str());
    std::fflush(stdout);
}

void HostileFrames::begin(Hostility hostility) {
    if (!cases_.empty()) print(cases_.back());
    cases_.push_back({hostility});
}

void HostileFrames::frame(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const auto took = std::chrono::steady_clock::now() - start;
    // The frame has already run here. Without a begun case its time is dropped, as back() needs a
    // non-empty vector.
    if (cases_.empty()) return;
    Case& c = cases_.back();
    ++c.frames;
    c.longest = std::max(c.longest, took);
}

void HostileFrames::print(const Case& c) const {
    std::printf("hostile %s, %s: %d frames in flight, longest %.2f ms\n", service_.c_str(),
                std::string(nameOf(c.hostility)).c_str(), c.frames, milliseconds(c.longest));
    std::fflush(stdout);
}

}  // namespace platform::testkit
