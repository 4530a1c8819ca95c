#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/board_point.h"
#include "platform/ads/test_ad_network.h"
#include "platform/cloud/analytics.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/math/vec.h"
#include "platform/storage/key_value_store.h"
#include "scene/game_assembly.h"
#include "scene/game_scene.h"

namespace game::testkit {

// The fixture level folders under tests/fixtures/levels.
std::string fixtureLevels(const std::string& name);

// The game scene on an in-memory store, headless, with every log line and analytics event
// kept. Prepare the store, then launch(); each test starts from launch values.
class TestGame : public ::testing::Test {
  protected:
    void SetUp() override;

    // Builds the scene from a fixture folder and runs the first frame (every component has
    // started, the lobby is up). `real_maxlevel` is the number of normal-mode records of
    // the folder, as the scene must be set for its files; none keeps the shipped value.
    void launch(const std::string& folder = "basic", std::optional<int> real_maxlevel = 3);
    // The game on the fixture's store and analytics sink from `levels`; `services` says
    // what else it runs on. Sets engine_ and game_.
    void assemble(const LevelTexts& levels, scene::GameServices services);
    // A lobby button, then frames until the new board is built; false if none was.
    bool startMode(int mode);
    // The level built again as next level and replay do.
    bool rebuild();
    bool runUntilBuilt();
    // The headless test ad network the game is given.
    platform::TestAdNetwork& network() const;
    // Frames until the advertisement manager holds a loaded interstitial and rewarded ad.
    bool adsReady();
    // Frames until no full-screen advertisement is up.
    bool runUntilAdClosed();

    // The decoded position of a map cell code on the real grid (the test fails without one).
    BoardPoint cell(const std::string& code) const;
    // Names of the objects placed under Ob_enemy, in child order.
    std::vector<std::string> placedNames() const;
    std::vector<std::string> errorLines() const;

    platform::log::Capture log_;
    std::unique_ptr<platform::KeyValueStore> store_;
    platform::MemoryAnalytics analytics_;
    std::unique_ptr<scene::GameAssembly> assembly_;
    platform::Engine* engine_ = nullptr;
    scene::GameScene game_;
};

// World positions agree up to single-precision rounding of the grid.
::testing::AssertionResult near(platform::Vec3 actual, platform::Vec3 expected,
                                float tolerance = 1e-5f);

}  // namespace game::testkit
