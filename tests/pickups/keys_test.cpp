/*
 * Plays the key pickup with real driving and physics: a car follows a stored route over the key,
 * and the tests watch the key, the level's coins and the saved key count. Coins go up at the
 * moment of contact, while the key itself is added to the count when the level is won. A new drive
 * start restores the key but keeps the coins already paid, so the order of attempts decides the
 * totals.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/store_keys.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "pickups/control_key.h"
#include "pickups/pickup_game.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/game_object.h"
#include "platform/storage/key_value_store.h"
#include "screens/control_ui.h"
#include "screens/sound_manager.h"

namespace game {
namespace {

using testkit::near;

class KeyTest : public testkit::PickupGame {
  protected:
    // Car 0 of normal record 0 drives up its column to the finish, over the key.
    void driveUpColumn() {
        // The offsets count from the car's start point, so the same call also serves a second
        // attempt, when the car stands somewhere else. The route must be stored before driving
        // starts.
        routeFromStart(0, {{0, 2.52f}, {0, 5.04f}});
        startDriving();
    }
    static bool colliderOn(const Control_key& key) {
        return key.getComponent<platform::BoxCollider>()->enabled();
    }
};

TEST_F(KeyTest, ArmedOnItsCellAndBobbing) {
    startPickupLevel(0, 0);
    auto keys = placed<Control_key>();
    ASSERT_EQ(keys.size(), 1u);
    Control_key& key = *keys[0];
    const BoardPoint at = cell("16_5");
    EXPECT_TRUE(near(key.transform().position(), {at.x, 0.1f, at.z}));
    EXPECT_FLOAT_EQ(key.save_pos_start.x, at.x);
    EXPECT_FLOAT_EQ(key.save_pos_start.z, at.z);
    auto* sparkle = key.transform().find("par_key");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_TRUE(sparkle->gameObject().getComponent<platform::ParticleEffect>()->isPlaying());
    // The visible key bobs between rest and 0.3 along its local z, half a second each way.
    Transform& shown = *key.transform().child(0);
    // Thirty frames take the key to the top of its bob and the next thirty bring it back to rest.
    engine_->runFrames(30);
    EXPECT_NEAR(shown.localPosition().z, 0.3f, 0.02f);
    engine_->runFrames(30);
    EXPECT_NEAR(shown.localPosition().z, 0, 0.02f);
}

TEST_F(KeyTest, CollectedOncePerAttemptAndRestoredToPayAgain) {
    startPickupLevel(0, 0);
    GameController& gc = *game_.controller;
    Control_key& key = *placed<Control_key>().at(0);
    const int coins_before = game_.level->cur_coin;
    ASSERT_EQ(gc.coin_each_level, 10);

    // First attempt: the key, then a wall a little further up the column.
    GameObject& wall = obstacle("wall", {carAt(0).x, cell("13_5").z});
    // The wall stands beyond the key on the same column, so the car collects first and crashes
    // afterwards, and the attempt ends without a win.
    driveUpColumn();
    ASSERT_GT(framesUntil([&] { return key.ishavecollider; }, 120), 0);
    EXPECT_EQ(gc.coin_each_level, 11);
    EXPECT_TRUE(gc.earnKeyInLevel);
    EXPECT_EQ(Sound_Manager::Instance->last_played, "key");
    EXPECT_FALSE(colliderOn(key));
    EXPECT_TRUE(key.getComponent<platform::Rigidbody>()->is_kinematic);
    ASSERT_EQ(liveChildrenNamed(key.gameObject(), "par_earn"), 1);
    EXPECT_TRUE(near(key.transform().find("par_earn")->localPosition(), {0, 0.5f, 0}));

    ASSERT_GT(framesUntil([&] { return drive(0).is_have_collider; }, 120), 0);
    // Leaves time for the shrinking to finish; the key is switched off only at its end.
    engine_->runFrames(30);
    // Shrunk away, with its effect still under it.
    EXPECT_FALSE(key.gameObject().activeSelf());
    EXPECT_EQ(liveChildrenNamed(key.gameObject(), "par_earn"), 1);
    EXPECT_EQ(gc.coin_each_level, 11);

    // Second attempt, the wall gone: the drive start puts the key back.
    engine_->scene().destroy(wall);
    // One frame passes so that the wall is gone before the car sets off again.
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    driveUpColumn();
    EXPECT_FALSE(gc.earnKeyInLevel);
    EXPECT_TRUE(key.gameObject().activeSelf());
    EXPECT_FALSE(key.ishavecollider);
    EXPECT_TRUE(colliderOn(key));
    EXPECT_FALSE(key.getComponent<platform::Rigidbody>()->is_kinematic);
    EXPECT_TRUE(near(key.transform().child(0)->localScale(), {1, 1, 1}));
    EXPECT_EQ(liveChildrenNamed(key.gameObject(), "par_earn"), 0);

    // Out over the key and back over it again: it pays once more, not twice.
    ASSERT_GT(framesUntil([&] { return gc.is_endgame; }, 400), 0);
    // The first attempt's coin is kept: 10 for the level, 1 from the failed attempt and 1 from
    // this one make 12.
    EXPECT_EQ(gc.coin_each_level, 12);
    EXPECT_TRUE(gc.earnKeyInLevel);
    ASSERT_GT(framesUntil([&] { return gc.UI_Win->activeSelf(); }, 200), 0);
    EXPECT_EQ(game_.level->cur_coin, coins_before + 12);
    // Two attempts collected the key, but only the winning one counts. The default of -1 below
    // tells a missing entry from a saved 0.
    EXPECT_EQ(game_.level->count_key, 1);
    EXPECT_EQ(store_->getInt(keys::cur_key, -1), 1);
}

TEST_F(KeyTest, AKeyCountSavedPastTheChestOpensItAndStartsAgain) {
    // The largest 32-bit value, where adding the new key without a limit would overflow. The count
    // is expected to come out as 3, and opening the chest then sets it and the saved value to 0.
    store_->setInt(keys::cur_key, std::numeric_limits<std::int32_t>::max());
    startPickupLevel(0, 0);
    driveUpColumn();
    ASSERT_GT(framesUntil([&] { return game_.controller->UI_Win->activeSelf(); }, 600), 0);
    EXPECT_EQ(game_.level->count_key, 3);
    ASSERT_GT(framesUntil([&] { return game_.ui->popup_Chest->activeSelf(); }, 600), 0);
    EXPECT_EQ(game_.level->count_key, 0);
    EXPECT_EQ(store_->getInt(keys::cur_key, -1), 0);
}

TEST_F(KeyTest, OnlyACarCollectsIt) {
    startPickupLevel(0, 0);
    Control_key& key = *placed<Control_key>().at(0);
    const BoardPoint at = cell("16_5");
    // Both props are placed right on the key, so they overlap it during the next five frames. The
    // level's 10 coins must stay untouched.
    obstacle("box", {at.x, at.z});
    obstacle("wall", {at.x, at.z});
    engine_->runFrames(5);
    EXPECT_FALSE(key.ishavecollider);
    EXPECT_TRUE(colliderOn(key));
    EXPECT_EQ(game_.controller->coin_each_level, 10);
}

}  // namespace
}  // namespace game
