/*
 * Checks the free car teaser, which shows a car's picture and a dark cover raised by a share of
 * kRise. The picture comes from the list of a sleeping Control_UI reached through its static
 * Instance, so that is set up before the teaser.
 */
#include <gtest/gtest.h>

#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "screens/control_ui.h"
#include "screens/set_percent_free_car.h"

namespace game {
namespace {

// The teaser reads the car pictures of the screen controller, which here stands asleep.
class FreeCarTeaser : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject& holder = engine_.scene().createObject("Control_UI");
        // Switched off before the component is added, so the controller does not wake; Instance is
        // then set by hand.
        holder.setActive(false);
        ui_ = &holder.addComponent<Control_UI>();
        // Three pictures make 0 to 2 the valid car numbers.
        ui_->listSpriteCar = {"car_0", "car_1", "car_2"};
        Control_UI::Instance = ui_;

        GameObject& root = engine_.scene().createObject("free_car");
        teaser_ = &root.addComponent<Set_Percent_free_car>();
        teaser_->Car =
            &engine_.scene().createObject("Car", &root.transform()).addComponent<platform::Image>();
        teaser_->Car->sprite = "car_0";
        teaser_->bg_dark = &engine_.scene().createObject("bg_dark", &root.transform());
    }
    float coverHeight() const { return teaser_->bg_dark->transform().localPosition().y; }

    Engine engine_;
    Control_UI* ui_ = nullptr;
    Set_Percent_free_car* teaser_ = nullptr;
};

TEST_F(FreeCarTeaser, ShowsTheCarAndRaisesTheCoverByTheShare) {
    teaser_->UpdatePercent(2, 0.4f);
    EXPECT_EQ(teaser_->Car->sprite, "car_2");
    EXPECT_FLOAT_EQ(coverHeight(), 0.4f * Set_Percent_free_car::kRise);
    teaser_->UpdatePercent(1, 1.0f);
    EXPECT_EQ(teaser_->Car->sprite, "car_1");
    EXPECT_FLOAT_EQ(coverHeight(), Set_Percent_free_car::kRise);
}

TEST_F(FreeCarTeaser, ACarWithoutAPictureKeepsThePictureShown) {
    teaser_->UpdatePercent(1, 0.5f);
    // One below the list, the first past its end, and one far beyond. The share changes from 0.5
    // to 0.25, which shows that the cover still moves when the picture does not.
    for (int car : {-1, 3, 1000}) {
        teaser_->UpdatePercent(car, 0.25f);
        EXPECT_EQ(teaser_->Car->sprite, "car_1") << "car " << car;
        EXPECT_FLOAT_EQ(coverHeight(), 0.25f * Set_Percent_free_car::kRise);
    }
}

}  // namespace
}  // namespace game
