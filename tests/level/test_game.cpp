/*
 * Drives the real game scene for tests by building it from level texts and stepping engine frames
 * until a condition holds. SetUp has to run first, because assemble hands the scene raw pointers
 * to the fixture's store and analytics sink. The helpers that start a mode, wait or look into the
 * scene go through engine_ and game_, which are set by assemble, directly or through launch. Waits
 * have a limit and return false when it runs out.
 */
#include "level/test_game.h"

#include <cmath>

#include "core/common.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "level/level_files.h"
#include "services/advertisements.h"

namespace game::testkit {

std::string fixtureLevels(const std::string& name) {
    return std::string(TOYTRAILS_TEST_FIXTURES) + "/levels/" + name;
}

void TestGame::SetUp() {
    common::resetForLaunch();
    std::string error;
    store_ = platform::KeyValueStore::open(":memory:", &error);
    ASSERT_NE(store_, nullptr) << error;
}

void TestGame::launch(const std::string& folder, std::optional<int> real_maxlevel) {
    std::string error;
    auto texts = readLevelFiles(fixtureLevels(folder), &error);
    ASSERT_TRUE(texts) << error;
    // The callback holds real_maxlevel by reference, so it may be called only while launch is
    // still running.
    assemble(*texts, {.physics = false, .prepareScene = [&](scene::GameScene& game) {
                          if (real_maxlevel && game.level)
                              game.level->real_maxlevel = *real_maxlevel;
                      }});
    ASSERT_NE(game_.controller, nullptr);
    ASSERT_NE(game_.level, nullptr);
    ASSERT_NE(game_.ui, nullptr);
}

// Any store or analytics the caller put in services is replaced. The fixture keeps ownership, and
// since assembly_ is declared after both, it is destroyed before them.
void TestGame::assemble(const LevelTexts& levels, scene::GameServices services) {
    services.store = store_.get();
    services.analytics = &analytics_;
    assembly_ = std::make_unique<scene::GameAssembly>();
    assembly_->build(levels, services);
    engine_ = &assembly_->engine();
    game_ = assembly_->scene();
}

bool TestGame::startMode(int mode) {
    game_.controller->StartGameMode(mode);
    return runUntilBuilt();
}

bool TestGame::rebuild() {
    game_.controller->actionCreateLevel();
    return runUntilBuilt();
}

// A new analytics event stands for a finished board. The count is taken after the build was
// requested, so an event sent during that request does not end the wait: with 2 events so far, the
// third does.
bool TestGame::runUntilBuilt() {
    size_t before = analytics_.events().size();
    return engine_->runUntil([&] { return analytics_.events().size() > before; }, 10);
}

// Casting to a reference throws std::bad_cast if the engine was given another kind of ad network.
platform::TestAdNetwork& TestGame::network() const {
    return dynamic_cast<platform::TestAdNetwork&>(engine_->ads());
}

bool TestGame::adsReady() {
    // The manager may not exist yet in the first frames, so it is looked up afresh at each check
    // and null counts as not ready.
    return engine_->runUntil(
        [] {
            Advertisements* ads = Advertisements::Instance();
            return ads && ads->interstitialAd && ads->rewardedAd;
        },
        300);
}

bool TestGame::runUntilAdClosed() {
    return engine_->runUntil([&] { return !network().showing(); }, 900);
}

BoardPoint TestGame::cell(const std::string& code) const {
    auto at = game_.controller->calculatePositionRule(code);
    // An unknown code is recorded as a failure, but the test goes on with a default point.
    EXPECT_TRUE(at) << code;
    return at.value_or(BoardPoint{});
}

std::vector<std::string> TestGame::placedNames() const {
    std::vector<std::string> names;
    for (platform::Transform* child : game_.controller->Ob_enemy->transform().children())
        names.push_back(child->gameObject().name());
    return names;
}

std::vector<std::string> TestGame::errorLines() const {
    std::vector<std::string> errors;
    for (const auto& line : log_.lines())
        if (line.level == platform::log::Level::Error) errors.push_back(line.text);
    return errors;
}

::testing::AssertionResult near(platform::Vec3 actual, platform::Vec3 expected, float tolerance) {
    // Each axis is judged by itself and a difference equal to the tolerance still passes, so the
    // points may lie further apart than the tolerance in a straight line.
    auto off = [&](float a, float b) { return std::fabs(a - b) > tolerance; };
    if (off(actual.x, expected.x) || off(actual.y, expected.y) || off(actual.z, expected.z))
        return ::testing::AssertionFailure()
               << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
               << expected.x << ", " << expected.y << ", " << expected.z << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace game::testkit
