// What stands beyond the mat is hidden behind the frame, whether or not the mat is laid.
#include <gtest/gtest.h>

#include <filesystem>

#include "level/game_controller.h"
#include "level/test_game.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/game_object.h"
#include "scene/looks/looks.h"
#include "scene/materials.h"

namespace game::testkit {
namespace {

class BoardFrameTest : public TestGame {
  protected:
    // The board as the camera sees it, without the screens over it.
    void render() {
        platform::SceneRenderer renderer(target_);
        scene::registerLooks(renderer.looks());
        renderer.render(engine_->scene());
    }
    platform::Pixel at(Vec3 world) {
        const auto* camera = game_.controller->MainCam->getComponent<platform::Camera>();
        const Vec2 size{540, 960};
        const Vec3 p = camera->worldToScreenPoint(world, size);
        return target_.pixel(static_cast<int>(p.x), static_cast<int>(size.y - p.y));
    }
    // A route mark from the middle of the board to past its right edge, and car 0 parked
    // past the left edge, as a route that leaves the board takes it.
    void leaveTheBoard() {
        GameObject& mark = engine_->scene().createObject("route");
        auto& line = mark.addComponent<platform::LineRenderer>();
        line.material = &scene::material("line_0");
        line.setPositions({{0, 0.1f, 1}, {2.9f, 0.1f, 1}});
        game_.controller->arr_pos_car[0]->transform().setPosition({-2.75f, 0.2f, -2});
    }

    platform::OffscreenTarget target_{540, 960};
};

TEST_F(BoardFrameTest, HidesARouteAndACarBeyondTheMatBeforeAndAfterTheMatIsLaid) {
    const platform::Color clear = platform::SceneRenderer::kClearColor;
    const platform::Pixel surround{static_cast<uint8_t>(clear.r * 255 + 0.5f),
                                   static_cast<uint8_t>(clear.g * 255 + 0.5f),
                                   static_cast<uint8_t>(clear.b * 255 + 0.5f), 255};
    launch();
    ASSERT_TRUE(startMode(0));
    for (bool laid : {false, true}) {
        SCOPED_TRACE(laid ? "mat laid" : "before the mat");
        if (laid) {
            ASSERT_TRUE(engine_->runUntil(
                [&] { return !game_.controller->mapChange->transform().children().empty(); }, 120));
        } else {
            ASSERT_TRUE(game_.controller->mapChange->transform().children().empty())
                << "the fixture must look before the mat is laid";
        }
        leaveTheBoard();
        render();
        EXPECT_NE(at({1, 0, 1}), surround) << "the route shows on the board";
        EXPECT_EQ(at({2.7f, 0, 1}), surround) << "the route beyond the mat";
        EXPECT_EQ(at({-2.75f, 0, -2}), surround) << "the car beyond the mat";
    }
}

}  // namespace
}  // namespace game::testkit
