// The board drawn through the active camera: looks at their projected spots, in sorting
// order, lines in their colour, and the overlay on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/null_painter.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/painter_shapes.h"
#include "platform/render/particle_effect.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"

namespace platform {
namespace {

// Renders small scenes through a camera and checks which looks run, in what order and at which
// screen positions. Most tests add objects with a material, register a recording look under the
// material's name, render one frame and compare what the look noted. The target here is a null
// one, so these tests judge the calls and not the picture; the last test uses a real offscreen
// target and reads pixels. The camera set up for each test gives 80 pixels a unit on a 540 by 960
// screen, and the expected positions rest on that.
class SceneRendererTest : public ::testing::Test {
  protected:
    // The board camera: 16 up, looking down, twelve units top to bottom, +z at the top.
    void SetUp() override {
        GameObject& cam = engine_.scene().createObject("MainCam");
        cam.transform().setLocalPosition({0, 16, 0});
        cam.transform().setLocalEulerAngles({90, 0, 0});
        cam.addComponent<Camera>().orthographic_size = 6;
    }

    // The component keeps only the address of the material, so the test's Material must outlive
    // each render call. The returned reference lets a test switch off, reparent or destroy the
    // object afterwards.
    Renderer& object(const std::string& name, Vec3 at, const Material& material, int order = 0) {
        GameObject& o = engine_.scene().createObject(name);
        o.transform().setLocalPosition(at);
        auto& r = o.addComponent<Renderer>();
        r.material = &material;
        r.sorting_order = order;
        return r;
    }

    // A look that notes which object it drew.
    void recordingLook(const std::string& look) {
        // Each call appends one entry to all three lists, so the same index in drawn_, spots_ and
        // scales_ belongs to the same drawn object. The lists are not cleared between frames.
        renderer_.looks().add(look, [this](const LookContext& c) {
            drawn_.push_back(c.object.name());
            spots_.push_back(c.toScreen({0, 0, 0}));
            scales_.push_back(c.pixelsPerUnit());
        });
    }

    Engine engine_;
    NullRenderTarget target_;
    SceneRenderer renderer_{target_};
    std::vector<std::string> drawn_;
    std::vector<Vec2> spots_;
    std::vector<float> scales_;
};

TEST_F(SceneRendererTest, ALookIsDrawnWhereTheCameraSeesItsObject) {
    Material probe{"probe", Color{1, 0, 0, 1}, ""};
    object("thing", {1, 0, 2}, probe);
    recordingLook("probe");
    renderer_.render(engine_.scene());
    ASSERT_EQ(drawn_, std::vector<std::string>{"thing"});
    // 960 pixels for twelve units: 80 a unit, from the centre (270, 480), rows from the top.
    EXPECT_NEAR(spots_[0].x, 270 + 80, 1e-2f);
    // Two units of +z are 160 pixels towards the top, subtracted because rows count downwards.
    EXPECT_NEAR(spots_[0].y, 480 - 160, 1e-2f);
    EXPECT_NEAR(scales_[0], 80, 1e-2f);
    EXPECT_EQ(target_.frames(), 1u);
}

TEST_F(SceneRendererTest, TheMaterialsTextureNamesTheLookBeforeItsOwnName) {
    Material textured{"plain", Color{}, "striped"};
    Material unknown{"nobody_draws_this", Color{}, ""};
    object("textured", {}, textured);
    object("unknown", {}, unknown);
    recordingLook("plain");
    recordingLook("striped");
    renderer_.render(engine_.scene());
    // Both names of the textured object have a look, yet it is drawn once. The object whose
    // material matches no look is passed over without an error.
    EXPECT_EQ(drawn_, std::vector<std::string>{"textured"});
}

TEST_F(SceneRendererTest, OrderIsSortingOrderThenHeightAndHiddenObjectsAreSkipped) {
    Material m{"probe", Color{}, ""};
    object("high_late", {0, 2, 0}, m, 1);
    object("low_late", {0, 0, 0}, m, 1);
    // Created last of the three and placed highest, yet drawn first: the sorting order outranks
    // height. Height decides only between equals, here the two objects of order 1, where the lower
    // one comes first and the higher one is drawn over it.
    object("first", {0, 5, 0}, m, -1);
    object("hidden", {0, 0, 0}, m).gameObject().setActive(false);
    object("switched_off", {0, 0, 0}, m).setEnabled(false);
    GameObject& parent = engine_.scene().createObject("parent");
    // The child stays active itself; it must vanish because its parent is inactive.
    object("child_of_hidden", {}, m).transform().setParent(&parent.transform());
    parent.setActive(false);
    Renderer& gone = object("destroyed", {}, m);
    engine_.scene().destroy(gone.gameObject());
    recordingLook("probe");
    renderer_.render(engine_.scene());
    EXPECT_EQ(drawn_, (std::vector<std::string>{"first", "low_late", "high_late"}));
}

TEST_F(SceneRendererTest, ParticleEffectsShowOnlyWhilePlaying) {
    Material spark{"spark", Color{}, ""};
    Renderer& r = object("burst", {}, spark);
    auto& effect = r.gameObject().addComponent<ParticleEffect>();
    recordingLook("spark");
    renderer_.render(engine_.scene());
    // The renderer is enabled and its look is registered, so only the effect that has not been
    // played can keep it from being drawn.
    EXPECT_TRUE(drawn_.empty());
    effect.play();
    renderer_.render(engine_.scene());
    EXPECT_EQ(drawn_, std::vector<std::string>{"burst"});
}

TEST_F(SceneRendererTest, WithoutACameraOnlyTheOverlayIsDrawn) {
    // An inactive camera counts as no camera, even though its object is still in the scene.
    engine_.scene().find("MainCam")->setActive(false);
    Material m{"probe", Color{}, ""};
    object("thing", {}, m);
    recordingLook("probe");
    int overlays = 0;
    renderer_.setOverlay([&](Painter&, Scene&) { ++overlays; });
    renderer_.render(engine_.scene());
    EXPECT_TRUE(drawn_.empty());
    EXPECT_EQ(overlays, 1);
}

TEST(SceneRendererPixels, LinesAreDrawnInTheirColourAndWidthAndTheOverlayLandsOnTop) {
    Engine engine;
    GameObject& cam = engine.scene().createObject("MainCam");
    cam.transform().setLocalPosition({0, 16, 0});
    cam.transform().setLocalEulerAngles({90, 0, 0});
    // The orthographic size is left at its default. The pixel checks below need that to be 6, half
    // the height of the view: 960 / 12 = 80 pixels a unit.
    cam.addComponent<Camera>();
    Material blue{"line", Color{0, 0, 1, 1}, ""};
    auto& line = engine.scene().createObject("line").addComponent<LineRenderer>();
    line.material = &blue;
    line.width = 0.25f;  // 20 pixels at 80 a unit
    // On the picture the path runs from (110, 480) to (430, 480) and then up to (430, 240).
    line.setPositions({{-2, 0, 0}, {2, 0, 0}, {2, 0, 3}});

    OffscreenTarget target(540, 960);
    SceneRenderer renderer(target);
    renderer.setOverlay([](Painter& p, Scene&) { fillRect(p, {0, 0, 60, 60}, {1, 0, 0, 1}); });
    renderer.render(engine.scene());

    const Pixel kBlue{0, 0, 255, 255};
    EXPECT_EQ(target.pixel(270, 480), kBlue);        // the middle of the first leg
    EXPECT_EQ(target.pixel(270, 480 + 8), kBlue);    // inside its half width of 10
    EXPECT_EQ(target.pixel(430, 480 - 120), kBlue);  // up the second leg
    // 14 rows below the line's centre is past its half width of 10, so the background must show.
    Pixel clear = target.pixel(270, 480 + 14);
    EXPECT_NE(clear, kBlue);
    // Adding 0.5 before the cast rounds to the nearest byte; the cast alone would cut the fraction
    // off and could end one too low.
    EXPECT_EQ(clear.g, static_cast<std::uint8_t>(SceneRenderer::kClearColor.g * 255 + 0.5f));
    EXPECT_EQ(target.pixel(10, 10), (Pixel{255, 0, 0, 255}));
}

}  // namespace
}  // namespace platform
