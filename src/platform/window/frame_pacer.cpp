/*
 * Sleeps out the rest of the frame period and returns the seconds since the previous call, capped
 * at `kLongestFrame`.
 */
#include "platform/window/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace platform {

double FramePacer::waitForNextFrame(int frames_per_second) {
    // Zero or less means 60, and 144 is cut to 60.
    int rate = std::clamp(frames_per_second > 0 ? frames_per_second : 60, 1, 60);
    auto now = Clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return 1.0 / rate;
    }
    auto due = last_ + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(1.0 / rate));
    if (now < due) {
        std::this_thread::sleep_until(due);
        now = Clock::now();
    }
    double seconds = std::chrono::duration<double>(now - last_).count();
    // The actual wake time, not `due`, so a late frame is not made up.
    last_ = now;
    return std::min(seconds, kLongestFrame);
}

}  // namespace platform
