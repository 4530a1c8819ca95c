// A screen that paints the whole picture opaquely hides everything drawn before it: the
// widgets and canvases under it and the board are left out, and nothing else is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/null_painter.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui_bench.h"

namespace platform {
namespace {

using testkit::RecordingPainter;
using testkit::UiBench;

// Widgets are placed and sized in these canvas units, so half of it is the middle of the picture.
const Vec2 kCanvas = Canvas::kReferenceSize;

// Each case gets a fresh bench with a single widget and asks two questions that must agree:
// whether the bench's UI covers the screen, and whether the canvases of the whole scene do.
TEST(UiCover, OnlyAPlainOpaqueFillOverTheWholePictureCovers) {
    struct Case {
        const char* what;
        Vec2 size;
        Color color;
        const char* sprite;
        bool button;
        bool covers;
    };
    // The fills are centred, so the strip that is 4 units shorter leaves 2 units open above and 2
    // below, and even that small a gap must count as not covering.
    const Case cases[] = {
        {"an opaque fill over all of it", kCanvas, Color::rgb(120, 196, 236), "", false, true},
        {"larger than the picture", kCanvas * 1.2f, Color::rgb(0, 0, 0), "", false, true},
        {"a translucent fill", kCanvas, Color{0, 0, 0, 0.6f}, "", false, false},
        {"a strip short of the top", {kCanvas.x, kCanvas.y - 4}, Color{}, "", false, false},
        {"a sprite, which may leave gaps", kCanvas, Color{}, "round", false, false},
        {"a button, which shrinks when held", kCanvas, Color{}, "", true, false},
    };
    for (const Case& c : cases) {
        UiBench bench;
        GameObject& fill = bench.widget("fill", kCanvas * 0.5f, c.size);
        auto& image = fill.addComponent<Image>();
        image.color = c.color;
        image.sprite = c.sprite;
        // The button sits on the same object as the image, so its presence alone turns a covering
        // fill into one that does not cover.
        if (c.button) fill.addComponent<Button>();
        EXPECT_EQ(bench.ui->coversScreen(bench.engine.screenSize()), c.covers) << c.what;
        EXPECT_EQ(canvasesCoverScreen(bench.engine.scene(), bench.engine.screenSize()), c.covers)
            << c.what;
        // An inactive widget draws nothing, so a fill that covered a moment ago must stop counting
        // as soon as it is switched off.
        fill.setActive(false);
        EXPECT_FALSE(bench.ui->coversScreen(bench.engine.screenSize())) << c.what << ", hidden";
    }
}

TEST(UiCover, WhatLiesUnderTheTopmostCoverIsNotDrawn) {
    UiBench bench;
    GameObject& lower = bench.engine.scene().createObject("LowerCanvas");
    // The negative order puts this canvas beneath the bench's own, so the test covers hiding
    // across canvases as well as within one.
    lower.addComponent<Canvas>().sort_order = -1;
    const Color red = Color::rgb(255, 0, 0), blue = Color::rgb(0, 0, 255),
                green = Color::rgb(0, 255, 0), grey = Color::rgb(90, 90, 90);
    bench.widget("under_lower", {100, 100}, {80, 80}, &lower.transform())
        .addComponent<Image>()
        .color = grey;
    bench.widget("under", {100, 100}, {80, 80}).addComponent<Image>().color = red;
    // Siblings draw in the order they are created: the cover comes after "under" and before
    // "over", which splits them into one hidden and one visible widget.
    GameObject& cover = bench.widget("cover", kCanvas * 0.5f, kCanvas);
    cover.addComponent<Image>().color = blue;
    bench.widget("over", {100, 100}, {80, 80}).addComponent<Image>().color = green;

    // A new painter for each call keeps fills of an earlier draw out of the result; the colours
    // come back in drawing order.
    auto colours = [&] {
        RecordingPainter painter(bench.engine.screenSize());
        bench.ui->draw(painter);
        std::vector<Color> out;
        for (const auto& fill : painter.fills) out.push_back(fill.color);
        return out;
    };
    EXPECT_EQ(colours(), (std::vector<Color>{blue, green}));
    cover.setActive(false);
    EXPECT_EQ(colours(), (std::vector<Color>{grey, red, green}));
}

TEST(UiCover, TheBoardIsNotDrawnUnderACoveringScreen) {
    UiBench bench;
    GameObject& camera = bench.engine.scene().createObject("MainCam");
    camera.transform().setLocalPosition({0, 16, 0});
    camera.transform().setLocalEulerAngles({90, 0, 0});
    camera.addComponent<Camera>();
    Material mat{"mat", Color{}, ""};
    auto& board = bench.engine.scene().createObject("board").addComponent<Renderer>();
    // The renderer holds a pointer to the local material, which therefore has to outlive both
    // renders.
    board.material = &mat;
    GameObject& lobby = bench.widget("lobby", kCanvas * 0.5f, kCanvas);
    lobby.addComponent<Image>();

    NullRenderTarget target(bench.engine.screenSize());
    SceneRenderer renderer(target);
    int board_draws = 0;
    // The look is found by the material's name. It counts its calls and paints nothing, so the
    // triangles counted below can come only from the canvases.
    renderer.looks().add("mat", [&](const LookContext&) { ++board_draws; });
    renderer.setOverlay(drawCanvases);
    renderer.setCover(canvasesCoverScreen);
    renderer.render(bench.engine.scene());
    EXPECT_EQ(board_draws, 0);
    EXPECT_EQ(target.painter().triangles(), 2u);  // the lobby's fill alone
    lobby.setActive(false);
    // The same renderer draws again, so the cover has to be asked about anew for each frame. The
    // count runs on from the first render, and 1 means that the board was drawn in this one alone.
    renderer.render(bench.engine.scene());
    EXPECT_EQ(board_draws, 1);
}

}  // namespace
}  // namespace platform
