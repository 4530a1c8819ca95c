/*
 * Plays the level screen through its own buttons and checks the game state, the saved values, the
 * analytics events and where things land on the screen. Tests that need saved progress write it to
 * the store before launch; the others start from a fixture already in normal mode. Advertisement
 * and building steps are waited for, because their results arrive frames later. The layout tests
 * measure widgets and text in pixels, in both modes, so that nothing overlaps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/store_keys.h"
#include "drive/drawline.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_system.h"
#include "scene/builders.h"
#include "screens/control_ui.h"
#include "screens/screen_game.h"
#include "services/advertisements.h"

namespace game::testkit {
namespace {

// The filled icons are the remainder of the zero-based level index over five: 7 gives 2, and 10
// gives 0 again.
struct ProgressCase {
    int cur_level;
    int filled;
};

class LevelScreenProgress : public ScreenGame,
                            public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(LevelScreenProgress, ShowsTheLevelCoinsAndOneIconPerLevelWonSinceTheLastFifth) {
    // Saved before launch, so the game starts from these values.
    store_->setInt(keys::cur_level, GetParam().cur_level);
    store_->setInt(keys::coin, 37);
    launchAttempt();
    ASSERT_TRUE(startMode(0));
    engine_->runFrames(1);
    Control_UI& ui = *game_.ui;
    // The counter starts at 0 and the caption at 1, so index 7 reads "LEVEL 8".
    EXPECT_EQ(ui.lb_level->text, "LEVEL " + std::to_string(GetParam().cur_level + 1));
    EXPECT_EQ(ui.txt_cur_coin->text, "37");
    ASSERT_EQ(ui.listKey.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ui.listKey[static_cast<size_t>(i)]->sprite,
                  i < GetParam().filled ? "star_filled" : "star_empty")
            << "icon " << i;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScreenProgress,
                         ::testing::Values(ProgressCase{0, 0}, ProgressCase{4, 4},
                                           ProgressCase{7, 2}, ProgressCase{10, 0}),
                         [](const auto& info) {
                             return "level_" + std::to_string(info.param.cur_level);
                         });

// Leaves each test in a running normal-mode level, one frame in.
class LevelScreenButtons : public ScreenGame {
  protected:
    void SetUp() override {
        ScreenGame::SetUp();
        launchAttempt();
        ASSERT_TRUE(startMode(0));
        engine_->runFrames(1);
    }
    // Returns a reference into the live widget, so a kept result would follow later changes of the
    // icon; the tests compare it at once.
    const std::string& icon(const char* button) {
        return screen(std::string("ob_GUI/") + button + "/icon")
            .getComponent<platform::Image>()
            ->sprite;
    }
};

TEST_F(LevelScreenButtons, SoundAndMusicSwitchesToggleForTheSessionOnly) {
    Control_UI& ui = *game_.ui;
    tap(screen("ob_GUI/btn_sound"));
    tap(screen("ob_GUI/btn_music"));
    engine_->runFrames(1);
    EXPECT_FALSE(ui.isSound);
    EXPECT_FALSE(ui.isMusic);
    EXPECT_EQ(icon("btn_sound"), "sound_off");
    EXPECT_EQ(icon("btn_music"), "music_off");
    tap(screen("ob_GUI/btn_sound"));
    engine_->runFrames(1);
    EXPECT_TRUE(ui.isSound);
    EXPECT_FALSE(ui.isMusic);
    EXPECT_EQ(icon("btn_sound"), "sound_on");
    // The fallback -1 comes back, so neither switch has written the vibration value.
    EXPECT_EQ(store_->getInt(keys::vibration, -1), -1);
}

TEST_F(LevelScreenButtons, TheVibrationSwitchStoresOneWhileVibrationIsOff) {
    GameController& gc = *game_.controller;
    ASSERT_TRUE(gc.isVibration);
    EXPECT_EQ(icon("btn_vibration"), "vibration_on");
    tap(screen("ob_GUI/btn_vibration"));
    engine_->runFrames(1);
    EXPECT_FALSE(gc.isVibration);
    // The saved value is the reverse of the flag: 1 for off, 0 for on.
    EXPECT_EQ(store_->getInt(keys::vibration, -1), 1);
    EXPECT_EQ(icon("btn_vibration"), "vibration_off");
    tap(screen("ob_GUI/btn_vibration"));
    engine_->runFrames(1);
    EXPECT_TRUE(gc.isVibration);
    EXPECT_EQ(store_->getInt(keys::vibration, -1), 0);
    EXPECT_EQ(icon("btn_vibration"), "vibration_on");
}

// Uses the plain fixture because the value has to be saved before launch, and the buttons fixture
// launches in its set-up.
TEST_F(ScreenGame, AStoredVibrationOffStartsWithTheSwitchOff) {
    store_->setInt(keys::vibration, 1);
    launchAttempt();
    EXPECT_FALSE(game_.controller->isVibration);
    EXPECT_EQ(screen("ob_GUI/btn_vibration/icon").getComponent<platform::Image>()->sprite,
              "vibration_off");
}

TEST_F(LevelScreenButtons, AFingerOnAButtonAboveACarNeverPicksTheCar) {
    // Loading is finished first, so a car left unpicked cannot be put down to a level that was not
    // ready.
    ASSERT_TRUE(engine_->runUntil([&] { return game_.ui->is_load_complete; }, 300));
    GameObject& sound = screen("ob_GUI/btn_sound");
    Vec2 at = touchPointOf(sound);
    // Car 0 moved under the button, where the finger meets the board.
    auto* camera = game_.controller->MainCam->getComponent<platform::Camera>();
    platform::Ray ray = camera->screenPointToRay(at, engine_->screenSize());
    // Follows the ray to height 0. From a height of 10 with a downward slope of -0.5, that is 20
    // steps along it.
    Vec3 ground = ray.point(-ray.origin.y / ray.direction.y);
    Transform& car = game_.controller->arr_pos_car[0]->transform();
    // Only x and z change; the car keeps its own height.
    car.setPosition({ground.x, car.position().y, ground.z});

    // The press and the release are pushed apart, so the car can be checked while the finger is
    // still down.
    finger_->push({true, at, platform::TouchPhase::Began});
    ASSERT_TRUE(engine_->runUntil([&] { return finger_->pending() == 0; }, 10));
    EXPECT_FALSE(drawline::Instants->is_find_car);
    finger_->push({true, at, platform::TouchPhase::Ended});
    engine_->runFrames(3);
    EXPECT_FALSE(drawline::Instants->is_have_drawing);
    // The sound went off, so the touch did reach the button and the checks above were not passed
    // by a miss.
    EXPECT_FALSE(game_.ui->isSound);
}

TEST_F(LevelScreenButtons, SkipIsPaidByARewardAndBuildsTheNextLevel) {
    Advertisements& ads = *Advertisements::Instance();
    ASSERT_TRUE(adsReady());
    tap(screen("ob_GUI/bottom_bar/btn_next_level"));
    // The level moves on only after the rewarded advertisement has run, hence the long limit;
    // building the board is waited for separately.
    ASSERT_TRUE(engine_->runUntil([&] { return game_.level->cur_level == 1; }, 600));
    ASSERT_TRUE(runUntilBuilt());
    EXPECT_EQ(ads.TYPE_REWARD, 0);
    EXPECT_EQ(game_.level->cur_level, 1);
    EXPECT_EQ(store_->getInt(keys::cur_level, -1), 1);
    const auto& events = analytics_.events();
    // Checked before the subtraction below, which would wrap round on too short a list.
    ASSERT_GE(events.size(), 3u);
    // The reward event comes just before the start event. Both carry the one-based number 2, while
    // the level index is 1.
    EXPECT_EQ(events[events.size() - 2].name, "next_level_nomal_reward");
    ASSERT_EQ(events[events.size() - 2].parameters.size(), 1u);
    EXPECT_EQ(std::get<std::string>(events[events.size() - 2].parameters[0].value), "2");
    EXPECT_EQ(events.back().name, "start_level_nomal_2");
    EXPECT_EQ(game_.ui->lb_level->text, "LEVEL 2");
}

TEST_F(LevelScreenButtons, ReplayRebuildsTheLevelBehindAnInterstitialRequest) {
    ASSERT_TRUE(adsReady());
    const int record = game_.level->cur_record;
    tap(screen("ob_GUI/bottom_bar/btn_refresh"));
    ASSERT_TRUE(runUntilBuilt());
    // The board is already built while the interstitial is still up, so the replay does not wait
    // for it to close.
    EXPECT_EQ(network().showing(), platform::AdFormat::Interstitial);
    // A replay keeps the same record instead of moving to another.
    EXPECT_EQ(game_.level->cur_record, record);
    EXPECT_EQ(analytics_.events().back().name, "start_level_nomal_1");
}

TEST_F(LevelScreenButtons, TheButtonRowStandsAboveTheBannerWhileOneIsUp) {
    Advertisements& ads = *Advertisements::Instance();
    Transform& row = screen("ob_GUI/bottom_bar").transform();
    const float base = row.localPosition().y;
    // The board keeps its top edge under the top bar and its bottom edge over the row.
    const auto& camera = *game_.controller->MainCam->getComponent<platform::Camera>();
    // Projects a board edge to the screen. The y counts up from the bottom, so a larger value is
    // higher.
    auto edge = [&](float z) {
        return camera.worldToScreenPoint({0, 0, z}, engine_->screenSize()).y;
    };
    // Taken before any banner, as the height the board's top must keep.
    const float top = edge(scene::kBoardLength / 2);
    // Both halves matter: the bottom edge must clear the row wherever the row stands, and the top
    // edge may not drift more than half a pixel. The board therefore has to shrink for a banner
    // rather than slide up.
    auto expectClear = [&] {
        EXPECT_GT(edge(-scene::kBoardLength / 2), row.localPosition().y + 42);
        EXPECT_NEAR(edge(scene::kBoardLength / 2), top, 0.5f);
    };
    expectClear();
    ads.ShowBanner();
    // The first banner takes frames to arrive, so the row is measured only once it is up.
    ASSERT_TRUE(
        engine_->runUntil([&] { return network().viewShowing(platform::AdFormat::Banner); }, 300));
    EXPECT_FLOAT_EQ(row.localPosition().y, base + ads.bannerHeight());
    // With a height of 0 the check above would pass without the row having moved.
    EXPECT_GT(ads.bannerHeight(), 0);
    expectClear();
    ads.hideBannerAd();
    EXPECT_FLOAT_EQ(row.localPosition().y, base);
    expectClear();
    // The second banner moves the row within the call itself; no frame is run before the check.
    ads.ShowBanner();
    EXPECT_FLOAT_EQ(row.localPosition().y, base + ads.bannerHeight());
    expectClear();
}

TEST_F(LevelScreenButtons, TheHintDrawsEachStoredPathInItsCarsColours) {
    Control_UI& ui = *game_.ui;
    // Two slashes part the cars, commas the points and an underscore the two coordinates. Here the
    // first car has three points and the second has two.
    game_.level->data_Map.dataMap[static_cast<size_t>(game_.level->cur_record)].hint =
        "0_1,0.5_1.5,1_2//-1_0,-1_1";
    ASSERT_TRUE(adsReady());
    tap(screen("ob_GUI/bottom_bar/btn_hint"));
    // The tap alone draws nothing; the paths appear after the advertisement has closed.
    EXPECT_EQ(ui.Hints->transform().childCount(), 0);
    ASSERT_TRUE(runUntilAdClosed());
    std::vector<const platform::LineRenderer*> lines;
    int sparkles = 0;
    // Lines and sparkles are children of the same object, so they are told apart by component. The
    // lines keep child order, which is the order of the cars.
    for (Transform* child : ui.Hints->transform().children()) {
        if (auto* line = child->gameObject().getComponent<platform::LineRenderer>())
            lines.push_back(line);
        sparkles += child->gameObject().getComponent<platform::ParticleEffect>() != nullptr;
    }
    ASSERT_EQ(lines.size(), 2u);
    // One sparkle for each point, 3 and 2.
    EXPECT_EQ(sparkles, 5);
    // The first car takes material 0 and the second material 2. Their lines lie at heights 0.01
    // and 0.03, so one never lies in the plane of the other.
    EXPECT_EQ(lines[0]->material, ui.list_material_line[0]);
    EXPECT_EQ(lines[1]->material, ui.list_material_line[2]);
    ASSERT_GT(lines[1]->positionCount(), 1);
    EXPECT_FLOAT_EQ(lines[0]->position(0).y, 0.01f);
    EXPECT_FLOAT_EQ(lines[1]->position(0).y, 0.03f);

    // A second hint replaces the first.
    tap(screen("ob_GUI/bottom_bar/btn_hint"));
    // Two lines and five sparkles make 7; a hint added to the old one would make 14. It is there
    // after one frame, with no wait for an advertisement.
    engine_->runFrames(1);
    EXPECT_EQ(ui.Hints->transform().childCount(), 7);
}

TEST_F(LevelScreenButtons, ATapOnAButtonOverAStartMarkerLeavesTheCarsWhereTheyAre) {
    GameController& gc = *game_.controller;
    GameObject& sound = screen("ob_GUI/btn_sound");
    // Car 0's start marker on the board right under the button.
    auto* camera = gc.MainCam->getComponent<platform::Camera>();
    platform::Ray ray = camera->screenPointToRay(touchPointOf(sound), engine_->screenSize());
    // The ray has to point down, or the division below would fail or give a point behind the
    // camera.
    ASSERT_LT(ray.direction.y, 0);
    // The same step as to the ground, but to height 0.01, where the marker is placed.
    Vec3 under = ray.point((0.01f - ray.origin.y) / ray.direction.y);
    gc.arr_pos_restart[0]->transform().setPosition(under);
    GameObject& car = *gc.arr_pos_car[0];
    // The car is set 1.5 away from where it stood, so a return to its start would show as a change
    // of position.
    const Vec3 away = car.transform().position() + Vec3{0, 0, 1.5f};
    car.transform().setPosition(away);

    tap(sound);
    // Twenty frames leave time for a wrong reset to happen before the position is checked.
    engine_->runFrames(20);
    EXPECT_FALSE(game_.ui->isSound);
    EXPECT_TRUE(near(car.transform().position(), away));
}

// A way of leaving the board, and whether the drawn hint must outlive it.
struct HintCase {
    const char* name;
    std::function<void()> move_on;
    bool kept;
};

class HintAcrossBoards : public LevelScreenButtons,
                         public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintAcrossBoards, AHintStaysOnlyWhileTheBoardIsOfTheSameRecord) {
    Control_UI& ui = *game_.ui;
    // Every record gets the same hint, so a hint that disappears has been cleared and not merely
    // replaced by an empty one.
    for (auto& record : game_.level->data_Map.dataMap) record.hint = "0_1,0.5_1.5,1_2";
    ASSERT_TRUE(adsReady());
    tap(*game_.ui->btn_hint);
    ASSERT_TRUE(runUntilAdClosed());
    const int drawn = ui.Hints->transform().childCount();
    // With nothing drawn at the start, the kept case would pass for the wrong reason.
    ASSERT_GT(drawn, 0);
    GetParam().move_on();
    ASSERT_TRUE(runUntilBuilt());
    engine_->runFrames(1);
    EXPECT_EQ(ui.Hints->transform().childCount(), GetParam().kept ? drawn : 0);
}

// The actions go through the static instances because these values are made before a fixture or a
// game exists; they run only inside the test.
INSTANTIATE_TEST_SUITE_P(
    MovingOn, HintAcrossBoards,
    ::testing::Values(HintCase{"Replay", [] { GameController::Instants->ClickButtonReplayLevel(); },
                               true},
                      HintCase{"SkipToTheNextLevel",
                               [] { Control_UI::Instance->onViewRewardNextLevelSuccess(); }, false},
                      HintCase{"SecondMode",
                               [] {
                                   // Index 14 is the fifteenth normal level, from which the second
                                   // mode opens.
                                   Control_level::Instance->cur_level = 14;
                                   GameController::Instants->StartGameMode(1);
                               },
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenGame, TheHintIsOfferedInTheNormalModeOnly) {
    store_->setInt(keys::cur_level, 14);
    launchAttempt();
    ASSERT_TRUE(startMode(1));
    engine_->runFrames(1);
    EXPECT_FALSE(shown(game_.ui->btn_hint));
    EXPECT_TRUE(shown(game_.ui->btn_next_level));
}

// The level screen drawn with the real font: where each text lands, measured as drawn.
class TextPlaces final : public platform::Painter {
  public:
    // Keeps only a reference, so the real painter must outlive this one.
    explicit TextPlaces(platform::Painter& real) : real_(real) {}
    Vec2 size() const override { return real_.size(); }
    void fillTriangles(std::span<const Vec2>, platform::Color) override {}
    // Turns the anchor into a left edge: at anchor 270 a text 100 wide starts at 220 when centred
    // and at 170 when aligned right. Places are kept by text, so a string drawn twice leaves only
    // its last place.
    void drawText(std::string_view text, Vec2 anchor, float height, platform::Color,
                  platform::TextAlign align) override {
        float w = real_.measureText(text, height).x;
        float x = align == platform::TextAlign::Center  ? anchor.x - w / 2
                  : align == platform::TextAlign::Right ? anchor.x - w
                                                        : anchor.x;
        placed[std::string(text)] = {x, anchor.y, w, height};
    }
    // Passed on to the real font, so code that sizes text by measuring it gets the same answers as
    // in a real drawing.
    Vec2 measureText(std::string_view text, float height) override {
        return real_.measureText(text, height);
    }
    void pushClip(platform::Rect) override {}
    void popClip() override {}

    std::map<std::string, platform::Rect> placed;

  private:
    platform::Painter& real_;
};

// The comparisons are strict, so rectangles that only share an edge do not overlap: x 0 with width
// 10 is clear of x 10.
bool overlap(platform::Rect a, platform::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string describe(platform::Rect r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) +
           " x " + std::to_string(r.h) + ")";
}

// The parameter is the game mode, 0 for normal and 1 for the second.
class LevelScreenLayout : public ScreenGame, public ::testing::WithParamInterface<int> {
  protected:
    // The top of the board's frame in screen pixels.
    float boardTop() const {
        const GameController& gc = *game_.controller;
        const Transform& plane =
            gc.mapChange->transform().children().at(0)->gameObject().transform();
        auto* camera = gc.MainCam->getComponent<platform::Camera>();
        Vec3 centre = plane.position();
        // Half the plane's depth from its world scale; the absolute value allows for a mirrored
        // plane.
        float half = std::abs(plane.lossyScale().z) / 2;
        // Both ends are projected and the higher one is taken, so it does not matter which way the
        // camera faces. On a screen 960 high, a highest point of 850 gives 110 from the top.
        float a = camera->worldToScreenPoint(centre + Vec3{0, 0, half}, engine_->screenSize()).y;
        float b = camera->worldToScreenPoint(centre - Vec3{0, 0, half}, engine_->screenSize()).y;
        // Screen points have their origin at the bottom left.
        return engine_->screenSize().y - std::max(a, b);
    }
};

TEST_P(LevelScreenLayout, TheTopStripKeepsItsWidgetsApartAndClearOfTheBoardAtEveryLevel) {
    // Widths can be measured only with a real font, so the test is skipped without one.
    if (!std::filesystem::exists(platform::kDefaultFontPath)) GTEST_SKIP() << "no font installed";
    // The second mode opens from normal level 15 on.
    if (GetParam() == 1) store_->setInt(keys::cur_level, 14);
    launchAttempt();
    ASSERT_TRUE(startMode(GetParam()));
    ASSERT_TRUE(engine_->runUntil([&] { return game_.ui->is_load_complete; }, 300));
    // At rest after the opening zoom.
    engine_->runFrames(240);
    platform::OffscreenTarget target(540, 960);
    const platform::Rect coins = drawnRect(screen("ob_GUI/coin_bar"));
    const platform::Rect sound = drawnRect(screen("ob_GUI/btn_sound"));
    const platform::Rect stars = drawnRect(screen("ob_GUI/listKey"));
    // Measured once before the loop, since only the caption is changed there.
    const float board_top = boardTop();
    EXPECT_GT(board_top, 80.0f);
    EXPECT_LE(stars.y + stars.h, board_top) << "stars " << describe(stars);
    EXPECT_LE(coins.y + coins.h, board_top);
    EXPECT_LE(sound.y + sound.h, board_top);
    // Goes through all hundred captions because their widths differ with the digits. A new
    // recorder for each keeps an earlier caption from being found in place of the current one.
    for (int level = 1; level <= 100; ++level) {
        game_.ui->UpdateDataUI(level);
        TextPlaces places(target.painter());
        platform::drawCanvases(places, engine_->scene());
        const std::string caption = "LEVEL " + std::to_string(level);
        // Checked first because the lookup below would otherwise add an empty rectangle, which
        // could slip past the overlap checks.
        ASSERT_TRUE(places.placed.count(caption)) << caption;
        platform::Rect text = places.placed[caption];
        EXPECT_FALSE(overlap(text, sound)) << caption << " " << describe(text);
        EXPECT_FALSE(overlap(text, coins)) << caption << " " << describe(text);
        EXPECT_FALSE(overlap(text, stars)) << caption << " " << describe(text);
        // The caption may shrink to fit, but not below 24 pixels.
        EXPECT_GE(text.h, 24.0f) << caption << " shrank too far";
    }
}

// Covers each parameterised test of this fixture, including the one defined after it.
INSTANTIATE_TEST_SUITE_P(Modes, LevelScreenLayout, ::testing::Values(0, 1),
                         [](const auto& info) { return "mode_" + std::to_string(info.param); });

// The second mode offers no hint: the bottom row closes up and stays centred.
TEST_P(LevelScreenLayout, TheBottomRowSpreadsTheButtonsItShowsEvenly) {
    // The second mode opens from normal level 15 on.
    if (GetParam() == 1) store_->setInt(keys::cur_level, 14);
    launchAttempt();
    ASSERT_TRUE(startMode(GetParam()));
    engine_->runFrames(2);
    std::vector<float> centres;
    // Listed from left to right, because the gaps below are taken between neighbours and must come
    // out positive.
    for (const char* name : {"btn_refresh", "btn_hint", "Btn_changeskin", "btn_next_level"}) {
        GameObject& button = screen(std::string("ob_GUI/bottom_bar/") + name);
        if (!shown(&button)) continue;
        platform::Rect r = drawnRect(button);
        centres.push_back(r.x + r.w / 2);
    }
    // Settles the count before the first two centres are read: four buttons, or three without the
    // hint.
    ASSERT_EQ(centres.size(), GetParam() == 1 ? 3u : 4u);
    const float pitch = centres[1] - centres[0];
    EXPECT_GT(pitch, 90.0f);
    for (size_t i = 1; i < centres.size(); ++i)
        EXPECT_NEAR(centres[i] - centres[i - 1], pitch, 0.5f)
            << "between buttons " << i - 1 << " and " << i;
    // Even gaps alone would also pass for a row pushed to one side; 270 is the middle of the
    // 540-pixel width.
    EXPECT_NEAR((centres.front() + centres.back()) / 2, 270.0f, 0.5f);

    // Replay and skip step aside while the cars drive: the other buttons stay where they are.
    GameObject& outfit = screen("ob_GUI/bottom_bar/Btn_changeskin");
    const platform::Rect before = drawnRect(outfit);
    // Hidden directly instead of by driving, with one frame in which a new layout could take
    // place. Unlike the missing hint, these two must leave their gaps open.
    for (GameObject* o : {game_.ui->btn_refresh, game_.ui->btn_next_level}) o->setActive(false);
    engine_->runFrames(1);
    EXPECT_EQ(drawnRect(outfit).x, before.x);
}

}  // namespace
}  // namespace game::testkit
