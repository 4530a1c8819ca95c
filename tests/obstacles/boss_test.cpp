#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/store_keys.h"
#include "drive/drive_game.h"
#include "level/game_controller.h"
#include "obstacles/boss_enemy.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "scene/builders.h"

namespace game {
namespace {

using platform::RigidbodyConstraints;
using testkit::near;

// Far from the cars' start row, on coordinates that keep sums of whole offsets exact.
constexpr Vec2 kBossAt{0.5f, -1};
constexpr int kFramesPerSecond = 60;

class BossTest : public testkit::DriveGame {
  protected:
    // The two-car driving level (cars 0 and 1; car 2 stays out), the boss placed on it the
    // way board generation places it.
    void SetUp() override {
        DriveGame::SetUp();
        store_->setInt(keys::cur_level, 1);
        startLevel(0);
        GameController& gc = *game_.controller;
        GameObject& copy = engine_->scene().instantiate(
            scene::bossTemplate(), {kBossAt.x, kBossAt.y, 0}, Quat::identity());
        copy.transform().setParent(&gc.Ob_enemy->transform(), false);
        boss_ = copy.getComponent<boss_enemy>();
        ASSERT_NE(boss_, nullptr);
        boss_->startEnemyMove(kBossAt.x, kBossAt.y);
        start_ = boss_->transform().position();
    }

    boss_enemy& boss() const { return *boss_; }
    Vec3 bossAt() const { return boss_->transform().position(); }
    // Stands car k at an offset from the boss's start, on the board.
    void putCar(int k, Vec3 offset) {
        Vec3 base = boss_->transform().localPosition();
        game_.controller->arr_pos_car.at(static_cast<size_t>(k))
            ->transform()
            .setLocalPosition(base + offset);
    }
    Transform* carTransform(int k) const {
        return &game_.controller->arr_pos_car.at(static_cast<size_t>(k))->transform();
    }
    const std::string& animation() const { return boss_->ske->animation(); }
    void arm() { boss_->is_have_collider = false; }

    boss_enemy* boss_ = nullptr;
    Vec3 start_;
};

struct TargetCase {
    const char* name;
    Vec3 car0;
    Vec3 car1;
    bool car0_complete;
    int chased;  // -1: none
    friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
};

class BossTargetTest : public BossTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(BossTargetTest, ChasesTheNearestActiveCarStillOnItsTrip) {
    const TargetCase& c = GetParam();
    putCar(0, c.car0);
    putCar(1, c.car1);
    // Nearest of all, but not in the level.
    putCar(2, {1, 0, 0});
    drive(0).is_collider_finish = c.car0_complete;
    arm();
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);

    if (c.chased < 0) {
        EXPECT_EQ(boss().target.get(), nullptr);
        EXPECT_EQ(animation(), "idle");
        EXPECT_TRUE(near(bossAt(), start_));
    } else {
        EXPECT_EQ(boss().target.get(), carTransform(c.chased));
        EXPECT_EQ(animation(), "run");
        EXPECT_TRUE(boss().type_ani_run);
        EXPECT_LT(distance(bossAt(), carTransform(c.chased)->position()),
                  distance(start_, carTransform(c.chased)->position()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BossTargetTest,
    ::testing::Values(TargetCase{"NearerOfTwo", {4, 0, 0}, {0, 0, 3}, false, 1},
                      TargetCase{"EqualKeepsTheEarlier", {0, 0, -3}, {3, 0, 0}, false, 0},
                      // Ground distance 5 although 2 higher up.
                      TargetCase{"ExactlyInReach", {3, 2, 4}, {0, 0, 8}, false, 0},
                      TargetCase{"JustOutOfReach", {5.01f, 0, 0}, {0, 0, -8}, false, -1},
                      TargetCase{"CompletedCarPassedOver", {2, 0, 0}, {0, 0, 4}, true, 1},
                      TargetCase{"OnlyACompletedCarInReach", {2, 0, 0}, {0, 0, 8}, true, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossTest, AChosenCarStaysTheTargetUntilAnotherQualifies) {
    putCar(0, {3, 0, 0});
    putCar(1, {0, 0, -8});
    arm();
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    ASSERT_EQ(boss().target.get(), carTransform(0));

    // Driven out of reach, then home: still the one chased.
    putCar(0, {7, 0, 0});
    engine_->runFrames(5);
    EXPECT_EQ(boss().target.get(), carTransform(0));
    drive(0).is_collider_finish = true;
    engine_->runFrames(5);
    EXPECT_EQ(boss().target.get(), carTransform(0));

    putCar(1, {0, 0, -4});
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    EXPECT_EQ(boss().target.get(), carTransform(1));
}

// The boss is placed turned half round, yet its flat picture, drawn with its top towards the
// figure's forward, must stand upright on the board seen from above: top up the screen (+z),
// not mirrored (its right towards +x).
TEST_F(BossTest, IsPlacedTurnedRoundYetStandsUpright) {
    EXPECT_TRUE(near(boss().transform().forward(), {0, 0, -1}));
    const Transform& picture = boss().ske->transform();
    EXPECT_TRUE(near(picture.forward(), {0, 0, 1}));
    EXPECT_TRUE(near(picture.right(), {1, 0, 0}));
}

TEST_F(BossTest, RunsOneUnitPerSecond) {
    // Level with the boss, so the whole step is along the ground.
    putCar(0, {4, 0, 0});
    putCar(1, {0, 0, -8});
    arm();
    engine_->runFrames(kFramesPerSecond);
    EXPECT_TRUE(near(bossAt(), start_ + Vec3{1, 0, 0}, 1e-4f));
}

TEST_F(BossTest, ACarThatTouchesItCrashesAndLeavesItFrozen) {
    putCar(0, {0.8f, 0, 0});
    putCar(1, {0, 0, -8});
    arm();
    ASSERT_GT(framesUntil([&] { return boss().is_have_collider; }, kFramesPerSecond), 0);
    EXPECT_EQ(boss().rigidbody->constraints, RigidbodyConstraints::fullyLocked());
    // Its tag is what fails the car.
    EXPECT_TRUE(drive(0).is_have_collider);

    const Vec3 frozen = bossAt();
    engine_->runFrames(kFramesPerSecond);
    EXPECT_TRUE(near(bossAt(), frozen));
    EXPECT_EQ(boss().target.get(), carTransform(0));
}

TEST_F(BossTest, AgainstAWallItBacksTowardsTheMirroredTargetEvenWhenStopped) {
    putCar(0, {3, 0, 0});
    putCar(1, {0, 0, -8});
    arm();
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    const Vec3 from = bossAt();
    const Vec3 mirrored = -carTransform(0)->position();

    boss().is_have_collider = true;
    boss().is_collider_wall = true;
    engine_->runFrames(kFramesPerSecond);
    EXPECT_TRUE(near(bossAt(), platform::moveTowards(from, mirrored, 1), 1e-4f));
}

TEST_F(BossTest, AgainstAWallWithNoTargetItStaysPut) {
    putCar(0, {3, 0, 0});
    putCar(1, {0, 0, -8});
    arm();
    boss().is_collider_wall = true;
    engine_->runFrames(10);
    EXPECT_TRUE(near(bossAt(), start_));
    // Touching the wall also keeps it from picking a car.
    EXPECT_EQ(boss().target.get(), nullptr);
}

TEST_F(BossTest, TouchingAWallIsTrackedFromBeginToEnd) {
    // Still locked in place for its first 0.1 s, so the wall cannot push it away.
    GameObject& wall = obstacle("wall", {kBossAt.x, kBossAt.y});
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    EXPECT_TRUE(boss().is_collider_wall);
    wall.transform().setPosition({kBossAt.x + 5, 0.2f, kBossAt.y});
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    EXPECT_FALSE(boss().is_collider_wall);
}

TEST_F(BossTest, StandsStillOnceEveryCarIsHome) {
    putCar(0, {3, 0, 0});
    putCar(1, {0, 0, -8});
    arm();
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    const Vec3 at = bossAt();
    game_.controller->is_endgame = true;
    boss().is_collider_wall = true;
    engine_->runFrames(10);
    EXPECT_TRUE(near(bossAt(), at));
}

TEST_F(BossTest, AResetPutsItBackDisarmedAndTheDriveStartArmsIt) {
    putCar(0, {3, 0, 0});
    putCar(1, {0, 0, -8});
    arm();
    engine_->runFrames(30);
    ASSERT_EQ(animation(), "run");

    game_.controller->ResetPositionCarNotMe("car_1");
    EXPECT_TRUE(near(bossAt(), start_));
    EXPECT_TRUE(near(boss().transform().forward(), {0, 0, -1}));
    EXPECT_EQ(boss().target.get(), nullptr);
    EXPECT_EQ(animation(), "idle");
    EXPECT_FALSE(boss().type_ani_run);
    EXPECT_TRUE(boss().is_have_collider);
    EXPECT_EQ(boss().rigidbody->constraints, RigidbodyConstraints::fullyLocked());
    engine_->runFrames(7);
    EXPECT_EQ(boss().rigidbody->constraints, RigidbodyConstraints::groundSliding());

    // Disarmed: a car in reach is not chased.
    engine_->runFrames(20);
    putCar(0, {3, 0, 0});
    engine_->runFrames(10);
    EXPECT_TRUE(near(bossAt(), start_));

    setRoute(0, {{0, 1}, {0, 2}});
    setRoute(1, {{0, 1}, {0, 2}});
    startDriving();
    EXPECT_FALSE(boss().is_have_collider);
    EXPECT_TRUE(near(bossAt(), start_));
}

}  // namespace
}  // namespace game
