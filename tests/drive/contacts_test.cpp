/*
 * Drives cars into obstacles, items, babies and each other in a running game and checks what each
 * contact does. A test starts a level, sets routes, starts driving and steps the engine by frames,
 * then reads the cars, the controller, the failure count, the events and the panels. ContactsTest
 * holds the shared helpers, and three parameterised suites build on it. Stored keys are set before
 * startLevel, as they decide which level comes up; carried items are assigned after startDriving,
 * before the next frame runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/store_keys.h"
#include "drive/drawline.h"
#include "drive/drive_game.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "obstacles/auto_scale_hint.h"
#include "pickups/control_baby.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_effect.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "screens/sound_manager.h"

namespace game {
namespace {

using platform::RigidbodyConstraints;
using testkit::figureAnimation;
using testkit::near;

class ContactsTest : public testkit::DriveGame {
  protected:
    std::vector<GameObject*> effects() const {
        std::vector<GameObject*> out;
        // Children already marked destroyed are left out, so the size of the result is the number
        // of live effects.
        for (Transform* child : game_.controller->effectGame->transform().children())
            if (!child->gameObject().destroyed()) out.push_back(&child->gameObject());
        return out;
    }
    // Car 0 of the one-car level drives up into whatever stands 0.8 ahead of it.
    void driveIntoObstacle(const std::string& tag) {
        obstacle(tag, carAt(0) + Vec2{0, 0.8f});
        setRoute(0, {{0, 1.5f}, {0, 2}});
        startDriving();
        // Long enough to reach the obstacle but not to end the route, so TouchTest can tell a
        // stopped car from one still moving.
        engine_->runFrames(30);
    }
};

TEST_F(ContactsTest, TwoCarsTouchingBothCrashAndTheAttemptIsLost) {
    store_->setInt(keys::cur_level, 1);
    startLevel(0);
    GameController& gc = *game_.controller;
    int losses_told = 0;
    gc.attempt_lost.connect([&] { ++losses_told; });
    const int vibrations = engine_->device().vibrations();
    // Head on along the row the two cars share.
    setRoute(0, {{1.8f, 0}, {1.8f, 1}});
    setRoute(1, {{-1.8f, 0}, {-1.8f, 1}});
    startDriving();
    moveToLine& left = drive(0);
    moveToLine& right = drive(1);

    ASSERT_GT(framesUntil([&] { return left.is_have_collider && right.is_have_collider; }, 60), 0);
    for (moveToLine* car : {&left, &right}) {
        EXPECT_FALSE(car->is_start_moving);
        EXPECT_FALSE(car->is_collider_finish);
        EXPECT_EQ(figureAnimation(*car), "cry");
        EXPECT_EQ(car->rigidbody->constraints, RigidbodyConstraints::fullyLocked());
        EXPECT_TRUE(car->rigidbody->use_gravity);
    }
    // Failures, events and vibrations are counted per car, two here, while attempt_lost is told
    // once for the attempt.
    EXPECT_EQ(game_.level->count_num_fail, 2);
    // The event name ends in the stored level plus one: cur_level 1 gives 2 here, and 14 gives 15
    // in HandoverTest.
    EXPECT_EQ(eventCount("fail_level_nomal_2"), 2);
    EXPECT_EQ(losses_told, 1);
    EXPECT_EQ(engine_->device().vibrations(), vibrations + 2);
    EXPECT_EQ(Sound_Manager::Instance->last_played, "collider");
    EXPECT_FALSE(gc.is_endgame);

    // One effect per car, standing on the contact normal: each car was hit from its front.
    auto shown = effects();
    ASSERT_EQ(shown.size(), 2u);
    float sides = 0;
    for (GameObject* effect : shown) {
        // The effect's up axis follows the contact normal. The cars meet along x, so it is 1 or -1
        // there, and the two must cancel out because each car was hit from the opposite side.
        Vec3 up = effect->transform().rotation() * Vec3::up();
        EXPECT_NEAR(std::fabs(up.x), 1, 1e-3f);
        sides += up.x;
        EXPECT_LT(std::fabs(effect->transform().position().x), 0.3f);
    }
    EXPECT_NEAR(sides, 0, 1e-3f);
    // Seen on the crash frame itself, over the cars and their riders.
    const int car_order = left.Persion_Spine->getComponent<platform::Renderer>()->sorting_order;
    for (GameObject* effect : shown) {
        EXPECT_TRUE(effect->getComponent<platform::ParticleEffect>()->isPlaying());
        EXPECT_GT(effect->getComponent<platform::Renderer>()->sorting_order, car_order);
    }

    // The crashed car jolts where it stopped and settles back on that spot.
    std::vector<Vec2> shaken;
    for (int frame = 0; frame < 30; ++frame) {
        // Taken before each step, so the first sample is the crash frame itself.
        shaken.push_back(carAt(0));
        engine_->runFrames(1);
    }
    const Vec2 frozen = carAt(0);
    float jolt = 0;
    for (Vec2 at : shaken) jolt = std::max(jolt, (at - frozen).length());
    EXPECT_GT(jolt, 0.02f);
    // The 30 frames already stepped for the jolt are added, so the limits of 100 and 120 count
    // from the crash. The car still being at the frozen spot afterwards shows that the jolt had
    // ended within those 30 frames.
    int panel = 30 + framesUntil([&] { return gc.UI_Lose->activeSelf(); }, 200);
    EXPECT_GT(panel, 100);
    EXPECT_LE(panel, 120);
    EXPECT_FALSE(gc.UI_Win->activeSelf());
    EXPECT_EQ(Sound_Manager::Instance->last_played, "lose");
    EXPECT_EQ(gc.lb_lose_reason->text, "Crash! Keep the cars apart");
    EXPECT_EQ(carAt(0), frozen);
}

struct Touch {
    const char* tag;
    bool crashes;
};

class TouchTest : public ContactsTest, public ::testing::WithParamInterface<Touch> {};

TEST_P(TouchTest, TheOtherTagDecidesWhetherTheCarCrashes) {
    const Touch& c = GetParam();
    startLevel(0);
    driveIntoObstacle(c.tag);
    EXPECT_EQ(drive(0).is_have_collider, c.crashes);
    EXPECT_EQ(drive(0).is_start_moving, !c.crashes);
    EXPECT_EQ(game_.level->count_num_fail, c.crashes ? 1 : 0);
    EXPECT_EQ(eventCount("fail_level_nomal_1"), c.crashes ? 1 : 0);
    EXPECT_EQ(effects().size(), c.crashes ? 1u : 0u);
}

// Tags are matched whole: "walls" is not "wall", and "car" without a number does not crash while
// "car_3" does, even in a level with one car. The tag also names the test, so it may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tags, TouchTest,
                         ::testing::Values(Touch{"wall", true}, Touch{"enemy", true},
                                           Touch{"boss", true}, Touch{"car_3", true},
                                           Touch{"box", false}, Touch{"thief", false},
                                           Touch{"key", false}, Touch{"finish_0", false},
                                           Touch{"car", false}, Touch{"walls", false}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(ContactsTest, ACrashedCarIgnoresLaterContacts) {
    startLevel(0);
    driveIntoObstacle("wall");
    moveToLine& car = drive(0);
    ASSERT_TRUE(car.is_have_collider);

    // New touches on the frozen car: another obstacle, another car's tag and an item.
    obstacle("enemy", carAt(0));
    obstacle("car_1", carAt(0));
    obstacle("milk_0", carAt(0));
    engine_->runFrames(10);
    EXPECT_EQ(game_.level->count_num_fail, 1);
    EXPECT_EQ(eventCount("fail_level_nomal_1"), 1);
    EXPECT_EQ(effects().size(), 1u);
    // Icon 0 is the one a moving car would show for milk_0.
    EXPECT_FALSE(car.list_item_give[0]->activeSelf());
}

TEST_F(ContactsTest, TheThirdFailureOnALevelStartsTheHintPulse) {
    startLevel(0);
    auto& hint = engine_->scene().createObject("hint").addComponent<autoScaleHint>();
    GameController& gc = *game_.controller;
    moveToLine& car = drive(0);
    obstacle("wall", carAt(0) + Vec2{0, 0.8f});
    // The level is not started again between attempts, so the failure count runs 1, 2, 3 and the
    // pulse must begin exactly at 3.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        setRoute(0, {{0, 1.5f}, {0, 2}});
        startDriving();
        ASSERT_GT(framesUntil([&] { return car.is_have_collider; }, 60), 0);
        EXPECT_EQ(game_.level->count_num_fail, attempt);
        EXPECT_EQ(hint.is_pulsing, attempt == 3);
        // Touching the crashed car puts it back; the glide takes 0.2 s.
        gc.ResetPositionWhenClickCarFail();
        // At 60 frames a second the glide takes 12 frames, so 20 leave the car at rest before the
        // next route is set.
        engine_->runFrames(20);
    }
}

TEST_F(ContactsTest, ItemsTouchedShowTheirIconsInARow) {
    startLevel(0);
    moveToLine& car = drive(0);
    const Vec2 from = carAt(0);
    obstacle("milk_1", from + Vec2{0, 0.6f}, {0.2f, 0.2f, 0.2f});
    obstacle("bim_1", from + Vec2{0, 1.2f}, {0.2f, 0.2f, 0.2f});
    obstacle("cat_0", from + Vec2{0, 1.8f}, {0.2f, 0.2f, 0.2f});
    setRoute(0, {{0, 1}, {0, 2.5f}});
    startDriving();
    ASSERT_GT(framesUntil([&] { return car.is_moving_back; }, 100), 0);

    EXPECT_FALSE(car.is_have_collider);
    // Icons are grouped in threes by kind, with the tag's number as the place in the group: milk_1
    // is 1 + 3 * 0 = 1, bim_1 is 1 + 3 * 1 = 4 and cat_0 is 0 + 3 * 2 = 6.
    for (int icon = 0; icon < static_cast<int>(car.list_item_give.size()); ++icon)
        EXPECT_EQ(car.list_item_give[static_cast<size_t>(icon)]->activeSelf(),
                  icon == 1 || icon == 4 || icon == 6)
            << "icon " << icon;
    // Shown icons in list order take the offsets 0, 1, -1 above the car.
    EXPECT_TRUE(near(car.list_item_give[1]->transform().localPosition(), {0, 6.3f, 0}));
    EXPECT_TRUE(near(car.list_item_give[4]->transform().localPosition(), {1, 6.3f, 0}));
    EXPECT_TRUE(near(car.list_item_give[6]->transform().localPosition(), {-1, 6.3f, 0}));
}

TEST_F(ContactsTest, TheCrashEffectLastsTwoSeconds) {
    startLevel(0);
    GameController& gc = *game_.controller;
    gc.Add_Effect_Collider(0, 0.1f, 0, 0, 0, 0, 1);
    ASSERT_EQ(effects().size(), 1u);
    // A weak handle, because the object is expected to be gone later and a plain pointer could not
    // be tested then.
    auto effect = effects().front()->weak();
    // Two seconds are 120 frames, so the effect must be there after 118 and gone after 122.
    engine_->runFrames(118);
    EXPECT_TRUE(effect);
    engine_->runFrames(4);
    EXPECT_FALSE(effect);
}

// Second mode: baby 0 needs milk and a cat, baby 1 a snack.
struct Handover {
    const char* name;
    // Each item is its kind, then the baby it is meant for: "2_1" is a cat for baby 1.
    std::vector<std::string> carried0, carried1;
    bool complete0, complete1;
};

class HandoverTest : public ContactsTest, public ::testing::WithParamInterface<Handover> {};

TEST_P(HandoverTest, ACarCompletesOnlyWithEveryItemMeantForItsBaby) {
    const Handover& c = GetParam();
    store_->setInt(keys::cur_level, 14);
    startLevel(1);
    GameController& gc = *game_.controller;
    // The cases below assume exactly these needs, so a changed level record stops the test here
    // instead of giving puzzling results later.
    ASSERT_EQ(gc.array_item_need, (std::vector<std::vector<std::string>>{{"0", "2"}, {"1"}}));
    setRoute(0, {{0, 0.6f}, {0, 1.2f}});
    setRoute(1, {{0, 0.6f}, {0, 1.2f}});
    startDriving();
    moveToLine& car0 = drive(0);
    moveToLine& car1 = drive(1);
    car0.have_item = c.carried0;
    car1.have_item = c.carried1;
    // The items are assigned, not picked up, so their icons are switched on by hand; otherwise the
    // checks that a handover hides them would prove nothing. "2_0" gives icon 0 + 3 * 2 = 6.
    for (moveToLine* car : {&car0, &car1})
        for (const std::string& item : car->have_item)
            car->list_item_give[static_cast<size_t>((item[2] - '0') + 3 * (item[0] - '0'))]
                ->setActive(true);

    ASSERT_GT(framesUntil([&] { return !car0.is_start_moving && !car1.is_start_moving; }, 100), 0);
    const bool won = c.complete0 && c.complete1;
    EXPECT_EQ(car0.is_collider_finish, c.complete0);
    EXPECT_EQ(car1.is_collider_finish, c.complete1);
    EXPECT_EQ(figureAnimation(car0), c.complete0 ? "victory" : "cry");
    EXPECT_EQ(figureAnimation(car1), c.complete1 ? "victory" : "cry");
    EXPECT_EQ(eventCount("fail_level_milk_15"), (c.complete0 ? 0 : 1) + (c.complete1 ? 0 : 1));
    EXPECT_EQ(gc.is_endgame, won);
    if (c.complete0) {
        // Handed over: the icons above the car go, the baby rides along.
        EXPECT_FALSE(car0.list_item_give[0]->activeSelf());
        EXPECT_FALSE(car0.list_item_give[6]->activeSelf());
        EXPECT_EQ(gc.arr_pos_finish[0]->transform().parent(), &car0.transform());
        EXPECT_TRUE(car0.Effect_Home->activeSelf());
    }
    GameObject* panel = won ? gc.UI_Win : gc.UI_Lose;
    // Won or lost, the panel opens 119 to 121 frames after both cars have stopped.
    EXPECT_NEAR(framesUntil([&] { return panel->activeSelf(); }, 200), 120, 1);
    EXPECT_EQ(eventCount("win_level_milk_15"), won ? 1 : 0);
}

// "Everything" carries the cat before the milk, the reverse of the needs list, so the order of
// pick-up must not matter.
INSTANTIATE_TEST_SUITE_P(
    SecondMode, HandoverTest,
    ::testing::Values(Handover{"MissingTheCat", {"0_0"}, {"1_1"}, false, true},
                      Handover{"SnackMeantForAnotherBaby", {"0_0", "2_0"}, {"1_0"}, true, false},
                      Handover{"CatMeantForAnotherBaby", {"0_0", "2_1"}, {"1_1"}, false, true},
                      Handover{"Everything", {"2_0", "0_0"}, {"1_1"}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Second mode, cars 0 and 2: entries with an empty piece need nothing, whatever else they hold.
struct NoNeedCase {
    const char* name;
    int record;
    std::vector<std::vector<std::string>> needs;
    std::vector<std::string> carried0;
};

class NoNeedTest : public ContactsTest, public ::testing::WithParamInterface<NoNeedCase> {};

TEST_P(NoNeedTest, ABabyWithoutNeedsShowsNoneAndLetsItsCarComplete) {
    const NoNeedCase& c = GetParam();
    store_->setInt(keys::cur_level, 14);
    store_->setInt(keys::cur_level_new_mode, c.record);
    startLevel(1);
    GameController& gc = *game_.controller;
    ASSERT_EQ(gc.array_item_need, c.needs);
    // The length of carried0 doubles as the number of items the record places: one in the first
    // case, none in the second.
    EXPECT_EQ(placedNames().size(), c.carried0.size());
    EXPECT_FALSE(gc.arr_pos_finish[2]->getComponent<Control_baby>()->cloud->activeSelf());
    setRoute(0, {{0, 0.6f}, {0, 1.2f}});
    setRoute(2, {{0, 0.6f}, {0, 1.2f}});
    startDriving();
    drive(0).have_item = c.carried0;
    ASSERT_GT(framesUntil(
                  [&] { return drive(0).is_collider_finish && drive(2).is_collider_finish; }, 100),
              0);
    EXPECT_TRUE(gc.is_endgame);
    // Baby 0 is checked only at the end because in the first case it still needs its milk at the
    // start.
    EXPECT_FALSE(gc.arr_pos_finish[0]->getComponent<Control_baby>()->cloud->activeSelf());
}

// In the second case both cars complete with nothing carried although kinds 0 and 2 are listed,
// and the empty piece counts whether it comes last or first.
INSTANTIATE_TEST_SUITE_P(
    SecondMode, NoNeedTest,
    ::testing::Values(NoNeedCase{"EmptyEntries", 1, {{"0"}, {""}, {""}}, {"0_0"}},
                      NoNeedCase{"EntriesWithAnEmptyPiece", 2, {{"0", ""}, {""}, {"", "2"}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
