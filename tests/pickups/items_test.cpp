/*
 * Tests the pickup levels from a single item up to the result of a whole drive. Cars follow drawn
 * routes over items, each taken item is noted in the car's have_item as "type_player", and the
 * baby at the end of the route takes what is meant for it. The same numbering ties together the
 * items, the icons above a car and the icons in a baby's bubble. Tests load a level record first,
 * then set up routes, start the drive and step frames until a condition holds. The last test loads
 * the shipped records and checks the bubble layout alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "level/game_controller.h"
#include "pickups/control_baby.h"
#include "pickups/item_earn.h"
#include "pickups/item_jump.h"
#include "pickups/pickup_game.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "screens/sound_manager.h"

namespace game {
namespace {

using Names = std::vector<std::string>;
using testkit::figureAnimation;
using testkit::near;

class ItemTest : public testkit::PickupGame {
  protected:
    void driveBothUp() {
        // Route points are offsets from where the car starts, so both cars go straight up by 5.04
        // in two equal steps.
        for (int car : {0, 1}) routeFromStart(car, {{0, 2.52f}, {0, 5.04f}});
        startDriving();
    }
    // Finds the item by an exact match of its saved start with the cell's coordinates. If there is
    // none, the test is marked as failed and the first item is returned, because a reference has
    // to refer to something; at(0) throws if the level has no items.
    Item_earn& itemOn(const std::string& code) {
        const BoardPoint at = cell(code);
        for (Item_earn* item : placed<Item_earn>())
            if (item->save_pos_start.x == at.x && item->save_pos_start.z == at.z) return *item;
        ADD_FAILURE() << "no item on " << code;
        return *placed<Item_earn>().at(0);
    }
    Control_baby& baby(int k) const {
        // The babies are found through the finish positions, so k is also the number of the car
        // that belongs to the baby.
        return *game_.controller->arr_pos_finish.at(static_cast<size_t>(k))
                    ->getComponent<Control_baby>();
    }
    static bool shown(const GameObject* o) { return o->activeSelf(); }
};

// The turn between two y angles, in (-180, 180].
float turned(float from, float to) {
    // fmod leaves a value between -360 and 360, so one correction is enough. From 350 to 0 the
    // difference is -350, which becomes 10, and a spin past the full circle still reads as a small
    // step.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Follows one item from the touch to its disappearance: the car's record, icon and sound come at
// once, while the item itself spins and shrinks for a while longer.
TEST_F(ItemTest, TheFirstCarTakesItSpinningUntilItShrinksAway) {
    startPickupLevel(1, 0);
    Item_earn& milk = itemOn("16_3");
    EXPECT_EQ(milk.item_type, 0);
    EXPECT_EQ(milk.type_player, 0);
    EXPECT_TRUE(near(milk.transform().position(), {cell("16_3").x, 0.1f, cell("16_3").z}));
    driveBothUp();
    moveToLine& car = drive(0);

    ASSERT_GT(framesUntil([&] { return milk.ishavecollider; }, 120), 0);
    EXPECT_EQ(car.have_item, Names{"0_0"});
    EXPECT_TRUE(shown(car.list_item_give[0]));
    EXPECT_EQ(Sound_Manager::Instance->last_played, "key");
    // The collider goes off at the moment of taking, although the item stays visible while it
    // shrinks, so it can't be touched a second time in between.
    EXPECT_FALSE(milk.getComponent<platform::BoxCollider>()->enabled());
    EXPECT_EQ(liveChildrenNamed(milk.gameObject(), "par_earn"), 1);

    int spun_frames = 0;
    float angle = milk.transform().eulerAngles().y;
    // The limit of 60 keeps the loop finite if the item is never hidden. At sixty frames a second
    // the 0.3 s shrink lasts about 18 frames, and the one that hides the item is not counted,
    // which gives the 17 expected below.
    while (milk.gameObject().activeSelf() && spun_frames < 60) {
        engine_->runFrame(platform::Engine::kHeadlessFrameTime);
        // In the frame that hides the item the angle need not have advanced by the usual 10
        // degrees, so it is not measured.
        if (!milk.gameObject().activeSelf()) break;
        float now = milk.transform().eulerAngles().y;
        EXPECT_NEAR(turned(angle, now), 10, 1e-3f) << "frame " << spun_frames;
        angle = now;
        ++spun_frames;
    }
    // Hidden once its 0.3 s shrink has run.
    EXPECT_NEAR(spun_frames, 17, 2);
    EXPECT_FALSE(milk.gameObject().activeSelf());
    // Hiding the item must not touch what the car has collected.
    EXPECT_EQ(car.have_item, Names{"0_0"});
}

// Puts an extra item exactly between the two cars and sends both to it, so that they arrive
// together and compete for it.
TEST_F(ItemTest, TwoCarsReachingItTogetherTakeItOnce) {
    startPickupLevel(1, 0);
    GameController& gc = *game_.controller;
    const Vec2 left = carAt(0), right = carAt(1);
    // These vectors hold x and z, so the second component becomes the z of the placed item.
    const Vec2 middle = (left + right) * 0.5f;
    GameObject& copy = engine_->scene().instantiate(gc.list_milk[1], {middle.x, 0.1f, middle.y});
    copy.transform().setParent(&gc.Ob_enemy->transform(), true);
    Item_earn& item = *copy.getComponent<Item_earn>();
    item.startEnemyMove(middle.x, middle.y);
    // Half the distance between the cars. With cars at -2 and 2 the gap is 2, and the routes run 1
    // and then 2 units inwards, both ending at 0. The routes don't change z, so the cars must
    // start level with each other.
    const float gap = middle.x - left.x;
    routeFromStart(0, {{gap * 0.5f, 0}, {gap, 0}});
    routeFromStart(1, {{-gap * 0.5f, 0}, {-gap, 0}});
    startDriving();

    ASSERT_GT(framesUntil([&] { return item.ishavecollider; }, 120), 0);
    // Two further frames give the second car its chance to take the item as well.
    engine_->runFrames(2);
    // Either car may win, so the two lists are counted together and must hold a single entry.
    const size_t taken = drive(0).have_item.size() + drive(1).have_item.size();
    EXPECT_EQ(taken, 1u);
    for (int car : {0, 1})
        for (const std::string& entry : drive(car).have_item) EXPECT_EQ(entry, "0_1");
}

TEST_F(ItemTest, TheHoverRisesAndFallsOnceASecondWithItsShadow) {
    startPickupLevel(1, 0);
    Item_earn& cat = itemOn("12_3");
    // This local name hides the fixture's helper of the same name: here it is the item's first
    // child, the part that hovers.
    Transform& shown = *cat.transform().child(0);
    auto* hover = shown.gameObject().getComponent<Item_jump>();
    ASSERT_NE(hover, nullptr);
    ASSERT_NE(hover->shadow, nullptr);
    EXPECT_FLOAT_EQ(hover->ori_pos, 0);
    const float top = hover->delta_jump;
    ASSERT_GT(top, 0);
    // One cycle is 60 frames, 30 up and 30 down. The child rises along its local z while the
    // shadow shrinks from 0.5 to 0.2. The second round shows that the hover repeats without
    // drifting.
    for (int cycle = 0; cycle < 2; ++cycle) {
        engine_->runFrames(30);
        EXPECT_NEAR(shown.localPosition().z, top, 0.02f) << cycle;
        EXPECT_NEAR(hover->shadow->transform().localScale().x, 0.2f, 0.02f) << cycle;
        engine_->runFrames(30);
        EXPECT_NEAR(shown.localPosition().z, 0, 0.02f) << cycle;
        EXPECT_NEAR(hover->shadow->transform().localScale().x, 0.5f, 0.02f) << cycle;
    }
}

struct Bubble {
    const char* name;
    // Item types as text, in the order in which the icons should stand: 0 is milk, 1 a snack and 2
    // a cat.
    Names needs;
    // Per item type: shown, and its x inside the bubble.
    bool milk, snack, cat;
    float milk_x, snack_x, cat_x;
};

class BubbleTest : public ItemTest, public ::testing::WithParamInterface<Bubble> {};

TEST_P(BubbleTest, OneIconPerNeedSideBySide) {
    const Bubble& c = GetParam();
    startPickupLevel(1, 0);
    Control_baby& waiting = baby(0);
    waiting.setItemNeed(c.needs);
    EXPECT_TRUE(shown(waiting.cloud));
    const bool visible[] = {c.milk, c.snack, c.cat};
    const float xs[] = {c.milk_x, c.snack_x, c.cat_x};
    for (size_t type = 0; type < 3; ++type) {
        EXPECT_EQ(shown(waiting.list_item[type]), visible[type]) << "type " << type;
        // A hidden icon's place doesn't matter, so the zeros given for it in the cases are not
        // compared.
        if (!visible[type]) continue;
        EXPECT_TRUE(near(waiting.list_item[type]->transform().localPosition(), {xs[type], 0, 0}))
            << "type " << type;
    }
}

// Two needs stand at -0.4 and 0.4, three at -0.7, 0 and 0.7, in the order listed. Two cats share
// one icon, which ends at the second place, 0.4. Four needs are more than the layout has places
// for: no icon is shown, but the bubble still is.
INSTANTIATE_TEST_SUITE_P(
    Needs, BubbleTest,
    ::testing::Values(
        Bubble{"Snack", {"1"}, false, true, false, 0, 0, 0},
        Bubble{"MilkThenCat", {"0", "2"}, true, false, true, -0.4f, 0, 0.4f},
        Bubble{"CatThenMilk", {"2", "0"}, true, false, true, 0.4f, 0, -0.4f},
        Bubble{"AllThree", {"1", "2", "0"}, true, true, true, 0.7f, -0.7f, 0},
        Bubble{"TwoCatsShareAnIcon", {"2", "2"}, false, false, true, 0, 0, 0.4f},
        Bubble{"MoreThanTheBubbleHolds", {"0", "1", "2", "0"}, false, false, false, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Hides the needs one by one and checks that the bubble stays for as long as one needed icon is
// left.
TEST_F(ItemTest, TheBubbleGoesWithItsLastIcon) {
    startPickupLevel(1, 0);
    // Built from the level: baby 0 needs milk then a cat.
    Control_baby& waiting = baby(0);
    ASSERT_TRUE(shown(waiting.cloud));
    EXPECT_TRUE(near(waiting.list_item[0]->transform().localPosition(), {-0.4f, 0, 0}));
    EXPECT_TRUE(near(waiting.list_item[2]->transform().localPosition(), {0.4f, 0, 0}));
    EXPECT_FALSE(shown(waiting.list_item[1]));

    waiting.hide_item(0);
    EXPECT_TRUE(shown(waiting.cloud));
    EXPECT_TRUE(shown(waiting.list_item[2]));
    waiting.hide_item(1);  // not needed: nothing changes
    EXPECT_TRUE(shown(waiting.cloud));
    waiting.hide_item(2);
    EXPECT_FALSE(shown(waiting.cloud));
}

// Two babies wanting the same kind of item: each item's badge names the car it is for.
TEST_F(ItemTest, EachItemIsMarkedForTheCarOfItsBaby) {
    startPickupLevel(1, 2);
    std::vector<Item_earn*> items = placed<Item_earn>();
    ASSERT_GE(items.size(), 2u);
    // Collects the players the items are meant for, so the check after the loop can show that both
    // babies are served.
    std::set<int> babies;
    for (Item_earn* item : items) {
        Transform* mark = item->transform().child(0)->find("mark");
        ASSERT_NE(mark, nullptr) << item->gameObject().name();
        const auto* badge = mark->gameObject().getComponent<platform::Renderer>();
        EXPECT_EQ(badge->material->name, "item_mark_" + std::to_string(item->type_player));
        babies.insert(item->type_player);
    }
    EXPECT_EQ(babies, (std::set<int>{0, 1}));
    // The icon a car shows for a collected item wears the same badge.
    for (int baby = 0; baby < 2; ++baby)
        for (int type = 0; type < 3; ++type) {
            // Icons are stored in groups of three per item type, with the baby as the place within
            // the group: baby 1 and type 2 give slot 7.
            GameObject* icon = drive(0).list_item_give.at(static_cast<size_t>(baby + 3 * type));
            Transform* mark = icon->transform().find("mark");
            ASSERT_NE(mark, nullptr) << icon->name();
            EXPECT_EQ(mark->gameObject().getComponent<platform::Renderer>()->material->name,
                      "item_mark_" + std::to_string(baby))
                << icon->name();
        }
}

// An odd count starts in the middle at 0, an even one at half a unit to either side, and the plus
// side comes before the minus side. Halves are exact in a float, so the lists can be compared
// directly.
TEST(CarIconRowTest, IconsSpreadFromTheMiddleOneUnitApart) {
    const struct {
        int count;
        std::vector<float> offsets;
    } cases[] = {
        {1, {0}},
        {2, {0.5f, -0.5f}},
        {3, {0, 1, -1}},
        {4, {0.5f, -0.5f, 1.5f, -1.5f}},
        {5, {0, 1, -1, 2, -2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(moveToLine::CalculatePosItem(c.count), c.offsets) << c.count << " icons";
}

// Second-mode records: what each car picks up on its way and whether its baby takes it.
struct Delivery {
    const char* name;
    int record;
    // What each car has collected by the end, in the order of collection. In "1_0" the first digit
    // is the item type and the last the baby it is meant for.
    Names carried0, carried1;
    bool complete0, complete1;
    // Need icons still shown in each baby's bubble afterwards, by item type.
    std::vector<int> left0, left1;
};

class DeliveryTest : public ItemTest, public ::testing::WithParamInterface<Delivery> {};

// Drives both cars to the end and checks the whole outcome: items carried, completion, the
// figures' animations, the end of the game, the bubbles and the icons above the cars.
TEST_P(DeliveryTest, ACarCompletesOnlyWithEveryItemItsOwnBabyNeeds) {
    const Delivery& c = GetParam();
    startPickupLevel(1, c.record);
    GameController& gc = *game_.controller;
    driveBothUp();
    moveToLine& car0 = drive(0);
    moveToLine& car1 = drive(1);
    ASSERT_GT(framesUntil([&] { return !car0.is_start_moving && !car1.is_start_moving; }, 400), 0);
    // Rules out a crash, so that a car which fails to complete does so because of its items.
    EXPECT_FALSE(car0.is_have_collider);
    EXPECT_FALSE(car1.is_have_collider);
    EXPECT_EQ(car0.have_item, c.carried0);
    EXPECT_EQ(car1.have_item, c.carried1);
    EXPECT_EQ(car0.is_collider_finish, c.complete0);
    EXPECT_EQ(car1.is_collider_finish, c.complete1);
    EXPECT_EQ(figureAnimation(car0), c.complete0 ? "victory" : "cry");
    EXPECT_EQ(figureAnimation(car1), c.complete1 ? "victory" : "cry");
    // The game is won only when both cars complete; one satisfied baby is not enough, and the lose
    // screen must then follow within 200 frames.
    EXPECT_EQ(gc.is_endgame, c.complete0 && c.complete1);
    if (!gc.is_endgame) {
        ASSERT_GT(framesUntil([&] { return gc.UI_Lose->activeSelf(); }, 200), 0);
        EXPECT_EQ(gc.lb_lose_reason->text, "A baby missed what it needs");
    }

    const std::vector<int>* left[] = {&c.left0, &c.left1};
    for (int k = 0; k < 2; ++k) {
        Control_baby& waiting = baby(k);
        std::vector<int> icons;
        for (int type = 0; type < 3; ++type)
            if (shown(waiting.list_item[static_cast<size_t>(type)])) icons.push_back(type);
        // Once the bubble is gone the flags of the icons inside it say nothing, so the case must
        // simply expect no needs to be left.
        if (waiting.cloud->activeSelf()) {
            EXPECT_EQ(icons, *left[k]) << "baby " << k;
        } else {
            EXPECT_TRUE(left[k]->empty()) << "baby " << k << "'s bubble is gone";
        }
    }
    // Handed-over items leave the row above the car; an item for another baby stays.
    for (moveToLine* car : {&car0, &car1}) {
        int index = car == &car0 ? 0 : 1;
        for (const std::string& entry : car->have_item) {
            // Takes the digits straight out of the text, which works while type and baby are
            // single digits. For car 1 carrying "1_0" this gives type 1 for baby 0, so the icon in
            // slot 3 must still be shown.
            int type = entry[0] - '0', meant_for = entry[2] - '0';
            bool handed = meant_for == index;
            EXPECT_EQ(shown(car->list_item_give[static_cast<size_t>(meant_for + 3 * type)]),
                      !handed)
                << "car " << index << " item " << entry;
        }
    }
}

// In the second case baby 0 still takes its milk although the cat is missing, leaving just type 2
// in the bubble. In the third each car carries the other baby's snack, so nothing is handed over
// and both needs remain.
INSTANTIATE_TEST_SUITE_P(
    SecondMode, DeliveryTest,
    ::testing::Values(
        Delivery{"EverythingOnTheRoad", 0, {"0_0", "2_0"}, {"1_1"}, true, true, {}, {}},
        Delivery{"CatOffTheRoad", 1, {"0_0"}, {"1_1"}, false, true, {2}, {}},
        Delivery{"SnacksForTheOtherBaby", 2, {"1_1"}, {"1_0"}, false, false, {1}, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every shipped second-mode board: babies side by side keep their need bubbles apart.
class ShippedBubbles : public ItemTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedBubbles, NoTwoNeedBubblesOverlap) {
    startPickupLevel(1, GetParam(), TOYTRAILS_DATA_DIR, 18);
    struct Box {
        int baby;
        float left, right, bottom, top;
    };
    std::vector<Box> boxes;
    for (int k = 0; k < 4; ++k) {
        const Control_baby& b = baby(k);
        // A baby whose bubble is not active takes no part in the comparison.
        if (!b.cloud->activeInHierarchy()) continue;
        Vec3 at = b.cloud->transform().position();
        // The extent is scaled by the bubble's own scale and applied to both sides of its centre.
        // Its second component lies along z, because the board is seen from above.
        Vec2 half = b.cloudExtent() * b.cloud->transform().localScale().x;
        boxes.push_back({k, at.x - half.x, at.x + half.x, at.z - half.y, at.z + half.y});
    }
    // Starting j after i compares each pair once and no bubble with itself.
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            // Two boxes overlap when they do so in x and in z. The comparisons are strict, so
            // bubbles that just touch, such as 0 to 1 and 1 to 2, are allowed.
            bool overlap =
                a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
            EXPECT_FALSE(overlap) << "bubbles of babies " << a.baby << " and " << b.baby;
        }
}

// The end of the range is not included, so records 0 to 17 are run, each as a test of its own.
INSTANTIATE_TEST_SUITE_P(Records, ShippedBubbles, ::testing::Range(0, 18),
                         [](const auto& info) { return "record_" + std::to_string(info.param); });

}  // namespace
}  // namespace game
