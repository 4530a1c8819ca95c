/*
 * Plays the hidden-baby minigame on a headless engine by tapping its widgets and stepping frames,
 * then reads the result from the screen, the store, the coin count, the analytics events and the
 * log. A round runs through the fixture in a fixed order: open() fills the store and launches,
 * enter() taps a map and waits for the search, find() taps the current hiding place, and
 * winPanel() and back() return to the list. Parameterised suites cover owned finder tools and
 * damaged saved progress. Other cases cover the lobby button, the shop, advertisements and where
 * the hiding places lie.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/store_keys.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "screens/control_ui.h"
#include "screens/minigame.h"
#include "screens/screen_game.h"
#include "services/advertisements.h"

namespace game::testkit {
namespace {

// Star colours: white for a rank not found yet, yellow for one that has been.
constexpr platform::Color kWhite{1, 1, 1, 1};
constexpr platform::Color kYellow{1, 1, 0, 1};
// Every map's outfit, fully unlocked.
constexpr const char* kAllOutfits = "0_2,11_2,13_2,9_2,8_2";

// Matches on the start of a message only, so whatever values follow it do not matter.
bool logged(const platform::log::Capture& log, std::string_view start) {
    return std::ranges::any_of(log.texts(),
                               [&](const std::string& t) { return t.starts_with(start); });
}

// Children are addressed by position, so the order of maps, stars and hiding places in the scene
// is part of what these tests rely on.
GameObject& childOf(GameObject* parent, int i) {
    return parent->transform().child(i)->gameObject();
}

class MinigameTest : public ScreenGame {
  protected:
    // The game started on this saved progress and owned outfits, the minigame put up.
    void open(const std::string& progress, const std::string& outfits = "0_2") {
        // An empty progress leaves the key unwritten, as on a first run, and saved() then reads
        // "absent". Both keys are set before launchAttempt() so that the game starts on them.
        if (!progress.empty()) store_->setString(keys::minigame_complete, progress);
        store_->setString(keys::my_baby, outfits);
        launchAttempt();
        mg().OpenMinigame();
        engine_->runFrames(2);
    }
    Minigame& mg() const { return *Minigame::Instants; }
    GameObject& item(int map) const { return childOf(mg().list_item_lobby, map); }
    GameObject& stars(int map) const {
        // The star row is the last child of a map's item, whatever else the item holds before it.
        return childOf(&item(map), item(map).transform().childCount() - 1);
    }
    platform::Color star(int map, int s) const {
        return childOf(&stars(map), s).getComponent<platform::Image>()->color;
    }
    const std::string& look(int map) const {
        return item(map).getComponent<platform::Image>()->sprite;
    }
    std::vector<bool> listed() const {
        std::vector<bool> shown_items;
        for (int i = 0; i < mg().list_item_lobby->transform().childCount(); ++i)
            shown_items.push_back(shown(&item(i)));
        return shown_items;
    }
    GameObject& place(int map, int rank) const {
        return childOf(&childOf(mg().list_item_ingame, map), rank);
    }
    // 0 while a map is being played, 3000 while its picture is parked off to the side and the list
    // is in front.
    float ingameX() const { return mg().ingame->transform().localPosition().x; }
    // Until the baby can be looked for, and the picture has faded in.
    bool waitForSearch() {
        // framesUntil gives a negative number when the condition never came true within the limit,
        // so a map that does not start fails here without waiting for the fade.
        if (framesUntil([&] { return mg().searching(); }, 600) < 0) return false;
        engine_->runFrames(62);
        return true;
    }
    bool enter(int map) {
        tap(item(map));
        return waitForSearch();
    }
    // Aims at the map and rank the minigame is on now, so it needs a successful enter() first. A
    // find moves lvl_ingame on by one, and a second call would aim at the next rank's place.
    void find() { tap(place(mg().lvl_join, mg().lvl_ingame)); }
    bool winPanel() {
        return framesUntil([&] { return shown(mg().winUI); }, 400) >= 0;
    }
    // Back on the win panel, once the interstitial it brought up is closed.
    void back() {
        // An advertisement still showing is closed before the button is tapped. The 40 frames at
        // the end let the picture slide back out, so callers can check ingameX() straight away.
        if (network().showing()) network().closeShowing();
        engine_->runFrames(2);
        tap(screen("UI_minigame/ingame/winUI/card/btn_back_win"));
        engine_->runFrames(40);
    }
    int coins() const { return game_.level->cur_coin; }
    std::string saved() const { return store_->getString(keys::minigame_complete, "absent"); }
    int events(const std::string& name) const {
        int n = 0;
        // Adds one for each event whose name is exactly this one.
        for (const auto& e : analytics_.events()) n += e.name == name;
        return n;
    }
    // A tap on a point of the screen, in pixels from its top left.
    void tapAt(Vec2 at) {
        // Touches count y from the bottom of the screen while drawn rectangles count it from the
        // top: on a screen 960 high, y = 100 becomes 860.
        Vec2 touch{at.x, engine_->screenSize().y - at.y};
        finger_->push({true, touch, platform::TouchPhase::Began});
        finger_->push({true, touch, platform::TouchPhase::Ended});
        ASSERT_TRUE(engine_->runUntil([&] { return finger_->pending() == 0; }, 10));
    }
};

TEST_F(MinigameTest, FirstRunListsOnlyTheFirstMapWithThreeWhiteStars) {
    open("");
    EXPECT_EQ(listed(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(look(0), mg().sf_item);
    EXPECT_TRUE(shown(&stars(0)));
    for (int s = 0; s < 3; ++s) EXPECT_EQ(star(0, s), kWhite) << s;
    EXPECT_EQ(ingameX(), 3000);
    EXPECT_FALSE(shown(mg().notice_tool));
}

TEST_F(MinigameTest, TheLobbysButtonOpensTheListAndItsBackButtonReturnsToTheLobby) {
    // 30 is the lowest level index at which the lobby's minigame entry reacts to a press.
    store_->setInt(keys::cur_level, 30);
    launchAttempt();
    GameObject& root = screen("UI_minigame");
    EXPECT_FALSE(shown(&root));
    tap(screen("UI_lobby/btn_minigame"));
    engine_->runFrames(2);
    EXPECT_TRUE(shown(&root));
    EXPECT_TRUE(shown(&item(0)));
    EXPECT_FALSE(shown(game_.controller->UI_lobby));

    tap(screen("UI_minigame/btn_back_lobby"));
    engine_->runFrames(2);
    EXPECT_FALSE(shown(&root));
    EXPECT_TRUE(shown(game_.controller->UI_lobby));
    EXPECT_EQ(game_.controller->mode_game, -1);
}

// All outfits are owned here, so that no map sends the player to the shop instead of starting.
TEST_F(MinigameTest, EachRankFoundPaysSavesAndLightsAStarAndAClearedMapOpensTheNext) {
    open("", kAllOutfits);
    const int before = coins();
    for (int rank = 0; rank < 3; ++rank) {
        SCOPED_TRACE("rank " + std::to_string(rank));
        ASSERT_TRUE(enter(0));
        EXPECT_EQ(ingameX(), 0);
        EXPECT_EQ(mg().lvl_ingame, rank);
        for (int r = 0; r < 3; ++r) EXPECT_EQ(shown(&place(0, r)), r == rank) << r;
        const std::string event = "start_find_level_0_rank_" + std::to_string(rank);
        EXPECT_EQ(events(event), 1);
        find();
        // The same event name is sent on entering the rank and again on finding it, hence one and
        // then two.
        EXPECT_EQ(events(event), 2);
        EXPECT_EQ(coins(), before + 50 * (rank + 1));
        EXPECT_FALSE(shown(mg().btn_back));
        EXPECT_FALSE(shown(&place(0, rank)));
        ASSERT_TRUE(winPanel());
        back();
        EXPECT_EQ(ingameX(), 3000);
        // After the third rank the star row is hidden, so the stars are compared only for the
        // first two: with rank 1 found, stars 0 and 1 are yellow and star 2 is white.
        if (rank < 2) {
            EXPECT_EQ(listed(), (std::vector<bool>{true, false, false, false, false}));
            for (int s = 0; s < 3; ++s) EXPECT_EQ(star(0, s), s <= rank ? kYellow : kWhite) << s;
        }
    }
    EXPECT_EQ(listed(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(look(0), mg().sf_item_can);
    EXPECT_FALSE(shown(&stars(0)));
    EXPECT_EQ(saved(), "3,0,0,0,0");

    // A cleared map does not open again.
    tap(item(0));
    engine_->runFrames(40);
    EXPECT_EQ(ingameX(), 3000);

    ASSERT_TRUE(enter(1));
    find();
    EXPECT_EQ(saved(), "3,1,0,0,0");
    // Three ranks of the first map and one of the second, 50 each. Coins and progress are both
    // settled by the find itself, before the win panel is waited for.
    EXPECT_EQ(coins(), before + 200);
}

TEST_F(MinigameTest, TapsOnTheMapButtonWhileItsMapSlidesInStartItOnce) {
    open("", kAllOutfits);
    tap(item(0));
    tap(item(0));
    // Calls the handler directly, so the guard against a second start is tried even if the
    // interface does not pass the second tap on.
    mg().onTouchItemLobby(0);
    ASSERT_TRUE(waitForSearch());
    // Long enough for a second, delayed start to show up as another event or as an interrupted
    // search.
    engine_->runFrames(300);
    EXPECT_EQ(events("start_find_level_0_rank_0"), 1);
    EXPECT_TRUE(mg().searching());
}

TEST_F(MinigameTest, AMapWithoutItsOutfitOpensTheShopAndChangesNothingElse) {
    // Outfit 11 half unlocked: one of its two advertisements watched.
    open("3,0,0,0,0", "0_2,11_1");
    ASSERT_TRUE(game_.ui->popup_Skin);
    ASSERT_FALSE(shown(game_.ui->popup_Skin));
    const int before = coins();
    // A count of the events sent so far, taken after the launch so that only those caused by the
    // tap would change it. It hides the helper function of the same name within this test.
    const size_t logged = analytics_.events().size();

    tap(item(1));
    engine_->runFrames(60);
    EXPECT_TRUE(shown(game_.ui->popup_Skin));
    EXPECT_EQ(ingameX(), 3000);
    EXPECT_EQ(mg().lvl_join, 0);
    EXPECT_FALSE(mg().searching());
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(saved(), "3,0,0,0,0");
    EXPECT_EQ(analytics_.events().size(), logged);
}

struct ToolCase {
    int tools;
    bool clears;
};

class MinigameTool : public MinigameTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(MinigameTool, AFinderToolClearsTheRankOnlyWhenOneIsOwned) {
    // Stored before open(), which launches the game.
    store_->setInt(keys::tool_find, GetParam().tools);
    open("", kAllOutfits);
    ASSERT_TRUE(enter(0));
    EXPECT_EQ(shown(mg().notice_tool), GetParam().tools > 0);
    const int before = coins();

    tap(screen("UI_minigame/ingame/bar/btn_tool"));
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    EXPECT_EQ(mg().lvl_ingame, GetParam().clears ? 1 : 0);
    EXPECT_EQ(coins(), before + (GetParam().clears ? 50 : 0));
    EXPECT_EQ(saved(), GetParam().clears ? "1,0,0,0,0" : "absent");
    // One tool is used up by clearing the rank, 1 - 1 = 0, and with none the count stays at 0
    // rather than going negative. Either way none is left, so the notice checked next is hidden in
    // both cases.
    EXPECT_EQ(store_->getInt(keys::tool_find, -1), GetParam().tools - (GetParam().clears ? 1 : 0));
    EXPECT_FALSE(shown(mg().notice_tool));
    EXPECT_EQ(mg().searching(), !GetParam().clears);
}

INSTANTIATE_TEST_SUITE_P(Counts, MinigameTool,
                         ::testing::Values(ToolCase{0, false}, ToolCase{1, true}));

TEST_F(MinigameTest, TheWinPanelShowsItsAdsAndTheExtraCoinsPayAHundredAndFiftyMore) {
    open("", kAllOutfits);
    ASSERT_TRUE(adsReady());
    ASSERT_TRUE(enter(0));
    const int before = coins();
    find();
    ASSERT_TRUE(winPanel());
    EXPECT_EQ(network().showing(), platform::AdFormat::Interstitial);
    network().closeShowing();
    // The medium rectangle is loaded first if it has to be.
    EXPECT_TRUE(engine_->runUntil(
        [&] { return network().viewShowing(platform::AdFormat::MediumRectangle); }, 300));

    tap(screen("UI_minigame/ingame/winUI/card/btn_more_coin"));
    engine_->runFrame(platform::Engine::kHeadlessFrameTime);
    EXPECT_EQ(network().showing(), platform::AdFormat::Rewarded);
    // The find has already paid its 50. The further 150 must not arrive while the rewarded
    // advertisement is still showing, only after it: 50 + 150 = 200.
    EXPECT_EQ(coins(), before + 50);
    ASSERT_TRUE(engine_->runUntil([&] { return coins() != before + 50; }, 900));
    EXPECT_EQ(coins(), before + 200);
    EXPECT_EQ(store_->getInt(keys::coin, -1), before + 200);
    engine_->runFrames(40);
    EXPECT_FALSE(shown(mg().winUI));
    EXPECT_EQ(ingameX(), 3000);
    EXPECT_FALSE(network().viewShowing(platform::AdFormat::MediumRectangle));
    for (int s = 0; s < 3; ++s) EXPECT_EQ(star(0, s), s == 0 ? kYellow : kWhite) << s;
}

TEST_F(MinigameTest, TheBackKeyOnTheWinPanelTakesItsMediumRectangleAwayWithIt) {
    // Needed for the last step: below level index 30 the lobby's button would not open the
    // minigame again.
    store_->setInt(keys::cur_level, 30);
    open("", kAllOutfits);
    ASSERT_TRUE(adsReady());
    ASSERT_TRUE(enter(0));
    find();
    ASSERT_TRUE(winPanel());
    network().closeShowing();
    ASSERT_TRUE(engine_->runUntil(
        [&] { return network().viewShowing(platform::AdFormat::MediumRectangle); }, 300));
    EXPECT_FALSE(game_.controller->PressBack());
    engine_->runFrames(2);
    EXPECT_TRUE(shown(game_.controller->UI_lobby));
    EXPECT_FALSE(network().viewShowing(platform::AdFormat::MediumRectangle));
    EXPECT_TRUE(
        engine_->runUntil([&] { return network().viewShowing(platform::AdFormat::Banner); }, 300));
    // The lobby under it takes touches again.
    tap(screen("UI_lobby/btn_minigame"));
    engine_->runFrames(2);
    EXPECT_TRUE(shown(mg().NewModeMini));
}

TEST_F(MinigameTest, ATapBesideTheHidingPlaceClearsNothing) {
    open("", kAllOutfits);
    ASSERT_TRUE(enter(0));
    const platform::Rect r = drawnRect(place(0, 0));
    const int before = coins();
    // Four points, each 4 pixels outside the middle of one side of the hiding place.
    for (Vec2 beside : {Vec2{r.x - 4, r.y + r.h / 2}, Vec2{r.x + r.w + 4, r.y + r.h / 2},
                        Vec2{r.x + r.w / 2, r.y - 4}, Vec2{r.x + r.w / 2, r.y + r.h + 4}}) {
        tapAt(beside);
        engine_->runFrames(20);
        EXPECT_EQ(mg().lvl_ingame, 0) << beside.x << "," << beside.y;
    }
    EXPECT_TRUE(mg().searching());
    EXPECT_TRUE(shown(&place(0, 0)));
    EXPECT_TRUE(shown(mg().btn_back));
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(saved(), "absent");
    // The centre tap shows that the misses came from where they landed, not from a place or a tap
    // that does not work.
    tapAt({r.x + r.w / 2, r.y + r.h / 2});
    EXPECT_EQ(mg().lvl_ingame, 1);
}

TEST_F(MinigameTest, EveryHidingPlaceLiesInItsPictureWithNoWidgetOverIt) {
    open("", kAllOutfits);
    const auto* ui = engine_->scene().findObjectOfType<platform::UiSystem>();
    for (int map = 0; map < 5; ++map) {
        // Clearing the map's progress makes it start at rank 0, and calling the handler directly
        // reaches maps whose items the list does not show yet.
        mg().check_lvl_complete[static_cast<size_t>(map)] = 0;
        mg().onTouchItemLobby(map);
        ASSERT_TRUE(waitForSearch()) << map;
        const platform::Rect picture = drawnRect(childOf(mg().list_item_ingame, map));
        for (int rank = 0; rank < 3; ++rank) {
            SCOPED_TRACE("map " + std::to_string(map) + " rank " + std::to_string(rank));
            // Only the rank being measured is active, so another rank's place cannot take the hit
            // in its stead.
            for (int r = 0; r < 3; ++r) place(map, r).setActive(r == rank);
            const platform::Rect p = drawnRect(place(map, rank));
            EXPECT_GE(p.x, picture.x);
            EXPECT_GE(p.y, picture.y);
            EXPECT_LE(p.x + p.w, picture.x + picture.w);
            EXPECT_LE(p.y + p.h, picture.y + picture.h);
            // Big enough for a fingertip, small enough not to give the baby away.
            EXPECT_GE(std::min(p.w, p.h), 60 * picture.w / 540);
            // Both size limits scale with the picture, taken as 540 wide: drawn 1080 wide, a place
            // must measure between 120 and 240 pixels on each side.
            EXPECT_LE(std::max(p.w, p.h), 120 * picture.w / 540);
            for (Vec2 at : {Vec2{p.x + p.w / 2, p.y + p.h / 2}, Vec2{p.x + 3, p.y + 3},
                            Vec2{p.x + p.w - 3, p.y + p.h - 3}}) {
                // The hit may land on a child of the hiding place, so the loop climbs through the
                // parents until it meets the place or runs out. Ending on null means some other
                // widget, or nothing, took the point.
                GameObject* hit = ui->hitTest({at.x, engine_->screenSize().y - at.y});
                while (hit && hit != &place(map, rank))
                    hit = hit->transform().parent() ? &hit->transform().parent()->gameObject()
                                                    : nullptr;
                EXPECT_TRUE(hit) << at.x << "," << at.y;
            }
        }
        // Back to the list before the next map is entered, with time for the picture to slide
        // away.
        mg().onClickBackInGame();
        engine_->runFrames(40);
    }
}

// What is stored, and the ranks per map and visible list items expected after loading it.
struct StoredCase {
    const char* progress;
    int tools;
    std::vector<std::int32_t> maps;
    std::vector<bool> listed;
};

class MinigameStored : public MinigameTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(MinigameStored, BrokenSavedProgressAndToolsLoadAsWhatCouldHaveBeenEarnedAndAreLogged) {
    const StoredCase& c = GetParam();
    // Capturing starts before open(), since the messages are written while the stored values load.
    platform::log::Capture log;
    store_->setInt(keys::tool_find, c.tools);
    open(c.progress);
    EXPECT_EQ(mg().check_lvl_complete, c.maps);
    EXPECT_EQ(listed(), c.listed);
    // A negative count loads as 0, so -4 gives 0 while 2 stays 2. Only the negative one is logged.
    EXPECT_EQ(mg().Count_Tool, std::max(c.tools, 0));
    EXPECT_TRUE(logged(log, "minigame: stored progress"));
    EXPECT_EQ(logged(log, "minigame: stored finder tools"), c.tools < 0);
    // Read, not rewritten: what was stored stays until progress is made.
    EXPECT_EQ(saved(), c.progress);
}

// In "3,x,0" the unreadable entry and the missing ones count as 0, and the cleared first map still
// lists the second. In "1,3,3,3,3" the first map is unfinished, so the later ones could not have
// been played and drop to 0. In the last text the first number does not fit in 32 bits and comes
// out as the maximum of 3, and the sixth entry is ignored.
INSTANTIATE_TEST_SUITE_P(
    Texts, MinigameStored,
    ::testing::Values(
        StoredCase{"3,x,0", 0, {3, 0, 0, 0, 0}, {true, true, false, false, false}},
        StoredCase{"1,3,3,3,3", -4, {1, 0, 0, 0, 0}, {true, false, false, false, false}},
        StoredCase{"99999999999,3,3,3,3,3", 2, {3, 3, 3, 3, 3}, {true, true, true, true, true}}));

TEST_F(MinigameTest, AWinThatBringsTheLevelTo35EarnsAFinderTool) {
    // The counter stands at 34 before the win, which takes it to 35. The tool is stored at the
    // win, with the minigame not opened yet, and opening it afterwards must pick up the new count.
    store_->setInt(keys::cur_level, 34);
    launchAttempt();
    ASSERT_TRUE(startMode(0));
    ASSERT_TRUE(winByDriving());
    ASSERT_GE(framesUntil([&] { return shown(game_.controller->UI_Win); }, 400), 0);
    EXPECT_EQ(store_->getInt(keys::tool_find, -1), 1);
    mg().OpenMinigame();
    engine_->runFrames(2);
    EXPECT_EQ(mg().Count_Tool, 1);
}

}  // namespace
}  // namespace game::testkit
