// The notice about the player's saved progress, as the game scene shows it.
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "screens/message_box.h"
#include "screens/screen_game.h"

namespace game::testkit {
namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap and the card
// may sit flush against a widget.
bool overlap(platform::Rect a, platform::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Two messages are needed because a tap ends the first: one shows that a message stays long enough
// and can be dismissed, the other is left alone to time out.
TEST_F(ScreenGame, AMessageIsAnOpaqueCardClearOfTheLobbyUpUntilReadOrTapped) {
    launchAttempt();
    MessageBox* box = MessageBox::Instance();
    ASSERT_NE(box, nullptr);
    GameObject& card = box->gameObject();
    box->showMessage(MessageBox::kProgressDamaged);
    engine_->runFrames(1);

    const platform::Rect at = drawnRect(card);
    const Vec2 screen_size = engine_->screenSize();
    // The whole card must lie within the screen, or it could pass the overlap checks below simply
    // by being out of sight.
    EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x + at.w <= screen_size.x &&
                at.y + at.h <= screen_size.y);
    for (const char* path :
         {"UI_lobby/title", "UI_lobby/subtitle", "UI_lobby/ske_baby_lobby",
          "UI_lobby/btn_normal_mode", "UI_lobby/btn_second_mode", "UI_lobby/coin_bar",
          "UI_lobby/Btn_changeskin", "UI_lobby/btn_wheel", "UI_lobby/btn_ads"})
        EXPECT_FALSE(overlap(at, drawnRect(screen(path)))) << "covers " << path;
    const auto* look = card.getComponent<platform::Image>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->color.a, 1.0f) << "the lobby shows through the card";

    // Two seconds is too short to read a line about one's progress.
    engine_->runFrames(4 * 60);
    EXPECT_TRUE(card.activeSelf());
    tap(card);
    EXPECT_FALSE(card.activeSelf()) << "a tap puts it away";

    box->showMessage(MessageBox::kProgressNotSaved);
    // With the four seconds checked above, this brackets how long an unread message may stay: more
    // than four seconds, gone by six.
    engine_->runFrames(6 * 60);
    EXPECT_FALSE(card.activeSelf()) << "unread, it still goes";
}

}  // namespace
}  // namespace game::testkit
