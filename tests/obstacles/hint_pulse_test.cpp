/*
 * Runs one pulsing hint inside a launched game and checks when its pulse repeats. A pulse takes 36
 * frames, 18 out to ratio_scale and 18 back to cur_scale. At its end the level's count_num_fail
 * decides: above 2 another pulse follows, otherwise the tween ends. The tests steer it through
 * that counter and animation().
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "level/control_level.h"
#include "level/test_game.h"
#include "obstacles/auto_scale_hint.h"
#include "platform/scene/game_object.h"

namespace game {
namespace {

class HintPulseTest : public testkit::TestGame {
  protected:
    void SetUp() override {
        TestGame::SetUp();
        launch();
        // A failure here leaves SetUp with hint_ still null, and googletest then skips the test
        // body.
        ASSERT_TRUE(startMode(0));
        GameObject& button = engine_->scene().createObject("btn_hint");
        hint_ = &button.addComponent<autoScaleHint>();
        hint_->ratio_scale = 1.5f;
        hint_->cur_scale = 1;
    }
    float scale() const { return hint_->transform().localScale().x; }
    bool tweening() const { return engine_->tweens().isTweening(hint_->gameObject()); }

    autoScaleHint* hint_ = nullptr;
};

TEST_F(HintPulseTest, PulsesOnlyOnceUnlessTheLevelIsFailingRepeatedly) {
    // 2 and 3 lie on either side of the limit; the first pulse plays whatever the count.
    for (int failures : {0, 2, 3}) {
        SCOPED_TRACE(failures);
        game_.level->count_num_fail = failures;
        hint_->animation();
        for (int pulse = 0; pulse < 3; ++pulse) {
            const bool pulsing = pulse == 0 || failures > 2;
            engine_->runFrames(18);
            EXPECT_FLOAT_EQ(scale(), pulsing ? 1.5f : 1) << pulse;
            engine_->runFrames(18);
            EXPECT_FLOAT_EQ(scale(), 1) << pulse;
            // Whether a next pulse follows is decided at the end of this one.
            EXPECT_EQ(tweening(), failures > 2) << pulse;
        }
        // With three failures a fourth pulse has already begun. It runs its 36 frames, finds the
        // counter at 0 and ends.
        game_.level->count_num_fail = 0;
        engine_->runFrames(36);
        EXPECT_FALSE(tweening());
    }
}

TEST_F(HintPulseTest, ALevelLoadLetsThePulseInProgressFinishAndStop) {
    EXPECT_EQ(autoScaleHint::Instants, hint_);
    game_.level->count_num_fail = 3;
    hint_->animation();
    engine_->runFrames(36 * 4 + 10);  // into the fifth pulse
    ASSERT_TRUE(hint_->is_pulsing);

    ASSERT_TRUE(rebuild());
    EXPECT_EQ(game_.level->count_num_fail, 0);
    EXPECT_TRUE(tweening());
    // The pulse was left on its way out, 10 frames in, so the peak is still to come and 36 frames
    // are enough for the rest.
    float peak = scale();
    ASSERT_TRUE(engine_->runUntil(
        [&] {
            peak = std::max(peak, scale());
            return !tweening();
        },
        36));
    EXPECT_FLOAT_EQ(peak, 1.5f);  // the pulse went on to its full size
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FALSE(hint_->is_pulsing);
    engine_->runFrames(120);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FALSE(tweening());
}

TEST_F(HintPulseTest, AnotherStartDuringAPulseDoesNotRunASecondOne) {
    game_.level->count_num_fail = 3;
    hint_->animation();
    engine_->runFrames(9);
    hint_->animation();  // e.g. the counter reached three again on the next level
    // Frame 18 since the first start: full size here means the second call did not restart the
    // pulse, which would be only halfway out.
    engine_->runFrames(9);
    EXPECT_FLOAT_EQ(scale(), 1.5f);
    engine_->runFrames(18);
    EXPECT_FLOAT_EQ(scale(), 1);
    game_.level->count_num_fail = 0;
    engine_->runFrames(36);
    EXPECT_FALSE(tweening());
    // Once stopped, a start pulses again.
    game_.level->count_num_fail = 3;
    hint_->animation();
    engine_->runFrames(18);
    EXPECT_FLOAT_EQ(scale(), 1.5f);
}

}  // namespace
}  // namespace game
