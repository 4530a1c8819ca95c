/*
 * Drives the prize wheel from launch to payout and checks what it offers, pays, stores and draws.
 * A test sets the store, the zone and the time server's answer, opens the wheel, taps a button and
 * runs frames until the wheel has settled. The day comes from the network reply, so opening the
 * wheel sends a request, and the reply decides between a free spin, an ad spin and "come back".
 * Segments pay in a fixed cycle whose position is kept in the store. Later tests swap the time
 * server for failing ones and check that saved progress and frames are unaffected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/common.h"
#include "core/item_codes.h"
#include "core/store_keys.h"
#include "level/control_level.h"
#include "platform/hostile_server.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_system.h"
#include "screens/item_picture.h"
#include "screens/spin_game.h"
#include "services/advertisements.h"

namespace game::testkit {
namespace {

using platform::testkit::HostileServer;
using platform::testkit::Hostility;
using platform::testkit::LoopbackServer;

// A key that was never written reads as 0, which the tests below take as "no spin recorded".
int stored(platform::KeyValueStore& store, const std::string& key) {
    return store.getInt(key, 0);
}

// The free spin and the ad spin are recorded under separate keys, each as year, month and day in
// one number. The coins follow the cycle across both kinds of spin: 50 for the first segment, 100
// for the second (150 in all), then 20 on the next day (170).
TEST_F(SpinGame, AFreeSpinThenAnAdSpinThenComeBackUntilTheNextDay) {
    launchWheel();
    ASSERT_TRUE(adsReady());
    ASSERT_TRUE(openWheel());
    EXPECT_EQ(offer(), "spin");
    EXPECT_EQ(requests(), 1);
    EXPECT_TRUE(log_.contains("Bangkok:\nReceived: " + std::to_string(kSomeNoon)));
    const int before = coins();

    tap(*spin().btn_spin);
    EXPECT_TRUE(spin().rotating());
    EXPECT_EQ(offer(), "");  // nothing to press while it turns
    ASSERT_TRUE(runUntilSettled());
    EXPECT_EQ(coins(), before + 50);
    EXPECT_EQ(offer(), "ad spin");
    // The day is stored by the time the spin has settled, and from then on the offer moves to the
    // ad spin.
    EXPECT_EQ(stored(*store_, common::DataKey_SaveDayReceiveSpin), 20261226);

    tap(*spin().btn_reward_spin);
    EXPECT_EQ(network().showing(), platform::AdFormat::Rewarded);
    EXPECT_FALSE(spin().rotating());  // not before the advertisement has paid
    ASSERT_TRUE(runUntilAdClosed());
    EXPECT_TRUE(spin().rotating());
    // The ad spin counts as used as soon as its turn starts, so the offer is already "come back"
    // while the wheel rotates.
    EXPECT_EQ(offer(), "come back");
    ASSERT_TRUE(runUntilSettled());
    EXPECT_EQ(coins(), before + 150);
    EXPECT_EQ(offer(), "come back");
    EXPECT_EQ(stored(*store_, common::DataKey_SaveDayReceiveSpinReward), 20261226);

    // The same day, later: nothing more to win.
    closeWheel();
    EXPECT_FALSE(shown(&spin().gameObject()));
    // Eleven hours on is still the stored day 20261226, so both spins stay taken.
    answerTime(kSomeNoon + 11 * 3600);
    ASSERT_TRUE(openWheel());
    EXPECT_EQ(offer(), "come back");
    // The second opening sends its own request; the time from the first one is not reused.
    EXPECT_EQ(requests(), 2);
    closeWheel();

    // One full day after the first answer neither stored day matches, and the free spin returns.
    answerTime(kSomeNoon + kDay);
    ASSERT_TRUE(openWheel());
    EXPECT_EQ(offer(), "spin");
    tap(*spin().btn_spin);
    ASSERT_TRUE(runUntilSettled());
    // The cycle goes on where it stopped: the third segment.
    EXPECT_EQ(coins(), before + 170);
    EXPECT_EQ(offer(), "ad spin");
}

TEST_F(SpinGame, AnAdvertisementClosedBeforeItsEndGrantsNoSpin) {
    launchWheel();
    ASSERT_TRUE(adsReady());
    ASSERT_TRUE(openWheel());
    tap(*spin().btn_spin);
    ASSERT_TRUE(runUntilSettled());
    const int before = coins();
    // The outcome has to be scripted before the tap, because the tap shows the advertisement.
    network().scriptShow(
        platform::AdFormat::Rewarded,
        {.outcome = platform::ScriptedShow::Outcome::ClosedEarly, .after = 1, .message = ""});
    tap(*spin().btn_reward_spin);
    ASSERT_TRUE(runUntilAdClosed());
    // A turn takes 120 frames, so 200 outlast it: a spin granted by mistake would have changed the
    // coins by the time they are compared.
    engine_->runFrames(200);
    EXPECT_FALSE(spin().rotating());
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(offer(), "ad spin");
    // No day is recorded for the ad spin, which is why it is still on offer and can be tried
    // again.
    EXPECT_EQ(stored(*store_, common::DataKey_SaveDayReceiveSpinReward), 0);
}

// The offer already reads "ad spin" while the notice is up, so the label alone does not tell
// whether a tap is accepted. The wheel counts as rotating until the notice has closed, and a tap
// in that time must start neither an advertisement nor a spin.
TEST_F(SpinGame, TapsWhileThePrizeNoticeIsOpenDoNothing) {
    launchWheel();
    ASSERT_TRUE(adsReady());
    ASSERT_TRUE(openWheel());
    tap(*spin().btn_spin);
    // The wheel has stopped and the notice shows the prize; the ad spin is offered below it.
    ASSERT_TRUE(
        engine_->runUntil([&] { return spin().Notice->transform().localScale().x > 0.6f; }, 200));
    ASSERT_EQ(offer(), "ad spin");
    const int paid = coins();
    // Compared for exact equality below: the face may not move at all, although rotating() still
    // answers true.
    const float angle = spin().Rotate_Circle->transform().localEulerAngles().z;
    for (int k = 0; k < 3; ++k) {
        tap(*spin().btn_reward_spin);
        engine_->runFrames(20);
    }
    EXPECT_FALSE(network().showing());
    EXPECT_TRUE(spin().rotating());
    EXPECT_EQ(spin().Rotate_Circle->transform().localEulerAngles().z, angle);
    EXPECT_EQ(coins(), paid);
    // The cycle has advanced once, for the spin already paid; the three taps did not move it.
    EXPECT_EQ(spin().segment(), 1);

    // The same tap works once the notice has gone, so the button was held back and not broken.
    ASSERT_TRUE(runUntilSettled());
    tap(*spin().btn_reward_spin);
    EXPECT_EQ(network().showing(), platform::AdFormat::Rewarded);
}

// One network time seen from one zone, with the day the wheel must take from it and the offer that
// follows.
struct ZoneCase {
    const char* name;
    // A POSIX zone string, whose sign runs opposite to the usual notation: "UTC-7" is seven hours
    // ahead of UTC.
    const char* tz;
    std::int64_t unixtime;
    int last_free_spin;  // as stored
    // Expected day of the month in the device's zone, not in UTC.
    int day;
    const char* offer;
};

class SpinDay : public SpinGame, public ::testing::WithParamInterface<ZoneCase> {};

// The free spin of 1970-01-02 (local) was taken; which day the network time falls on decides.
TEST_P(SpinDay, IsTheNetworkTimesDayInTheDevicesZone) {
    // Zone, stored day and reply are all in place before the wheel opens, since opening it asks
    // for the time and settles the offer.
    setZone(GetParam().tz);
    store_->setInt(common::DataKey_SaveDayReceiveSpin, GetParam().last_free_spin);
    answerTime(GetParam().unixtime);
    launchWheel();
    ASSERT_TRUE(openWheel());
    EXPECT_EQ(spin().dayOfMonth(), GetParam().day);
    EXPECT_EQ(offer(), GetParam().offer);
}

// With "UTC-7", kDay - 7 * 3600 is 61200 s, or 17:00 UTC on the 1st and 00:00 on the 2nd locally;
// one second less is still the 1st. In the "UTC+7" case the stored day lies after the local one
// and the spin is offered all the same, so a stored day blocks only its own day. 32 days after the
// epoch is 1970-02-02, which differs from 19700102 although both are a 2nd.
INSTANTIATE_TEST_SUITE_P(
    Zones, SpinDay,
    ::testing::Values(
        // 1970-01-02 00:00 UTC is 07:00 there.
        ZoneCase{"SevenHoursAhead", "UTC-7", kDay, 19700102, 2, "ad spin"},
        ZoneCase{"SevenHoursBehind", "UTC+7", kDay, 19700102, 1, "spin"},
        ZoneCase{"LocalMidnight", "UTC-7", kDay - 7 * 3600, 19700102, 2, "ad spin"},
        ZoneCase{"BeforeLocalMidnight", "UTC-7", kDay - 7 * 3600 - 1, 19700102, 1, "spin"},
        // The same day of the next month is another day.
        ZoneCase{"SameDayNextMonth", "UTC-7", kDay + 31 * kDay, 19700102, 2, "spin"},
        // A day stored as a bare day of the month still counts.
        ZoneCase{"BareDayOfMonth", "UTC-7", kDay, 2, 2, "ad spin"}),
    [](const auto& info) { return info.param.name; });

TEST_F(SpinGame, SegmentFiveTurnsForTwoSecondsInAndOutOverEveryTurnAndPays1000) {
    // Puts the cycle on index 5, so the next spin pays 1000 without five spins before it.
    store_->setInt(common::DataKey_SaveSTT_Recived_Spin, 5);
    launchWheel();
    ASSERT_TRUE(openWheel());
    const int before = coins();
    spin().startSpin(false);
    const float target = spin().targetAngle();
    // Undoes the segment's offset of -67.5 degrees to find the whole turns. The target is 8 * 360
    // - 67.5 = 2812.5 or 9 * 360 - 67.5 = 3172.5; the turn count may vary between the two, the
    // resting place may not.
    const float turns = std::round((target + 67.5f) / 360);
    EXPECT_TRUE(turns == 8 || turns == 9) << target;
    EXPECT_FLOAT_EQ(target, turns * 360 - 67.5f);

    // The in-out circular curve of the whole angle, every turn included.
    auto eased = [](double t) {
        // The first half speeds up and the second mirrors it. At t = 0.25 the value is (1 -
        // sqrt(0.75)) / 2, about 0.067, so a quarter of the time covers under 7% of the angle.
        return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                       : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
    };
    auto angleOff = [&](double expected) {
        const double at = spin().Rotate_Circle->transform().localEulerAngles().z;
        // remainder folds the difference into -180 to 180 degrees, so whole turns drop out and
        // 359.9 against 0 counts as 0.1 off.
        return std::abs(std::remainder(at - expected, 360.0));
    };
    for (int frame = 1; frame <= 120; ++frame) {
        engine_->runFrame(platform::Engine::kHeadlessFrameTime);
        // Frame 60 is left out because the curve is vertical at its middle. At t = 0.499 it gives
        // about 0.468 and at 0.5 exactly 0.5, which is some 89 degrees of a 2812.5 degree target,
        // so the smallest timing error would fail there.
        if (frame % 20 == 0 && frame != 60) {
            EXPECT_LT(angleOff(target * eased(frame / 120.0)), 0.5) << "frame " << frame;
        }
        // On frame 120 itself the prize may already be paid, so only the frames before it are held
        // to the old amount.
        if (frame < 120) {
            EXPECT_EQ(coins(), before) << "paid early, frame " << frame;
        }
    }
    EXPECT_LT(angleOff(target), 0.01);
    EXPECT_EQ(coins(), before + 1000);
    EXPECT_EQ(spin().txt_coin_->text, "+1000");
    EXPECT_TRUE(shown(spin().reward_coin));
    EXPECT_FALSE(shown(spin().reward_skin));
    // The stored position has moved on by one, so the next spin pays the segment after this one.
    EXPECT_EQ(spin().segment(), 6);
}

// Where the wheel's texts land as drawn: a coin segment's amount turns with the face.
class TextAnchors final : public platform::Painter {
  public:
    // A painter that puts nothing on a screen: it only remembers the anchor of each text, and
    // reports the given size as its own.
    explicit TextAnchors(Vec2 size) : size_(size) {}
    Vec2 size() const override { return size_; }
    void fillTriangles(std::span<const Vec2>, platform::Color) override {}
    void drawText(std::string_view text, Vec2 anchor, float, platform::Color,
                  platform::TextAlign) override {
        // Keyed by the text itself, so a text drawn twice keeps its last anchor. The lookup by
        // amount below works because the eight amounts differ.
        placed[std::string(text)] = anchor;
    }
    Vec2 measureText(std::string_view text, float height) override {
        return {static_cast<float>(text.size()) * height * 0.5f, height};
    }
    void pushClip(platform::Rect) override {}
    void popClip() override {}

    std::map<std::string, Vec2> placed;

  private:
    Vec2 size_;
};

TEST_F(SpinGame, EachSegmentComesToRestUnderThePointerWithThePrizeItPays) {
    // With nothing left to feature both item segments show their coin consolation, so every
    // segment carries an amount that can be found.
    launchWheel();
    // The wheel's lists hold numbers one higher than the item ids the level uses, hence v - 1. The
    // grants must come before the wheel opens, because opening it chooses what to feature.
    for (std::int32_t v : spin().list_id_house) game_.level->grantItem(ItemKind::House, v - 1);
    for (std::int32_t v : spin().list_baby_ani) game_.level->grantItem(ItemKind::Outfit, v - 1);
    ASSERT_TRUE(openWheel());
    ASSERT_EQ(common::save_item_spin_house, Control_spin::kNothingToFeature);
    ASSERT_EQ(common::save_item_spin_baby, Control_spin::kNothingToFeature);
    const platform::Rect face = drawnRect(*spin().Rotate_Circle);
    const platform::Rect pointer = drawnRect(screen("UI_spin/wheel/pointer"));
    const Vec2 centre{face.x + face.w / 2, face.y + face.h / 2};
    EXPECT_NEAR(pointer.x + pointer.w / 2, centre.x, 0.5f);
    // Screen y grows downward, so a smaller y puts the pointer above the hub.
    EXPECT_LT(pointer.y, centre.y);

    // In segment order. 1500 and 2000 are the coins the two item segments show when no item is
    // left.
    const std::vector<std::string> paid = {"50", "100", "20", "200", "500", "1000", "1500", "2000"};
    for (size_t s = 0; s < Control_spin::kSegmentAngles.size(); ++s) {
        const float turns = 8 * 360;
        // The face is set by hand to each resting angle with eight whole turns added, as a spin
        // would leave it, so no frames have to run.
        spin().Rotate_Circle->transform().setLocalEulerAngles(
            {0, 0, turns + Control_spin::kSegmentAngles[s]});
        // A new painter for each angle, so no anchor from the previous position is left in the
        // map.
        TextAnchors texts(engine_->screenSize());
        platform::drawCanvases(texts, engine_->scene());
        // The amount straight above the hub is the segment's, and no other is nearer the top.
        const Vec2 at = texts.placed.at(paid[s]);
        EXPECT_NEAR(at.x, centre.x, 1.0f) << "segment " << s;
        for (const std::string& other : paid)
            if (other != paid[s]) {
                EXPECT_GT(texts.placed.at(other).y, at.y) << other;
            }
        // Positive entries are coin amounts. The item segments hold the negative codes checked
        // after the loop, so they are not compared with the drawn text.
        const int p = Control_spin::list_reward[s];
        if (p > 0) {
            EXPECT_EQ(std::to_string(p), paid[s]);
        }
    }
    EXPECT_EQ(Control_spin::list_reward[Control_spin::kHouseSegment], -1);
    EXPECT_EQ(Control_spin::list_reward[Control_spin::kOutfitSegment], -2);
}

// One item segment: what it gives, where it stands in the cycle, and the coins it pays once no
// item is left.
struct ItemCase {
    const char* name;
    ItemKind kind;
    int segment;
    int consolation;
};

// Runs the same story for houses and outfits. The helpers below choose the list, store key,
// picture and level list for the kind under test, so the test body names neither.
class SpinItem : public SpinGame, public ::testing::WithParamInterface<ItemCase> {
  protected:
    // Item ids in the order of the wheel's own list, each one lower than the number held there.
    std::vector<std::int32_t> candidates() const {
        std::vector<std::int32_t> ids;
        for (std::int32_t v :
             GetParam().kind == ItemKind::House ? spin().list_id_house : spin().list_baby_ani)
            ids.push_back(v - 1);
        return ids;
    }
    const std::string& featuredKey() const {
        return GetParam().kind == ItemKind::House ? common::DataKey_SaveItemSpinHouse
                                                  : common::DataKey_SaveItemSpinBaby;
    }
    // The value in memory; featuredKey() names its stored copy, and the two are expected to agree
    // after each draw.
    std::int32_t featured() const {
        return GetParam().kind == ItemKind::House ? common::save_item_spin_house
                                                  : common::save_item_spin_baby;
    }
    ItemPicture& onWheel() const {
        return GetParam().kind == ItemKind::House ? *spin().item_house : *spin().item_baby;
    }
    // The second child under the item's parent is the coin picture shown in place of the item, so
    // this depends on the order of the children in the screen.
    GameObject& replacement() const {
        GameObject* parent =
            GetParam().kind == ItemKind::House ? spin().parent_item_house : spin().parent_item_baby;
        return parent->transform().children()[1]->gameObject();
    }
    // A reference to the level's live list: later grants show through it, so a caller that wants
    // to compare states has to copy it.
    std::vector<std::string>& owned() const { return game_.level->ownedList(GetParam().kind); }
    // The wheel opened on the `day`-th day from now, its cycle on the item's segment, spun.
    void spinItemSegment(int day) {
        // A free spin comes once a day, so each call needs its own `day`. The wheel must be closed
        // beforehand, and the helper stops while the notice is still open, leaving
        // runUntilSettled() to the caller.
        store_->setInt(common::DataKey_SaveSTT_Recived_Spin, GetParam().segment);
        answerTime(kSomeNoon + day * kDay);
        ASSERT_TRUE(openWheel());
        ASSERT_EQ(offer(), "spin");
        tap(*spin().btn_spin);
        ASSERT_TRUE(engine_->runUntil(
            [&] { return spin().Notice->transform().localScale().x > 0.6f; }, 200));
    }
};

// Three free spins on three days: the first pays ids[0], the second pays ids[1], and the third
// finds nothing left and pays the consolation coins.
TEST_P(SpinItem, PaysTheFeaturedItemThenFeaturesAnUnownedOneThenPaysCoins) {
    launchWheel();
    // Every candidate owned but the first two.
    const std::vector<std::int32_t> ids = candidates();
    // Starting at 2 leaves two items free. Once ids[0] is paid, ids[1] is the single item that can
    // be drawn, so the result is certain even if the draw is random.
    for (size_t k = 2; k < ids.size(); ++k) game_.level->grantItem(GetParam().kind, ids[k]);
    store_->setInt(featuredKey(), ids[0]);
    const int skin = game_.level->cur_skin, house = game_.level->cur_house;

    spinItemSegment(0);
    EXPECT_TRUE(shown(spin().reward_skin));
    EXPECT_EQ(spin().reward_item->kind(), GetParam().kind);
    EXPECT_EQ(spin().reward_item->id(), ids[0]);
    EXPECT_EQ(itemLevel(owned(), ids[0]), kOwnedLevel);
    // Owned, not chosen.
    EXPECT_EQ(game_.level->cur_skin, skin);
    EXPECT_EQ(game_.level->cur_house, house);
    // Still featured while the notice shows it; drawn anew once it has closed.
    EXPECT_EQ(onWheel().id(), ids[0]);
    ASSERT_TRUE(runUntilSettled());
    EXPECT_EQ(featured(), ids[1]);
    // The new choice is also written to the store, so it survives a restart.
    EXPECT_EQ(store_->getInt(featuredKey(), -1), ids[1]);
    EXPECT_EQ(onWheel().id(), ids[1]);
    EXPECT_TRUE(shown(&onWheel().gameObject()));
    closeWheel();

    spinItemSegment(1);
    EXPECT_EQ(itemLevel(owned(), ids[1]), kOwnedLevel);
    ASSERT_TRUE(runUntilSettled());
    // With the last free item paid, the draw ends in the "nothing" value and the coin picture
    // takes the place of the item.
    EXPECT_EQ(featured(), Control_spin::kNothingToFeature);
    EXPECT_FALSE(shown(&onWheel().gameObject()));
    EXPECT_TRUE(shown(&replacement()));
    closeWheel();

    // A copy, not a reference, to show that paying coins changes no item level.
    const std::vector<std::string> lists = owned();
    const int before = coins();
    spinItemSegment(2);
    EXPECT_TRUE(shown(spin().reward_coin));
    EXPECT_FALSE(shown(spin().reward_skin));
    EXPECT_EQ(spin().txt_coin_->text, "+" + std::to_string(GetParam().consolation));
    EXPECT_EQ(coins(), before + GetParam().consolation);
    EXPECT_EQ(owned(), lists);
    ASSERT_TRUE(runUntilSettled());
    EXPECT_TRUE(shown(&replacement()));
}

INSTANTIATE_TEST_SUITE_P(Items, SpinItem,
                         ::testing::Values(ItemCase{"House", ItemKind::House, 6, 1500},
                                           ItemCase{"Outfit", ItemKind::Outfit, 7, 2000}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SpinGame, AFeaturedItemBoughtMeanwhileIsNotOfferedAgain) {
    store_->setInt(common::DataKey_SaveItemSpinBaby, 20);
    store_->setInt(common::DataKey_SaveItemSpinHouse, 10);
    launchWheel();
    // Granted after launch and before the wheel opens, so opening it has to check the stored
    // choice against what is owned now.
    game_.level->grantItem(ItemKind::Outfit, 20);
    ASSERT_TRUE(openWheel());
    EXPECT_NE(common::save_item_spin_baby, 20);
    // listMyCar is the list that holds the outfits' levels here. A level below kOwnedLevel means
    // the new choice can still be won.
    EXPECT_LT(itemLevel(game_.level->listMyCar, common::save_item_spin_baby), kOwnedLevel);
    EXPECT_EQ(spin().item_baby->id(), common::save_item_spin_baby);
    // The stored house is still free and is kept: only a choice that has become owned is replaced.
    EXPECT_EQ(common::save_item_spin_house, 10);
}

// "Nothing left" is stored once every candidate is owned; if an owned list has since been
// repaired to the starting one, a free candidate is featured again instead of paying coins.
TEST_F(SpinGame, NothingLeftToFeatureIsDrawnAgainWhileACandidateIsFree) {
    store_->setInt(common::DataKey_SaveItemSpinHouse, Control_spin::kNothingToFeature);
    store_->setInt(common::DataKey_SaveItemSpinBaby, Control_spin::kNothingToFeature);
    launchWheel();
    ASSERT_TRUE(openWheel());
    EXPECT_NE(common::save_item_spin_house, Control_spin::kNothingToFeature);
    EXPECT_NE(common::save_item_spin_baby, Control_spin::kNothingToFeature);
    EXPECT_EQ(spin().item_house->id(), common::save_item_spin_house);
    EXPECT_EQ(spin().item_baby->id(), common::save_item_spin_baby);
    // The draw replaces the stored "nothing left" as well, not just the value in memory.
    EXPECT_EQ(store_->getInt(common::DataKey_SaveItemSpinBaby, -1), common::save_item_spin_baby);
}

// A time server that fails, stalls or lies. None of them may offer a spin, block a frame or
// touch saved progress; a failed request is asked again each second, an answer that holds
// no usable time ends the asking until the wheel is opened again.
struct BadServer {
    const char* name;
    // None: the hostile server answers instead.
    void (*reply)(LoopbackServer&, const httplib::Request&, httplib::Response&);
    bool asks_again;
    // The start of the expected log line; the rest of the line may vary.
    const char* logged;
    std::optional<Hostility> hostile = std::nullopt;
};

// A correct answer, handed to the hostile server as the reply it is to spoil.
const std::string kTimeReply = R"({"unixtime":)" + std::to_string(kSomeNoon) + "}";

void json(httplib::Response& res, const std::string& body) {
    res.set_content(body, "application/json");
}

class SpinOnABadServer : public SpinGame, public ::testing::WithParamInterface<BadServer> {};

// Opens the wheel on a bad server and watches every poll for an offer, then checks how often it
// asked, what it logged, and that coins and spin days are as before.
TEST_P(SpinOnABadServer, OffersNoSpinAndKeepsTheGameGoing) {
    const BadServer& bad = GetParam();
    std::optional<HostileServer> hostile;
    if (bad.hostile) {
        hostile.emplace(*bad.hostile, kTimeReply);
        hostile_frames_.emplace("world time");
        hostile_frames_->begin(*bad.hostile);
    }
    if (bad.reply)
        answer([this, reply = bad.reply](const httplib::Request& req, httplib::Response& res) {
            reply(server_, req, res);
        });
    // Short limits let a stalled reply fail in under half a second, so three failures fit in the
    // wait below.
    launchWheel({.connect_timeout = std::chrono::milliseconds(500),
                 .total_timeout = std::chrono::milliseconds(400)},
                hostile ? std::optional(hostile->url("")) : std::nullopt);
    store_->setInt(keys::coin, 321);
    // Level and store get the same amount, so an ordinary save in between cannot change the 321
    // expected at the end.
    game_.level->cur_coin = 321;
    tap(screen("UI_lobby/btn_wheel"));

    // When each failure was logged, in game seconds; and whether a spin was ever offered.
    std::vector<double> failures;
    bool offered = false;
    // Called on each poll for its side effects. It returns false so that the condition after ||
    // decides when to stop. "come back" counts as an offer too, because it means that a day was
    // accepted.
    auto watch = [&] {
        offered |= offer() == "spin" || offer() == "ad spin" || offer() == "come back";
        size_t logged = 0;
        for (const std::string& line : errorLines()) logged += line.starts_with("Bangkok:");
        while (failures.size() < logged) failures.push_back(engine_->time().time());
        return false;
    };
    if (bad.asks_again) {
        EXPECT_TRUE(runUntil([&] { return watch() || failures.size() >= 3; }, 20));
        // Three failures give two gaps, each at least one second of game time; the 1e-6 allows for
        // rounding.
        for (size_t k = 1; k < failures.size(); ++k)
            EXPECT_GE(failures[k] - failures[k - 1], 1.0 - 1e-6) << "failure " << k;
        EXPECT_EQ(offer(), "waiting");
    } else {
        EXPECT_TRUE(runUntil([&] { return watch() || offer() == "no date"; }));
        // Three more seconds would leave room for about three retries at one a second, so a count
        // still at 1 shows that the asking has ended.
        const double until = engine_->time().time() + 3;
        runUntil([&] { return watch() || engine_->time().time() > until; });
        EXPECT_EQ(hostile ? hostile->requests() : requests(), 1);
        EXPECT_EQ(offer(), "no date");
    }
    EXPECT_FALSE(offered);
    const std::vector<std::string> lines = log_.texts();
    // Searches the whole log and not just the errors, because a negative or far-off time is logged
    // as received.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.starts_with(bad.logged);
    })) << bad.logged;
    EXPECT_EQ(store_->getInt(keys::coin, -1), 321);
    EXPECT_EQ(stored(*store_, common::DataKey_SaveDayReceiveSpin), 0);
    EXPECT_EQ(stored(*store_, common::DataKey_SaveDayReceiveSpinReward), 0);
    closeWheel();
    EXPECT_FALSE(shown(&spin().gameObject()));
    // answerTime() changes the loopback server's reply, so this part is limited to the cases which
    // that server answered.
    if (!bad.asks_again && !hostile) {
        // Opened again, the wheel asks again.
        answerTime(kSomeNoon);
        ASSERT_TRUE(openWheel());
        EXPECT_EQ(offer(), "spin");
        closeWheel();
    }
    // The rest of the game goes on.
    EXPECT_TRUE(startMode(0));
}

// The cases fall into two groups. A reply that fails on the way, is too large or carries an HTTP
// error is asked for again; a reply that arrives whole but holds no usable time is not.
INSTANTIATE_TEST_SUITE_P(
    Replies, SpinOnABadServer,
    ::testing::Values(
        BadServer{"RefusedConnection", nullptr, true, "Bangkok: Error: ", Hostility::Refuses},
        BadServer{"StallsAfterHeaders", nullptr, true, "Bangkok: Error: Operation timed out",
                  Hostility::StallsAfterHeaders},
        BadServer{"Trickles", nullptr, true, "Bangkok: Error: Operation timed out",
                  Hostility::Trickles},
        BadServer{"SendsAGigabyte", nullptr, true,
                  "Bangkok: Error: the reply is larger than 1024 KB", Hostility::SendsAGigabyte},
        BadServer{"RedirectsToItself", nullptr, true, "Bangkok: Error: Maximum (5) redirects",
                  Hostility::RedirectsToItself},
        BadServer{"ClosesMidBody", nullptr, true, "Bangkok: Error: transfer closed",
                  Hostility::ClosesMidBody},
        BadServer{"InvalidUtf8", nullptr, false,
                  "Bangkok: Error: the reply holds no usable \"unixtime\"", Hostility::InvalidUtf8},
        BadServer{"DeepJson", nullptr, false,
                  "Bangkok: Error: the reply holds no usable \"unixtime\"", Hostility::DeepJson},
        BadServer{"HtmlPage", nullptr, false,
                  "Bangkok: Error: the reply holds no usable \"unixtime\"", Hostility::HtmlPage},
        BadServer{"Http500",
                  [](LoopbackServer&, const httplib::Request&, httplib::Response& res) {
                      res.status = 500;
                      json(res, R"({"error":"unknown"})");
                  },
                  true, "Bangkok: HTTP Error: HTTP 500"},
        BadServer{"Stalls",
                  [](LoopbackServer& server, const httplib::Request&, httplib::Response& res) {
                      // Keeps the request open past the 400 ms limit, so the client gives up
                      // before this reply is sent.
                      server.holdUntilReleased();
                      json(res, "{}");
                  },
                  true, "Bangkok: Error: "},
        BadServer{"NeverEndingReply",
                  [](LoopbackServer&, const httplib::Request&, httplib::Response& res) {
                      res.set_chunked_content_provider(
                          "application/json", [](size_t offset, httplib::DataSink& sink) {
                              // The number opens and never closes, so each chunk is a valid
                              // continuation and the text alone gives no reason to stop.
                              const std::string chunk =
                                  offset == 0 ? R"({"unixtime":)" : std::string(1024, '1');
                              // Bounded: the game gives up long before.
                              if (offset > 64 * 1024 * 1024) return false;
                              // At 200 microseconds a chunk, 1024 chunks of 1 KB take at least 0.2
                              // s. The size limit or the 400 ms limit may come first, so the
                              // expected log text names neither.
                              std::this_thread::sleep_for(std::chrono::microseconds(200));
                              return sink.write(chunk.data(), chunk.size());
                          });
                  },
                  true, "Bangkok: Error: "},
        BadServer{"HugeReply",
                  [](LoopbackServer&, const httplib::Request&, httplib::Response& res) {
                      // The time at the front is a good one, but 3072 KB is over the 1024 KB
                      // limit, and nothing is taken from a reply that was cut off.
                      json(res, R"({"unixtime":1798286400,"pad":")" +
                                    std::string(3 * 1024 * 1024, 'x') + "\"}");
                  },
                  true, "Bangkok: Error: "},
        BadServer{"NoUnixtime",
                  [](LoopbackServer&, const httplib::Request&, httplib::Response& res) {
                      json(res, R"({"datetime":"2026-12-26T19:00:00+07:00"})");
                  },
                  false, "Bangkok: Error: the reply holds no usable \"unixtime\""},
        BadServer{"NegativeUnixtime",
                  [](LoopbackServer&, const httplib::Request&, httplib::Response& res) {
                      // A well-formed number, so it is logged as received, but a time before 1970
                      // is not accepted as a day.
                      json(res, R"({"unixtime":-86400})");
                  },
                  false, "Bangkok:\nReceived: -86400"},
        BadServer{"EnormousUnixtime",
                  [](LoopbackServer&, const httplib::Request&, httplib::Response& res) {
                      // Beyond the 64-bit maximum of about 9.2e18, so it cannot be read as a time
                      // at all.
                      json(res, R"({"unixtime":99999999999999999999999})");
                  },
                  false, "Bangkok: Error: the reply holds no usable \"unixtime\""},
        BadServer{"PastTheCalendar",
                  [](LoopbackServer&, const httplib::Request&, httplib::Response& res) {
                      // Midnight UTC on 1 January of the year 10000, one second after the last
                      // four-digit year. The quoted number is read and logged, then turned down as
                      // a date.
                      json(res, R"({"unixtime":"253402300800"})");
                  },
                  false, "Bangkok:\nReceived: 253402300800"},
        BadServer{"Html",
                  [](LoopbackServer&, const httplib::Request&, httplib::Response& res) {
                      // The page contains the word and a plausible number, but a time is taken
                      // only from JSON.
                      res.set_content(
                          "<!DOCTYPE html><html><body>unixtime: 1798286400"
                          "</body></html>",
                          "text/html");
                  },
                  false, "Bangkok: Error: the reply holds no usable \"unixtime\""}),
    [](const auto& info) { return info.param.name; });

// Here the declared part of the reply is complete and correct, so the wheel must use it as usual
// and ask just once.
TEST_F(SpinGame, BytesAfterTheDeclaredEndOfTheReplyAreNotRead) {
    HostileServer hostile(Hostility::BytesAfterTheEnd, kTimeReply);
    launchWheel({}, hostile.url(""));
    hostile_frames_.emplace("world time");
    hostile_frames_->begin(Hostility::BytesAfterTheEnd);
    ASSERT_TRUE(openWheel());
    EXPECT_EQ(offer(), "spin");
    EXPECT_EQ(hostile.requests(), 1);
    EXPECT_TRUE(log_.contains("Bangkok:\nReceived: " + std::to_string(kSomeNoon)));
}

TEST_F(SpinGame, AStalledServerHoldsNoFrame) {
    // Set by the handler on the server's thread and read by the frame loop, hence atomic.
    std::atomic<bool> arrived = false;
    answer([&](const httplib::Request&, httplib::Response& res) {
        arrived = true;
        server_.holdUntilReleased();
        json(res, "{}");
    });
    launchWheel({.total_timeout = std::chrono::milliseconds(400)});
    tap(screen("UI_lobby/btn_wheel"));
    // Counting starts once the request has reached the server, so the frames counted below run
    // while the reply is outstanding.
    ASSERT_TRUE(runUntil([&] { return arrived.load(); }));
    // A frame that waited for the reply would run only after the request gave up.
    int frames = 0;
    ASSERT_TRUE(runUntil([&] {
        ++frames;
        const std::vector<std::string> errors = errorLines();
        return std::any_of(errors.begin(), errors.end(),
                           [](const std::string& l) { return l.starts_with("Bangkok:"); });
    }));
    // A blocked loop would get through only a frame or two before the failure is logged.
    EXPECT_GT(frames, 20);
    EXPECT_EQ(offer(), "waiting");
}

}  // namespace
}  // namespace game::testkit
