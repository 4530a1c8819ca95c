#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/ads/test_ad_network.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "services/advertisements.h"

namespace game::testkit {

// The advertisement manager alone on an engine, over a scripted test ad network that
// closes its advertisements by itself, with every reward handler counting its calls.
class AdManagerGame : public ::testing::Test {
  protected:
    static constexpr double kFrame = platform::Engine::kHeadlessFrameTime;

    void SetUp() override;
    void TearDown() override;

    // The manager's object, created and started (the SDK initialised) on the next frame.
    Advertisements& createManager();
    void configure(Advertisements& ads);
    // Frames until `done` holds, at most `seconds` of game time.
    bool runFor(double seconds, const std::function<bool()>& done = {});
    // Frames until the manager holds a loaded interstitial, rewarded and app-open ad.
    bool loaded();
    double now() const { return engine_->time().time(); }

    platform::log::Capture log_;
    platform::TestAdNetwork network_;
    std::unique_ptr<platform::Engine> engine_;
    Advertisements* ads_ = nullptr;
    std::map<int, int> paid_;  // reward code -> handler calls
    std::chrono::system_clock::time_point wall_{};
};

}  // namespace game::testkit
