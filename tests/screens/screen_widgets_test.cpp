/*
 * Checks the small widgets that show messages, coins, level numbers and locks, without starting a
 * game. Each test creates its widgets through build(), changes the counters of a Control_level
 * that is reached through its static Instance, and then sends a signal or runs a frame so that the
 * widgets take the change up. Delays are counted in frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/control_level.h"
#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "screens/labels.h"
#include "screens/level_locks.h"
#include "screens/message_box.h"

namespace game {
namespace {

// The widgets read the level controller, which here stands asleep (no store, no level
// files): only its counters matter.
class WidgetTest : public ::testing::Test {
  protected:
    // The object is switched off before the component is added, which keeps the controller asleep.
    // Instance is therefore set by hand, and it must be set before any widget is built.
    void SetUp() override {
        GameObject& object = engine_.scene().createObject("Control_level");
        object.setActive(false);
        level_ = &object.addComponent<Control_level>();
        Control_level::Instance = level_;
    }

    // Creates the widgets inside one construct() call, so their fields can be filled in before
    // they start; the frame after it lets them settle before the first check.
    template <class Build>
    void build(Build&& widgets) {
        engine_.scene().construct(widgets);
        frame();
    }
    platform::Text& label(const char* name) {
        return engine_.scene().createObject(name).addComponent<platform::Text>();
    }
    void frame() { engine_.runFrame(Engine::kHeadlessFrameTime); }

    Engine engine_;
    Control_level* level_ = nullptr;
};

TEST_F(WidgetTest, AMessageStaysTwoSecondsAfterTheLatestOne) {
    MessageBox* box = nullptr;
    build([&] {
        GameObject& object = engine_.scene().createObject("MessageBox");
        box = &object.addComponent<MessageBox>();
        box->lb_content = &object.addComponent<platform::Text>();
        object.setActive(false);
    });
    ASSERT_EQ(MessageBox::Instance(), box);
    GameObject& object = box->gameObject();

    box->showMessage("first");
    EXPECT_TRUE(object.activeSelf());
    // The second message comes 1 s after the first. Had the first one's two seconds kept running,
    // the box would close 60 frames later, so being open after 114 shows that the time starts
    // anew.
    engine_.runFrames(60);
    box->showMessage("second");
    engine_.runFrames(114);  // 1.9 s later
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(box->lb_content->text, "second");
    engine_.runFrames(9);  // 2.05 s
    EXPECT_FALSE(object.activeSelf());

    // Hidden, it waits for the next message; it comes up again and goes again.
    engine_.runFrames(200);
    EXPECT_FALSE(object.activeSelf());
    box->showMessage("third");
    // The same 123 frames, 2.05 s, are enough for a box that has been hidden before: its earlier
    // run leaves nothing behind that shortens or blocks the next.
    engine_.runFrames(123);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(box->lb_content->text, "third");
}

TEST_F(WidgetTest, LabelsFollowTheCoinsAndTheLevel) {
    ShowMoneyText* money = nullptr;
    Text_Current_Level* current = nullptr;
    platform::Text* own = nullptr;
    build([&] {
        money = &engine_.scene().createObject("coins").addComponent<ShowMoneyText>();
        money->lb_money = &label("lb_money");
        current = &engine_.scene().createObject("level").addComponent<Text_Current_Level>();
        current->txt = &label("txt");
        // This label writes to the Text on its own object, while the other two are handed a
        // separate Text through a field.
        GameObject& mode0 = engine_.scene().createObject("mode0");
        own = &mode0.addComponent<platform::Text>();
        mode0.addComponent<ShowLevelMode0>();
    });
    // Levels are shown one higher than counted, so 9 reads "Level 10". The largest 32-bit value
    // must read 2147483648, which needs the addition done in a wider type. Negative coins keep
    // their sign.
    struct Case {
        std::int32_t coins, level;
        const char *money, *level_text;
    } cases[] = {{0, 0, "0", "Level 1"},
                 {1234567, 9, "1234567", "Level 10"},
                 {-5, 2147483647, "-5", "Level 2147483648"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        level_->cur_level = c.level;
        level_->cur_coin = c.coins;
        level_->coins_changed.emit(c.coins);
        EXPECT_EQ(money->lb_money->text, c.money);
        // A new level counter shows once a load is told...
        level_->level_loaded.emit();
        EXPECT_EQ(current->txt->text, c.level_text);
        EXPECT_EQ(own->text, c.level_text);
    }
    // ...or once the label comes back on screen, as the lobby's does after a won level.
    level_->cur_level = 4;
    // No signal is sent here; switching the object off and on must be enough to turn counter 4
    // into "Level 5".
    own->gameObject().setActive(false);
    own->gameObject().setActive(true);
    EXPECT_EQ(own->text, "Level 5");
}

TEST_F(WidgetTest, ShopLocksOpenForGoodLevelLocksFollowTheCounter) {
    NoticeOpenWithLvl* shop = nullptr;
    OpenWithLevel* mode = nullptr;
    build([&] {
        shop = &engine_.scene().createObject("shop item").addComponent<NoticeOpenWithLvl>();
        shop->dark = &engine_.scene().createObject("shop dark");
        shop->txt_lvl_lock = &label("shop lock");
        // Both locks open once cur_level reaches 10, but their texts differ: the shop item names
        // level_open itself, "level 10", and the mode button names one more, "level 11".
        shop->level_open = 10;
        mode = &engine_.scene().createObject("mode button").addComponent<OpenWithLevel>();
        mode->dark = &engine_.scene().createObject("mode dark");
        mode->txt_lvl_lock = &label("mode lock");
        mode->txt_lvl_mode = &label("mode label");
        mode->level_open = 10;
    });
    // The open mode button shows this counter plus one, "Level 5", and not the main level counter.
    level_->cur_level_new_mode = 4;
    // The rows run in order on the same widgets. The third goes back from 10 to 9: the mode button
    // is covered again, while the shop item stays open although its text returns.
    struct Case {
        std::int32_t cur_level;
        bool shop_covered;
        const char* shop_text;
        bool mode_covered;
    } cases[] = {
        {9, true, "Unlock\nlevel 10", true},
        {10, false, "", false},
        {9, false, "Unlock\nlevel 10", true},  // the shop item never locks again
        {11, false, "", false},
    };
    for (const Case& c : cases) {
        level_->cur_level = c.cur_level;
        // The locks are checked after a frame, since changing the counter sends no signal.
        frame();
        SCOPED_TRACE(c.cur_level);
        EXPECT_EQ(shop->dark->activeSelf(), c.shop_covered);
        EXPECT_EQ(shop->txt_lvl_lock->text, c.shop_text);
        EXPECT_EQ(mode->dark->activeSelf(), c.mode_covered);
        EXPECT_EQ(mode->txt_lvl_lock->text, "Unlock\nlevel 11");
        EXPECT_EQ(mode->txt_lvl_mode->gameObject().activeSelf(), !c.mode_covered);
        if (!c.mode_covered) {
            EXPECT_EQ(mode->txt_lvl_mode->text, "Level 5");
        }
    }
}

}  // namespace
}  // namespace game
