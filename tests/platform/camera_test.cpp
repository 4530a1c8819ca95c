/*
 * Checks that a camera's two mappings, world point to screen point and screen point to ray, undo
 * each other and respect the viewport rectangle. The fixture builds one camera 16 units up,
 * looking straight down, in the scene of its own engine, so the expected numbers can be worked out
 * by hand. The last test needs no engine: it calls a free rule that turns an angle and a screen
 * size into a new angle or nothing.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <utility>

#include "level/main_camera.h"
#include "platform/loop/engine.h"

namespace platform {
namespace {

class CameraTest : public ::testing::Test {
  protected:
    Camera& boardCamera() {
        GameObject& object = engine_.scene().createObject("MainCam");
        object.transform().setLocalPosition({0, 16, 0});
        object.transform().setLocalEulerAngles({90, 0, 0});
        return object.addComponent<Camera>();
    }
    Engine engine_;
    const Vec2 screen_{540, 960};
};

void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, TheBoardCameraSeesTwelveUnitsTopToBottomWithNorthUp) {
    Camera& camera = boardCamera();
    Ray centre = camera.screenPointToRay({270, 480}, screen_);
    // The ray starts 0.3 units in front of the camera, hence 15.7 rather than 16.
    expectNear(centre.origin, {0, 15.7f, 0});
    expectNear(centre.direction, {0, -1, 0});
    expectNear(camera.screenPointToRay({270, 960}, screen_).origin, {0, 15.7f, 6});
    // The half height is 6, so the half width is 6 * 540 / 960 = 3.375.
    expectNear(camera.screenPointToRay({540, 0}, screen_).origin, {6 * 540.0f / 960, 15.7f, -6});
}

TEST_F(CameraTest, ScreenPointsAndWorldPointsRoundTrip) {
    Camera& camera = boardCamera();
    const Camera::Viewport whole{}, raised{0.05f, 0.2f, 0.9f, 0.9f};
    for (auto [orthographic, viewport] :
         {std::pair{true, whole}, {false, whole}, {true, raised}, {false, raised}}) {
        camera.orthographic = orthographic;
        camera.viewport = viewport;
        for (Vec3 world : {Vec3{0, 0, 0}, Vec3{-1.98f, 0.01f, 4.5f}, Vec3{1.5f, 0, -3.2f}}) {
            Vec3 screen = camera.worldToScreenPoint(world, screen_);
            EXPECT_NEAR(screen.z, 16 - world.y, 1e-3f);
            Ray ray = camera.screenPointToRay({screen.x, screen.y}, screen_);
            // Solves origin.y + along * direction.y = world.y for the distance; straight down from
            // 15.7 to 0 gives 15.7.
            float along = (ray.origin.y - world.y) / -ray.direction.y;
            expectNear(ray.point(along), world);
        }
    }
}

// A view drawn higher and smaller keeps its shape and sees the same world: the board's
// centre and top edge land inside the viewport, and a touch there finds them.
TEST_F(CameraTest, AViewportShrinksTheViewAboutItsOwnRectangle) {
    Camera& camera = boardCamera();
    camera.viewport = {0.1f, 0.2f, 0.8f, 0.8f};
    // The viewport spans 0.2 to 1.0 of the height, so its middle is at 0.6 * 960 = 576.
    expectNear(camera.worldToScreenPoint({0, 0, 0}, screen_), {270, 0.6f * 960, 16});
    expectNear(camera.worldToScreenPoint({0, 0, 6}, screen_), {270, 960, 16});
    expectNear(camera.worldToScreenPoint({6 * 540.0f / 960, 0, -6}, screen_),
               {0.9f * 540, 0.2f * 960, 16});
    expectNear(camera.screenPointToRay({270, 0.2f * 960}, screen_).origin, {0, 15.7f, -6});
}

TEST(MainCameraRule, WidensThePortraitViewAndIgnoresShapesWithoutAnAngle) {
    auto portrait = game::mainCamera::fieldOfView(90, 540, 960);
    ASSERT_TRUE(portrait);
    EXPECT_NEAR(*portrait, 130.44f, 0.01f);
    EXPECT_FALSE(game::mainCamera::fieldOfView(90, 960, 540));
    EXPECT_FALSE(game::mainCamera::fieldOfView(90, 540, 0));
}

}  // namespace
}  // namespace platform
