/*
 * Plays the loading screen on a hand-built panel against scripted app-open advertisements and
 * times what the player sees. The network's answer is scripted before build() creates the manager
 * and the screen, then runFor() advances the game while the tests read the label, car, slider and
 * panel. One path has no advertisement and runs the bar for its full time. The other has one ready
 * early, which cuts the bar short and holds the panel until the advertisement has closed.
 */
#include "screens/loading_lobby.h"

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "services/ad_manager_game.h"

namespace game {
namespace {

using platform::AdFormat;
using platform::ScriptedLoad;

// The loading screen on its panel, over the real manager and the scripted network.
class LoadingLobbyTest : public testkit::AdManagerGame {
  protected:
    void build() {
        Scene& scene = engine_->scene();
        Advertisements& ads = createManager();
        // The screen is looked up when the advertisement closes, so this can be set before the
        // screen exists, and it does nothing while the pointer is null.
        ads.on_app_open_closed = [] {
            if (LoadingLobby::Instants) LoadingLobby::Instants->waitAdOpen();
        };
        panel_ = &scene.createObject("Loading");
        loading_ = &panel_->addComponent<LoadingLobby>();
        loading_->Loading = panel_;
        loading_->slider =
            &scene.createObject("bar", &panel_->transform()).addComponent<platform::Slider>();
        loading_->txt_load =
            &scene.createObject("txt_load", &panel_->transform()).addComponent<platform::Text>();
        GameObject& start = scene.createObject("start", &panel_->transform());
        // The markers lie at -100 and 100 and the car starts level with the first, so its x reads
        // as progress: 0 is halfway and 100 is a full bar.
        start.transform().setLocalPosition({-100, 0, 0});
        GameObject& end = scene.createObject("end", &panel_->transform());
        end.transform().setLocalPosition({100, 0, 0});
        loading_->start_point = &start.transform();
        loading_->end_point = &end.transform();
        GameObject& car = scene.createObject("Car", &panel_->transform());
        car.transform().setLocalPosition({-100, 40, 0});
        loading_->Car = &car.transform();
        loading_->baby = &scene.createObject("baby", &panel_->transform());
    }
    std::string label() const { return loading_->txt_load->text; }
    float carX() const { return loading_->Car->localPosition().x; }

    GameObject* panel_ = nullptr;
    LoadingLobby* loading_ = nullptr;
};

TEST_F(LoadingLobbyTest, WithoutAnAdTheBarFillsOverThirtySecondsThenTheScreenGoes) {
    network_.scriptLoad(AdFormat::AppOpen, {ScriptedLoad::Outcome::Fail, "No fill.", 0});
    build();
    runFor(kFrame);
    EXPECT_EQ(label(), "0%");
    // One frame has already run, so this stops at 15 of the 30 seconds, where the label shows half
    // and the car is midway.
    runFor(15 - kFrame);
    EXPECT_EQ(label(), "50%");
    EXPECT_NEAR(carX(), 0, 1);
    // Stops two frames short of 30 seconds, where the bar must still be unfinished; the next wait
    // allows three frames for the end to come.
    runFor(15 - 2 * kFrame);
    EXPECT_EQ(label(), "99%");
    EXPECT_TRUE(panel_->activeSelf());
    ASSERT_TRUE(runFor(3 * kFrame, [&] { return label() == "100%"; }));
    EXPECT_NEAR(now(), 30, 1.5 * kFrame);
    EXPECT_FLOAT_EQ(loading_->slider->value(), 1);
    EXPECT_FALSE(panel_->activeSelf());
    EXPECT_FALSE(loading_->is_loading);
    // An advertisement filling later does not come up over the game.
    Advertisements::Instance()->RequestAndLoadAppOpenAd();
    runFor(5);
    EXPECT_EQ(network_.showing(), std::nullopt);
}

TEST_F(LoadingLobbyTest, AnAdReadyAtThreeSecondsEndsTheBarAndTheScreenGoesASecondAfterIt) {
    network_.scriptLoad(AdFormat::AppOpen, {ScriptedLoad::Outcome::Fill, "", 3});
    build();
    ASSERT_TRUE(runFor(5, [&] { return Advertisements::Instance()->IsAppOpenAdAvailable(); }));
    const double ready = now();
    EXPECT_NEAR(ready, 3, 3 * kFrame);
    ASSERT_TRUE(runFor(2, [&] { return label() == "100%"; }));
    // Counted from the moment the advertisement was ready, not from the start: half a second and a
    // frame to finish the bar, give or take two frames.
    EXPECT_NEAR(now() - ready, 0.5 + kFrame, 2 * kFrame);
    EXPECT_EQ(network_.showing(), AdFormat::AppOpen);
    EXPECT_FLOAT_EQ(carX(), 100);
    EXPECT_FLOAT_EQ(loading_->baby->transform().localPosition().y, 150);
    // The panel stays over the game until the advertisement has gone.
    ASSERT_TRUE(runFor(10, [&] { return !network_.showing(); }));
    const double closed = now();
    EXPECT_TRUE(panel_->activeSelf());
    ASSERT_TRUE(runFor(3, [&] { return !panel_->activeSelf(); }));
    EXPECT_NEAR(now() - closed, 1, 3 * kFrame);
    // Then the banner comes up.
    ASSERT_TRUE(runFor(3, [&] { return network_.viewShowing(AdFormat::Banner); }));
}

}  // namespace
}  // namespace game
