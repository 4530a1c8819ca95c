/*
 * Checks the pictures that registered looks draw, first as bare triangles and then as finished
 * pixels. LooksTest dresses a single object, runs one look into a RecordingPainter and compares
 * the recorded vertices and colours with bounds or with another recording. SceneLooksTest walks
 * real scenes and instantiated templates to see that each material leads to a registered look.
 * BoardPictureTest starts a level, renders the whole scene offscreen and reads pixels back at
 * world points. The bounds and sample points rely on the board camera's scale of 80 pixels to a
 * world unit, so a change to that camera moves them all.
 */
#include "scene/looks/looks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "level/game_controller.h"
#include "level/test_game.h"
#include "obstacles/thief_enemy.h"
#include "pickups/control_baby.h"
#include "pickups/switch_door.h"
#include "platform/loop/engine.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/particle_effect.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/game_object.h"
#include "scene/builders.h"
#include "scene/look_fixture.h"
#include "scene/materials.h"

namespace game::scene {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

// One object dressed the way its builder dresses it, and the board half extents (world
// units, around the object) its picture must stay inside.
struct Case {
    // Serves twice in paint(): as the name of the material put on the renderer and as the key
    // looked up in the look table.
    std::string look;
    std::string name;
    std::string tag = "";
    Vec3 scale = {1, 1, 1};
    // Degrees. A quarter turn about y swaps the picture's sides, which is why car_3 swaps the 0.18
    // and 0.28 that car_0 has in `half`.
    Vec3 euler = {0, 0, 0};
    // x is measured across the screen and y along the board's z axis, which runs up the screen.
    Vec2 half = {};
    // When set, an object of this name is created first and the case's object becomes its child;
    // empty leaves the object at the root.
    std::string parent = "";
    // -1 no particle effect, 0 a one-shot burst, 1 a looping one.
    int particles = -1;
};

class LooksTest : public ::testing::Test {
  protected:
    // The camera belongs to the engine's scene and camera_ only points at it. The looks must be
    // registered before paint() can find one by name.
    void SetUp() override {
        camera_ = &addBoardCamera(engine_.scene());
        registerLooks(looks_);
    }

    // Builds the case's object so that its world position is kAt either way: a root object is
    // moved there itself, while a child keeps its own local position and its parent is moved
    // instead. Objects stay in the scene after their case, which does no harm because paint()
    // draws only the object it is given.
    GameObject& dress(const Case& c) {
        auto& scene = engine_.scene();
        platform::Transform* parent = nullptr;
        if (!c.parent.empty()) {
            GameObject& p = scene.createObject(c.parent);
            p.transform().setLocalPosition(kAt);
            parent = &p.transform();
        }
        GameObject& object = scene.createObject(c.name, parent);
        if (!parent) object.transform().setLocalPosition(kAt);
        object.setTag(c.tag);
        object.transform().setLocalScale(c.scale);
        object.transform().setLocalEulerAngles(c.euler);
        // Zero and one both add a playing effect and differ only in looping; -1 adds none, so a
        // look can be drawn on an object without the component.
        if (c.particles >= 0) {
            auto& effect = object.addComponent<platform::ParticleEffect>();
            effect.loop = c.particles == 1;
            effect.play();
        }
        return object;
    }

    // Draws `look` for the object with its renderer's material colour.
    void paint(RecordingPainter& painter, const std::string& look, GameObject& object, Color color,
               float time = 0.5f) {
        // Each call adds another renderer, so give paint() a fresh object every time, as the tests
        // here do.
        auto& renderer = object.addComponent<platform::Renderer>();
        renderer.material = &material(look);
        // A failed ASSERT leaves only this helper, not the test that called it. The caller then
        // carries on with an empty painter, so callers that need vertices check for triangles
        // themselves.
        const platform::LookPainter* found = looks_.find(look);
        ASSERT_NE(found, nullptr) << look;
        (*found)(platform::LookContext{painter, camera_, painter.size(), object, &renderer, color,
                                       time});
    }

    // Off centre on both axes, with different distances, so a look that ignores the object's
    // position or mixes up x and z lands outside its bounds.
    static constexpr Vec3 kAt{0.7f, 0.02f, -1.3f};
    platform::Engine engine_;
    platform::Camera* camera_ = nullptr;
    platform::Looks looks_;
};

// Draws each case alone and holds it to three limits: it draws something, it uses no more than 400
// triangles, and every vertex stays within the half extents around the object.
TEST_F(LooksTest, EveryPictureIsDrawnCheaplyInsideItsObject) {
    const Case cases[] = {
        {.look = "board", .name = "board_plane", .scale = {4.6f, 1, 9.8f}, .half = {2.3f, 4.9f}},
        {.look = "ground", .name = "Ground", .half = {2.3f, 4.9f}},
        {.look = "line_0", .name = "car_0", .tag = "car_0", .half = {0.18f, 0.28f}},
        {.look = "line_3",
         .name = "car_3",
         .tag = "car_3",
         .euler = {0, 90, 0},
         .half = {0.28f, 0.18f}},
        {.look = "house_0", .name = "sp_house_0", .half = {0.25f, 0.25f}},
        {.look = "house_37", .name = "sp_house_1", .half = {0.25f, 0.25f}},
        {.look = "house_44", .name = "sp_house_2", .half = {0.25f, 0.25f}},
        {.look = "finish_2", .name = "finish_2", .tag = "finish_2", .half = {0.3f, 0.3f}},
        {.look = "finish_ok", .name = "finish_1", .tag = "finish_1", .half = {0.3f, 0.3f}},
        {.look = "box", .name = "enemy_0", .half = {0.2f, 0.2f}},
        {.look = "wall", .name = "enemy_2", .half = {0.18f, 0.18f}},
        {.look = "hedge", .name = "enemy_3", .half = {0.18f, 0.18f}},
        {.look = "door", .name = "door_0", .half = {0.18f, 0.18f}},
        {.look = "dog", .name = "dog_spine", .scale = {0.6f, 0.6f, 0.6f}, .half = {0.2f, 0.3f}},
        {.look = "side_car_across",
         .name = "ModelCar2D",
         .scale = {0.3f, 0.3f, 0.3f},
         .half = {0.3f, 0.2f}},
        {.look = "side_car_along",
         .name = "ModelCar2D",
         .scale = {0.25f, 0.25f, 0.25f},
         .euler = {90, 0, 0},
         .half = {0.2f, 0.3f}},
        {.look = "train", .name = "enemy_6", .half = {0.2f, 0.6f}},
        {.look = "decoration", .name = "Body_car", .half = {0.18f, 0.28f}},
        {.look = "car_pop_2", .name = "effect", .half = {0.2f, 0.3f}},
        {.look = "boss", .name = "enemy_5", .half = {0.25f, 0.25f}},
        {.look = "thief", .name = "enemy_9", .half = {0.18f, 0.18f}},
        {.look = "key", .name = "shown", .half = {0.15f, 0.15f}},
        {.look = "milk", .name = "shown", .half = {0.15f, 0.15f}},
        {.look = "snack", .name = "shown", .half = {0.15f, 0.15f}},
        {.look = "cat", .name = "shown", .half = {0.15f, 0.15f}},
        {.look = "icon_milk",
         .name = "icon_milk",
         .scale = {0.3f, 0.3f, 0.3f},
         .half = {0.15f, 0.15f}},
        {.look = "icon_snack",
         .name = "icon_snack",
         .scale = {0.3f, 0.3f, 0.3f},
         .half = {0.15f, 0.15f}},
        {.look = "icon_cat",
         .name = "icon_cat",
         .scale = {0.3f, 0.3f, 0.3f},
         .half = {0.15f, 0.15f}},
        {.look = "switch_up", .name = "plate", .half = {0.15f, 0.15f}},
        {.look = "switch_down", .name = "plate", .half = {0.15f, 0.15f}},
        {.look = "shadow", .name = "shadow", .scale = {0.5f, 0.5f, 0.5f}, .half = {0.15f, 0.11f}},
        {.look = "need_cloud", .name = "cloud", .half = {0.95f, 0.45f}},
        {.look = "sparkle", .name = "par_earn", .half = {0.3f, 0.3f}, .particles = 0},
        {.look = "sparkle", .name = "par_key", .half = {0.2f, 0.2f}, .particles = 1},
        {.look = "sparkle_1", .name = "partical_draw", .half = {0.1f, 0.1f}, .particles = 0},
        {.look = "white", .name = "hand", .half = {0.2f, 0.45f}},
        {.look = "white", .name = "click", .scale = {1, 0, 1}, .half = {0.2f, 0.2f}},
        {.look = "white",
         .name = "pulse",
         .scale = {1.4f, 0, 1.4f},
         .half = {0.35f, 0.35f},
         .parent = "restart_car_0"},
        {.look = "white",
         .name = "vfx_collider",
         .scale = {0.55f, 0.55f, 0.55f},
         .half = {0.5f, 0.5f},
         .particles = 0},
        {.look = "white", .name = "cubetest", .scale = {0.2f, 0.02f, 0.2f}, .half = {0.1f, 0.1f}},
    };
    // The board camera shows 12 units over 960 pixels; a pixel and a half of slack for edges.
    constexpr float kPixelsPerUnit = 80, kSlack = 1.5f;
    // World x grows to the right and world z grows up the screen, while pixel rows grow downwards,
    // hence the minus. For kAt this gives 270 + 56 = 326 and 480 + 104 = 584.
    const Vec2 centre{270 + kAt.x * kPixelsPerUnit, 480 - kAt.z * kPixelsPerUnit};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look + " on " + c.name);
        RecordingPainter painter;
        paint(painter, c.look, dress(c), material(c.look).color);
        // Without this an empty drawing would pass, as the vertex loop below would have nothing to
        // check.
        EXPECT_GT(painter.triangles(), 0u);
        EXPECT_LE(painter.triangles(), 400u);
        for (Vec2 v : painter.vertices()) {
            // For car_0 the limit across is 0.18 * 80 + 1.5 = 15.9 pixels either side of the
            // centre. The first vertex outside ends the whole test, so later cases are not reached
            // in that run.
            ASSERT_LE(std::abs(v.x - centre.x), c.half.x * kPixelsPerUnit + kSlack) << v.x;
            ASSERT_LE(std::abs(v.y - centre.y), c.half.y * kPixelsPerUnit + kSlack) << v.y;
        }
    }
}

// Players who cannot tell the car colours apart pair a car with its finish and its house by
// the mark they share, so the marks must differ even where the colours do not.
TEST_F(LooksTest, CarsFinishesAndMarkersShowTheirCarsOwnMark) {
    // One grey for all the drawings, so that any difference found below comes from the shape or
    // from colours the look picks itself.
    const Color same = Color::rgb(128, 128, 128);
    // A start marker's house is one picture for every slot; only the slot's mark tells them.
    for (const char* kind : {"car_", "finish_", "sp_house_"}) {
        // One recording per slot. The objects are not moved apart, because sameDrawing compares
        // screen positions and a shift alone would make two equal pictures count as different.
        std::vector<RecordingPainter> drawn(4);
        for (int k = 0; k < 4; ++k) {
            std::string id = std::to_string(k);
            std::string name = kind + id;
            GameObject& object = engine_.scene().createObject(name);
            // The comparison goes through std::string because `kind` is a char pointer, and
            // comparing it with a literal directly would compare addresses.
            const bool house = kind == std::string("sp_house_");
            // A house gets no tag, so its slot number is found only in its name; cars and finishes
            // carry it in both.
            object.setTag(house ? "" : name);
            // For slot 2 this gives "line_2" for the car and "finish_2" for the finish, but
            // "house_0" for the house, as for every other slot.
            std::string look = house                            ? "house_0"
                               : kind == std::string("finish_") ? "finish_" + id
                                                                : "line_" + id;
            paint(drawn[static_cast<size_t>(k)], look, object, same);
        }
        // Compares each pair once, six pairs for the four slots of a kind.
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                EXPECT_FALSE(
                    drawn[static_cast<size_t>(a)].sameDrawing(drawn[static_cast<size_t>(b)]))
                    << kind << a << " and " << kind << b;
    }
}

// A crash turns its effect onto the contact normal, which between two cars lies flat on the
// board; the burst must still be seen face on, as big as when the normal points up.
TEST_F(LooksTest, TheCrashBurstIsSeenFaceOnWhicheverWayTheContactTurnedIt) {
    // All of unit length. The upright normal has to stay first, because its span is what the
    // others are measured against.
    const Vec3 normals[] = {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, {-0.6f, 0, 0.8f}, {0.6f, 0.8f, 0}};
    Vec2 upright{};
    for (Vec3 normal : normals) {
        SCOPED_TRACE(::testing::Message() << normal.x << ", " << normal.y << ", " << normal.z);
        GameObject& effect = dress({.look = "white",
                                    .name = "vfx_collider",
                                    .scale = {0.55f, 0.55f, 0.55f},
                                    .particles = 0});
        // Applies the shortest kind of turn that carries the up axis onto the normal; for the
        // first entry that is no turn at all.
        effect.transform().setRotation(platform::Quat::fromToRotation(Vec3::up(), normal));
        // Each effect starts playing in dress() and is drawn after the same 15 frames, so the
        // sizes compare bursts of equal age.
        engine_.runFrames(15);
        RecordingPainter painter;
        paint(painter, "white", effect, material("white").color);
        // Stops the test before front() is called on an empty list.
        ASSERT_GT(painter.triangles(), 0u);
        // Grows a box around the vertices, starting from the first one so that no made-up corner
        // such as the origin gets into it.
        Vec2 low = painter.vertices().front(), high = low;
        for (Vec2 v : painter.vertices()) {
            low = {std::min(low.x, v.x), std::min(low.y, v.y)};
            high = {std::max(high.x, v.x), std::max(high.y, v.y)};
        }
        Vec2 span = high - low;
        // Only the first normal has y equal to 1, so the reference is set once. That pass then
        // compares the span with itself, and the later ones do the real comparing.
        if (normal.y == 1) upright = span;
        EXPECT_NEAR(span.x, upright.x, 1.5f);
        EXPECT_NEAR(span.y, upright.y, 1.5f);
        // Thirty pixels are 0.375 of a world unit. A burst seen edge on would be thin in one
        // direction, and this catches it even if the upright one were just as thin.
        EXPECT_GT(std::min(span.x, span.y), 30.0f);
    }
}

// Two recordings count as the same when vertices and colours match in order, so both pictures of a
// pair being empty would also fail here.
TEST_F(LooksTest, PressingASwitchChangesItsPictureAndEveryHouseIsItsOwn) {
    RecordingPainter up, down;
    paint(up, "switch_up", engine_.scene().createObject("plate"), Color::rgb(90, 90, 90));
    paint(down, "switch_down", engine_.scene().createObject("plate"), Color::rgb(90, 90, 90));
    EXPECT_FALSE(up.sameDrawing(down));

    // All 45 houses share one object name and one colour, leaving the number in the look's name as
    // the only thing that varies. Each of the 990 pairs is compared, and the first equal pair ends
    // the test.
    std::vector<RecordingPainter> houses(45);
    for (int n = 0; n < 45; ++n)
        paint(houses[static_cast<size_t>(n)], "house_" + std::to_string(n),
              engine_.scene().createObject("sp_house_0"), Color::rgb(90, 90, 90));
    for (int a = 0; a < 45; ++a)
        for (int b = a + 1; b < 45; ++b)
            ASSERT_FALSE(houses[static_cast<size_t>(a)].sameDrawing(houses[static_cast<size_t>(b)]))
                << "house_" << a << " and house_" << b;
}

// A renderer whose look is missing draws nothing at all, so every material the scene and
// its templates hand out must name a registered look.
class SceneLooksTest : public testkit::TestGame {
  protected:
    // Walks the scene depth first from its roots and returns one "object: look" entry for every
    // renderer whose look is not registered. It does not ask whether an object or renderer is
    // switched on, so parts that start out hidden are checked too.
    std::vector<std::string> missingLooks(const platform::Scene& scene) const {
        std::vector<std::string> missing;
        // Held in a std::function so that the lambda can call itself by name for the children.
        std::function<void(const GameObject&)> visit = [&](const GameObject& object) {
            for (const auto* r : object.getComponents<platform::Renderer>()) {
                // Renderers without a material name no look, and line renderers are left out of
                // this check.
                if (!r->material || dynamic_cast<const platform::LineRenderer*>(r)) continue;
                const auto& m = *r->material;
                // The same choice paintShown makes: the texture's name if there is one, otherwise
                // the material's own. Both must keep to one rule, or this test would check names
                // that are not the ones drawn.
                const std::string& name = m.main_texture.empty() ? m.name : m.main_texture;
                if (!looks_.find(name)) missing.push_back(object.name() + ": " + name);
            }
            for (const auto* child : object.transform().children()) visit(child->gameObject());
        };
        for (const GameObject* root : scene.roots()) visit(*root);
        return missing;
    }
    platform::Looks looks_;
};

// Checks the running level first, then everything the builders can hand out, since a level holds
// only some of the pieces.
TEST_F(SceneLooksTest, EveryMaterialOfTheSceneAndItsTemplatesHasALook) {
    registerLooks(looks_);
    launch();
    ASSERT_TRUE(startMode(0));
    // Comparing with an empty list, rather than asking for empty(), makes a failure print the
    // objects and looks concerned.
    EXPECT_EQ(missingLooks(engine_->scene()), std::vector<std::string>{});

    // A second engine keeps the templates' objects out of the running game's scene.
    platform::Engine spare;
    std::vector<platform::Template> templates;
    auto take = [&](std::vector<platform::Template> more) {
        templates.insert(templates.end(), more.begin(), more.end());
    };
    take(carTemplates());
    for (const ObstacleKind& kind : obstacleCatalogue()) templates.push_back(kind.tpl);
    take(keyTemplates());
    for (int type = 0; type < 3; ++type) take(itemTemplates(type));
    // The door templates are reached through the component of a built switch, so the switch is
    // instantiated before the rest. It stays in the spare scene and is checked along with them.
    GameObject& floor_switch = spare.scene().instantiate(switchTemplate());
    take(floor_switch.getComponent<switch_door>()->list_door);
    for (const auto& tpl : templates) spare.scene().instantiate(tpl);
    EXPECT_EQ(missingLooks(spare.scene()), std::vector<std::string>{});
}

// The first board of the normal mode at rest in the normal view, drawn offscreen as the game
// draws it.
class BoardPictureTest : public testkit::TestGame {
  protected:
    // Brings the game to a known picture: start the level, let it settle, then place the camera by
    // hand. If startMode fails, the fatal failure keeps the test body from running, so camera_ is
    // not used while null.
    void SetUp() override {
        TestGame::SetUp();
        launch();
        ASSERT_TRUE(startMode(0));
        // The mat is laid half a second after the game starts.
        engine_->runFrames(40);
        GameController& gc = *game_.controller;
        gc.start_zoomout = false;
        gc.MainCam->transform().setLocalPosition({0, 16, 0});
        camera_ = gc.MainCam->getComponent<platform::Camera>();
        // Half the height shown, so 12 units fill 960 pixels, or 80 pixels a unit. Across, 540
        // pixels show 6.75 units, and x must stay within about 3.37 of the centre to be on the
        // picture.
        camera_->orthographic_size = 6;
        registerLooks(renderer_.looks());
    }
    void render() { renderer_.render(engine_->scene()); }
    // Reads the last rendered picture, so call render() after changing the scene. The position is
    // cut down to a whole pixel, and the point must lie inside the camera's view.
    platform::Pixel at(Vec3 world) {
        Vec2 p = pixelOf(*camera_, world);
        return target_.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    platform::Camera* camera_ = nullptr;
    // Must stay declared before renderer_, which is constructed from it.
    platform::OffscreenTarget target_{540, 960};
    platform::SceneRenderer renderer_{target_};
};

// The board is framed: whatever lies beyond the mat, a vehicle waiting to drive in, the far
// end of a route mark, a box pushed off the top, is hidden behind the frame and its clear
// surround; on the mat it shows as usual.
TEST_F(BoardPictureTest, NothingShowsBeyondTheBoardsFrame) {
    auto& scene = engine_->scene();
    // Beside the board, above it, and on it; the pixels read below use the same three points.
    for (Vec3 spot : {Vec3{2.9f, 0.1f, 0}, Vec3{-1.8f, 0.1f, 5.5f}, Vec3{1.2f, 0.1f, 2}}) {
        GameObject& lorry = scene.createObject("ModelCar2D");
        lorry.transform().setLocalPosition(spot);
        lorry.transform().setLocalScale({0.3f, 0.3f, 0.3f});
        lorry.addComponent<platform::Renderer>().material = &material("side_car_across");
    }
    auto& mark = scene.createObject("route").addComponent<platform::LineRenderer>();
    mark.material = &material("route_mark");
    // Starts on the board and runs out past its side, so one mark can be sampled both at x 1.5,
    // where it shows, and at x 3.1, where it must be hidden.
    mark.setPositions({{0, 0.01f, -2}, {3.3f, 0.01f, -2}});
    // A baby waiting on the top row: its need bubble stands out past the frame, whole.
    GameObject& finish = *game_.controller->arr_pos_finish[0];
    finish.setActive(true);
    finish.transform().setPosition({0, 0.02f, 4.5f});
    finish.getComponent<Control_baby>()->cloud->setActive(true);
    render();

    // Turns a 0 to 1 channel into a byte, rounding to the nearest: 0.5 becomes 127.5 + 0.5 = 128.
    // The checks below compare pixels exactly, so a channel that is off by one would fail them.
    auto channel = [](float c) { return static_cast<std::uint8_t>(c * 255 + 0.5f); };
    const Color clear = platform::SceneRenderer::kClearColor;
    const platform::Pixel surround{channel(clear.r), channel(clear.g), channel(clear.b), 255};
    EXPECT_EQ(at({2.9f, 0.1f, 0}), surround) << "beside the board";
    EXPECT_EQ(at({-1.8f, 0.1f, 5.5f}), surround) << "above the board, under the coin counter";
    EXPECT_EQ(at({3.1f, 0.01f, -2}), surround) << "the route mark past the frame";
    EXPECT_NE(at({1.2f, 0.1f, 2}), surround) << "on the board";
    EXPECT_NE(at({0, 0.6f, 5.2f}), surround) << "the top of a need bubble";
    // Compared with a point one unit away that the mark does not cross, because differing from the
    // surround would show only that the mat is there.
    EXPECT_NE(at({1.5f, 0.01f, -2}), at({1.5f, 0.01f, -1})) << "the route mark on the board";
}

// A thief on its own walk must stand out: most of the patch it stands on is drawn in colours
// far from both the board's and its route mark's, not a small pale figure on a pale line.
TEST_F(BoardPictureTest, TheThiefStandsOutOnItsOwnRoute) {
    // Takes three kinds of sample: bare board, the route mark, and a disc of points around the
    // thief. It then counts how many of the disc's points differ strongly from both of the others.
    GameObject& thief =
        engine_->scene().instantiate(thiefTemplate(), {0, 0.1f, 0}, platform::Quat::identity());
    thief.getComponent<Thief_enemy>()->startEnemyMove(0, 0, "13_11");
    engine_->runFrames(1);
    render();
    const auto& line = *thief.getComponentInChildren<platform::LineRenderer>();
    // Sum of the differences in red, green and blue, from 0 for equal pixels to 765 for black
    // against white. For example, (200, 180, 160) and (180, 180, 150) are 30 apart.
    auto apart = [](platform::Pixel a, platform::Pixel b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    const Vec3 end = line.position(1);
    const platform::Pixel board = at({-1.5f, 0, -3});
    // Seven tenths of the way from the mark's first point to its second.
    const platform::Pixel route = at(line.position(0) + (end - line.position(0)) * 0.7f);
    // If the route sample had landed on bare board, the comparison with it below would say nothing
    // about the mark.
    ASSERT_GT(apart(route, board), 20) << "the route mark shows on the board";
    int seen = 0, standing_out = 0;
    for (float dx = -0.2f; dx <= 0.2f; dx += 0.025f)
        for (float dz = -0.2f; dz <= 0.2f; dz += 0.025f) {
            // Keeps the points within 0.2 units of the thief's start, as 0.04 is 0.2 squared. The
            // grid step of 0.025 units is two pixels.
            if (dx * dx + dz * dz > 0.04f) continue;
            platform::Pixel p = at({dx, 0.1f, dz});
            ++seen;
            if (apart(p, board) > 120 && apart(p, route) > 120) ++standing_out;
        }
    // Whole-number arithmetic, strictly more than three quarters: with 200 points seen, at least
    // 151 must stand out.
    EXPECT_GT(standing_out, seen * 3 / 4) << standing_out << " of " << seen;
}

}  // namespace
}  // namespace game::scene
