// Still renderers drawn first (the board) are kept as one picture and drawn again only when
// something they are drawn from changes; a kept picture is the picture drawn afresh.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/render/camera.h"
#include "platform/render/null_painter.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/painter_shapes.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"

namespace platform {
namespace {

// A small picture keeps the pixel-by-pixel comparisons quick: 16 pixels a unit.
constexpr int kWidth = 108, kHeight = 192;

// A scene with a board, a translucent band over it and a car on top, together with the looks that
// draw them. Tests build several of these side by side and compare the pictures. The renderers
// point at the materials inside the struct and the looks capture its address, so an instance must
// stay where it was built.
struct StillScene {
    Engine engine;
    GameObject* camera = nullptr;
    Material mat{"mat", Color{0.2f, 0.6f, 0.3f, 1}, ""};
    Material band{"band", Color{1, 1, 1, 0.3f}, ""};
    Material car{"car", Color{0.9f, 0.1f, 0.1f, 1}, ""};
    Renderer* board = nullptr;
    Renderer* bands = nullptr;
    // Goes up only when the mat's look really runs, so a frame that reuses the kept picture leaves
    // it unchanged.
    int board_draws = 0;

    StillScene() {
        camera = &engine.scene().createObject("MainCam");
        camera->transform().setLocalPosition({0, 16, 0});
        camera->transform().setLocalEulerAngles({90, 0, 0});
        camera->addComponent<Camera>().orthographic_size = 6;
        board = &add("board", {0, 0, 0}, mat, -2);
        bands = &add("bands", {0, 0, 0}, band, -1);
        // The car must be added last: the tests reach it as roots().back().
        add("car", {1, 0, 1}, car, 0);
    }

    Renderer& add(const char* name, Vec3 at, const Material& material, int order) {
        GameObject& o = engine.scene().createObject(name);
        o.transform().setLocalPosition(at);
        auto& r = o.addComponent<Renderer>();
        r.material = &material;
        r.sorting_order = order;
        return r;
    }

    void registerLooks(Looks& looks) {
        // A mat with a translucent band across it, and a car: boxes around their objects.
        looks.add("mat", [this](const LookContext& c) {
            ++board_draws;
            Vec2 at = c.toScreen({0, 0, 0});
            // A box of 80 by 160 pixels centred on the object, whatever the object's scale is.
            fillRoundedRect(c.painter, {at.x - 40, at.y - 80, 80, 160}, 12, c.color);
        });
        looks.add("band", [](const LookContext& c) {
            Vec2 at = c.toScreen({0, 0, 0});
            fillRect(c.painter, {at.x - 50, at.y - 10, 100, 20}, c.color);
        });
        looks.add("car", [](const LookContext& c) {
            Vec2 at = c.toScreen({0, 0, 0});
            fillCircle(c.painter, at, 6, c.color);
        });
    }

    // The car is left out, so it is drawn afresh in each frame over whatever is kept.
    void setStill(bool still) { board->still = bands->still = still; }
};

// Reads row by row for exactly kWidth by kHeight pixels, so the target has to be made with that
// size.
std::vector<Pixel> pixels(OffscreenTarget& target) {
    std::vector<Pixel> out;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) out.push_back(target.pixel(x, y));
    return out;
}

TEST(StillLayer, AKeptPictureIsThePictureDrawnAfresh) {
    StillScene fresh, kept;
    // The only difference between the two scenes; any differing pixel therefore comes from keeping
    // the picture.
    kept.setStill(true);
    OffscreenTarget fresh_target(kWidth, kHeight), kept_target(kWidth, kHeight);
    SceneRenderer fresh_renderer(fresh_target), kept_renderer(kept_target);
    fresh.registerLooks(fresh_renderer.looks());
    kept.registerLooks(kept_renderer.looks());
    for (int frame = 0; frame < 3; ++frame) {
        // The car moves over the kept board from frame to frame.
        for (StillScene* s : {&fresh, &kept})
            s->engine.scene().roots().back()->transform().setLocalPosition(
                {-1.0f + frame, 0, 1.5f});
        fresh_renderer.render(fresh.engine.scene());
        kept_renderer.render(kept.engine.scene());
        // Compared exactly, without a margin: blending the translucent band through a kept picture
        // must not shift a colour by even one step.
        ASSERT_EQ(pixels(fresh_target), pixels(kept_target)) << "frame " << frame;
    }
    EXPECT_EQ(fresh.board_draws, 3);
    // The first frame draws the board and the next two reuse it, although the car moved each time.
    EXPECT_EQ(kept.board_draws, 1);
}

TEST(StillLayer, TheKeptPictureIsDrawnAgainWhenWhatItShowsChanges) {
    struct Change {
        const char* what;
        // Applied to two separate scenes, so it may touch only the scene it is given.
        std::function<void(StillScene&)> make;
        bool redrawn;
    };
    const Change changes[] = {
        {"nothing", [](StillScene&) {}, false},
        {"a moving car over it",
         [](StillScene& s) {
             s.engine.scene().roots().back()->transform().setLocalPosition({2, 0, 2});
         },
         false},
        {"the mat moved",
         [](StillScene& s) {
             s.board->gameObject().transform().setLocalPosition({0.5f, 0, 0});
         },
         true},
        {"the mat scaled",
         [](StillScene& s) {
             // The mat's look ignores scale, so no pixel changes here, but a changed transform
             // must still lead to a redraw.
             s.board->gameObject().transform().setLocalScale({2, 1, 2});
         },
         true},
        {"the band's colour", [](StillScene& s) { s.band.color.a = 0.5f; }, true},
        {"the band hidden", [](StillScene& s) { s.bands->gameObject().setActive(false); }, true},
        {"the camera zoomed",
         [](StillScene& s) { s.camera->getComponent<Camera>()->orthographic_size = 4; }, true},
    };
    for (const Change& change : changes) {
        StillScene scene;
        scene.setStill(true);
        OffscreenTarget target(kWidth, kHeight);
        SceneRenderer renderer(target);
        scene.registerLooks(renderer.looks());
        renderer.render(scene.engine.scene());
        change.make(scene);
        renderer.render(scene.engine.scene());
        // Counts the mat's draws even where only the band changed: the two are kept as one
        // picture, so a change to either draws both again.
        EXPECT_EQ(scene.board_draws, change.redrawn ? 2 : 1) << change.what;
        // Whatever was drawn, the picture is the one a fresh scene in that state gives.
        StillScene fresh;
        // Made before the first render and with nothing marked still, so this picture cannot hold
        // anything from the earlier state.
        change.make(fresh);
        OffscreenTarget fresh_target(kWidth, kHeight);
        SceneRenderer fresh_renderer(fresh_target);
        fresh.registerLooks(fresh_renderer.looks());
        fresh_renderer.render(fresh.engine.scene());
        EXPECT_EQ(pixels(target), pixels(fresh_target)) << change.what;
    }
}

TEST(StillLayer, OnlyStillRenderersDrawnFirstAreKeptAndPaintersThatKeepNothingDrawThemAll) {
    StillScene scene;
    scene.setStill(true);
    // A moving thing under the band breaks the run: the band is drawn every frame.
    Material under{"under", Color{0, 0, 1, 1}, ""};
    // It shares order -1 with the band but lies one unit lower, so it sorts between the board and
    // the band. It is not still, which ends the kept run after the board.
    scene.add("under", {0, 0, 0}, under, -1).gameObject().transform().setLocalPosition({0, -1, 0});
    int band_draws = 0;
    OffscreenTarget target(kWidth, kHeight);
    SceneRenderer renderer(target);
    scene.registerLooks(renderer.looks());
    renderer.looks().add("under", [](const LookContext&) {});
    // A copy, because the add below replaces the entry under this name and the new look still
    // calls the old one.
    const LookPainter band = *renderer.looks().find("band");
    renderer.looks().add("band", [&](const LookContext& c) {
        ++band_draws;
        band(c);
    });
    renderer.render(scene.engine.scene());
    renderer.render(scene.engine.scene());
    EXPECT_EQ(scene.board_draws, 1);
    // The band is marked still as well, but it comes after the moving object. Keeping it would put
    // it below something it has to cover.
    EXPECT_EQ(band_draws, 2);

    NullPainter counting(Vec2{kWidth, kHeight});
    renderer.draw(scene.engine.scene(), counting);
    renderer.draw(scene.engine.scene(), counting);
    // One draw from the two offscreen frames plus one for each of the two calls with the null
    // painter, which reuse nothing.
    EXPECT_EQ(scene.board_draws, 3);
}

}  // namespace
}  // namespace platform
