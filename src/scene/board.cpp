#include "drive/vfx_controll.h"
#include "level/game_controller.h"
#include "level/main_camera.h"
#include "platform/loop/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/particle_effect.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "scene/builders.h"
#include "scene/layers.h"
#include "scene/materials.h"

namespace game::scene {

namespace {

// The mat's extent in board units; the frame around it has the same.
constexpr Vec3 kBoardSize{kBoardWidth, 1, kBoardLength};

Template boardPlane() {
    return {"board_plane", [](GameObject& root) {
                root.setLayer(kBoardLayer);
                root.transform().setLocalScale(kBoardSize);
                // The mat lies under everything placed on it, whatever was made first.
                auto& mat = root.addComponent<platform::Renderer>();
                mat.material = &material("board");
                mat.sorting_order = -2;
                // The mat and its bands change only when a level lays it down.
                mat.still = true;
                // What a car's ground probe looks for: the play area itself, not the drawing
                // surface, which is hidden between strokes.
                auto& area = root.addComponent<platform::BoxCollider>();
                area.size = {1, 0.02f, 1};
                area.is_trigger = true;
            }};
}

Template contactEffect() {
    return {"vfx_collider", [](GameObject& root) {
                // Wider than a car, so a crash cannot be missed.
                root.transform().setLocalScale({0.55f, 0.55f, 0.55f});
                root.addComponent<platform::ParticleEffect>().play();
                auto& look = root.addComponent<platform::Renderer>();
                look.material = &material("white");
                // Over the crashed cars and their riders.
                look.sorting_order = 4;
                root.addComponent<vfx_controll>();
            }};
}

}  // namespace

void buildBoard(Engine& engine, GameController& gc) {
    auto& scene = engine.scene();

    GameObject& ground = scene.createObject("Ground");
    ground.setLayer(kGroundLayer);
    // Far wider than the board (about 4 by 9), so a finger anywhere on screen finds it.
    auto& surface = ground.addComponent<platform::BoxCollider>();
    surface.size = {20, 0.02f, 20};
    auto& veil = ground.addComponent<platform::Renderer>();
    veil.material = &material("ground");
    veil.sorting_order = -1;
    veil.still = true;
    gc.Ground = &ground;
    // The drawing surface and the board plane are only ever asked about, by touch rays and
    // the cars' ground probe: nothing collides with them.
    if (auto* world = platform::PhysicsWorld::of(engine))
        for (int layer = 0; layer < 32; ++layer) {
            world->setLayersCollide(kGroundLayer, layer, false);
            world->setLayersCollide(kBoardLayer, layer, false);
        }

    // Over everything placed on the board; the screens are drawn over it. It stands in the
    // scene from the first frame, as the cars and vehicles do, while the mat is laid only
    // half a second after the start: a cover that came with the mat would leave whatever
    // stands beyond it in view until then.
    GameObject& frame = scene.createObject("board_frame");
    frame.transform().setLocalScale(kBoardSize);
    auto& edge = frame.addComponent<platform::Renderer>();
    edge.material = &material("board_frame");
    edge.sorting_order = kBoardFrameOrder;

    GameObject& camera = scene.createObject("MainCam");
    camera.transform().setLocalPosition({0, 16, 0});
    camera.transform().setLocalEulerAngles({90, 0, 0});
    auto& lens = camera.addComponent<platform::Camera>();
    lens.orthographic = true;
    lens.orthographic_size = kBoardCameraSize;
    camera.addComponent<mainCamera>().horizontalFoV = 90;
    gc.MainCam = &camera;

    gc.map_Rule = &scene.createObject("map_Rule");
    gc.pre_item = {"pre_item", nullptr};
    gc.Ob_enemy = &scene.createObject("Enemy");
    gc.mapChange = &scene.createObject("mapChange");
    gc.pre_plane = {boardPlane()};
    gc.Line_Move = &scene.createObject("Line_Move");
    gc.effectGame = &scene.createObject("effectGame");
    gc.pre_vfx_collider = contactEffect();
    gc.all_Car = &scene.createObject("all_Car");
    gc.PointRestartCar = &scene.createObject("PointRestartCar");
    gc.FinishObject = &scene.createObject("FinishObject");
    gc.Tutorial = &scene.createObject("Tutorial");
}

}  // namespace game::scene
