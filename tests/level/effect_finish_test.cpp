/*
 * Runs the finish effect on a car's finish and follows it from the first frame until it removes
 * itself. The finish's own picture must change only at the end, to one of two materials depending
 * on whether the car is home.
 */
#include <gtest/gtest.h>

#include "drive/move_to_line.h"
#include "level/effect_finish.h"
#include "level/game_controller.h"
#include "level/test_game.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

namespace game {
namespace {

using testkit::near;

class EffectFinishTest : public testkit::TestGame, public ::testing::WithParamInterface<bool> {};

TEST_P(EffectFinishTest, PopsOverTheFinishThenShowsWhetherTheCarIsHome) {
    const bool complete = GetParam();
    launch();
    ASSERT_TRUE(startMode(0));
    GameController& gc = *game_.controller;
    // Set directly, so that no drive is needed to bring the car home.
    gc.arr_pos_car[0]->getComponent<moveToLine>()->is_collider_finish = complete;
    auto& finish_look = *gc.arr_pos_finish[0]->getComponent<platform::Renderer>();
    // An empty material makes it visible when the effect writes one: still null halfway, filled at
    // the end.
    finish_look.material = nullptr;

    const platform::Material shared{"shared", {}, "plain"};
    GameObject& pop = engine_->scene().createObject("effect_finish");
    auto& look = pop.addComponent<platform::Renderer>();
    look.material = &shared;
    auto& effect = pop.addComponent<effect_finish>();
    // The index given to onStartEffect() picks the picture, here the first.
    effect.listSprite = {"car_picture_0", "car_picture_1"};
    effect.onStartEffect(0);
    EXPECT_EQ(look.material->main_texture, "car_picture_0");
    EXPECT_EQ(shared.main_texture, "plain");

    // The effect destroys its object, so after the last frames only this weak handle may be used,
    // not pop, look or effect.
    auto alive = pop.weak();
    engine_->runFrames(6);  // 0.1 s: up and wide
    EXPECT_NEAR(pop.transform().localPosition().y, 1.1f, 1e-4f);
    EXPECT_TRUE(near(pop.transform().localScale(), {3, 0, 3}, 1e-4f));
    EXPECT_EQ(finish_look.material, nullptr);
    engine_->runFrames(13);  // 0.2 s more: settled, and gone
    EXPECT_FALSE(alive);
    EXPECT_EQ(finish_look.material,
              complete ? gc.listMaterialFinishOK[0] : gc.listOriginMaterialFinish[0]);
}

INSTANTIATE_TEST_SUITE_P(CarHome, EffectFinishTest, ::testing::Bool());

}  // namespace
}  // namespace game
