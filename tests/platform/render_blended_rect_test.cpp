// Translucent upright rectangles on the offscreen picture: the painter blends them into the
// picture itself, and must leave the pixels SDL's software renderer left (recorded from it).
#include <gtest/gtest.h>

#include "platform/render/offscreen_target.h"
#include "platform/render/painter_shapes.h"

namespace platform {
namespace {

TEST(BlendedRect, LeavesThePixelsOfSdlsOwnBlend) {
    struct Case {
        Color below, over;
        Pixel expected;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, {0, 0, 0, 0.6f}, {102, 102, 102, 255}},
        {{0.2f, 0.5f, 0.9f, 1}, {0, 0, 0, 0.6f}, {20, 51, 92, 255}},
        {{0.2f, 0.5f, 0.9f, 1}, {0.9f, 0.3f, 0.1f, 0.35f}, {113, 109, 158, 255}},
        {{0, 0, 0, 1}, {1, 1, 1, 0.02f}, {5, 5, 5, 255}},
        {{0.7f, 0.1f, 0.4f, 1}, {0.5f, 0.25f, 1, 0.75f}, {139, 53, 216, 255}},
        {{1, 1, 1, 1}, {1, 1, 1, 0.5f}, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        OffscreenTarget target(8, 8);
        Painter& painter = target.beginFrame(c.below);
        fillRect(painter, {0, 0, 8, 8}, c.over);
        target.present();
        EXPECT_EQ(target.pixel(3, 3), c.expected) << c.over.r << "," << c.over.a;
    }
}

TEST(BlendedRect, StaysInsideTheClipAndThePicture) {
    OffscreenTarget target(16, 16);
    Painter& painter = target.beginFrame({1, 1, 1, 1});
    // Past every edge of the picture, cut by a clip with edges between pixels.
    painter.pushClip({4.5f, 2, 6, 8.25f});
    fillRect(painter, {-20, -20, 60, 60}, {0, 0, 0, 0.6f});
    painter.popClip();
    target.present();
    const Pixel dimmed{102, 102, 102, 255}, white{255, 255, 255, 255};
    // The clip reaches every pixel it touches, as SDL's own clip does.
    for (auto [x, y] : {std::pair{4, 2}, {10, 10}, {7, 5}})
        EXPECT_EQ(target.pixel(x, y), dimmed) << x << "," << y;
    for (auto [x, y] : {std::pair{3, 5}, {11, 5}, {7, 1}, {7, 11}, {0, 0}, {15, 15}})
        EXPECT_EQ(target.pixel(x, y), white) << x << "," << y;
}

}  // namespace
}  // namespace platform
