#include "obstacles/box_enemy.h"
#include "obstacles/car_2d.h"
#include "obstacles/car_enemy.h"
#include "obstacles/jump_car_enemy.h"
#include "obstacles/train_enemy.h"
#include "obstacles/wall_enemy.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/math/vec.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "scene/builders.h"
#include "scene/figures.h"
#include "scene/layers.h"
#include "scene/materials.h"

namespace game::scene {

namespace {

using platform::BoxCollider;
using platform::LineRenderer;
using platform::Renderer;
using platform::Rigidbody;
using platform::RigidbodyConstraints;

// Moving obstacles stand on the ground with their collider at a car's height, clear of the
// ground slab, so they only ever touch what is on the board.
constexpr float kClearOfGround = 0.02f;

std::string templateName(int code) {
    return "enemy_" + std::to_string(code);
}

// A solid obstacle on the obstacle layer; its tag decides whether touching it fails a car.
void solid(GameObject& root, const char* tag, Vec3 size, float lift) {
    root.setTag(tag);
    root.setLayer(kObstacleLayer);
    auto& box = root.addComponent<BoxCollider>();
    box.size = size;
    box.center = {0, lift, 0};
}

// Vehicles follow their tweens exactly and stop dead when hit: nothing pushes them.
Rigidbody& vehicleBody(GameObject& root) {
    auto& body = root.addComponent<Rigidbody>();
    body.is_kinematic = true;
    body.use_gravity = false;
    return body;
}

GameObject& child(GameObject& root, const char* name) {
    GameObject& c = root.scene().createObject(name, &root.transform());
    c.setLayer(root.layer());
    return c;
}

// The line drawn on the board along a vehicle's lane.
LineRenderer& routeMark(GameObject& root) {
    auto& line = child(root, "route").addComponent<LineRenderer>();
    line.material = &material("route_mark");
    line.width = 0.05f;
    line.sorting_order = -1;
    return line;
}

Template box() {
    return {templateName(0), [](GameObject& root) {
                solid(root, "box", {0.4f, 0.4f, 0.4f}, 0);
                root.addComponent<Renderer>().material = &material("box");
                // Once loose it slides and turns where it is pushed. It floats: the drawing
                // surface is switched off while the cars drive and the board itself is no
                // floor, so under gravity it would drop out of the cars' reach. Drag
                // brings a pushed box to rest instead of letting it drift off the board.
                auto& body = root.addComponent<Rigidbody>();
                body.use_gravity = false;
                body.drag = 0.9f;
                body.constraints = RigidbodyConstraints::fullyLocked();
                root.addComponent<box_enemy>().rigidbody = &body;
            }};
}

// Walls fill one grid cell each; levels build longer walls cell by cell.
Template wall(int code, const char* look) {
    return {templateName(code), [look](GameObject& root) {
                solid(root, "wall", {0.36f, 0.5f, 0.36f}, 0);
                root.addComponent<Renderer>().material = &material(look);
                auto& body = root.addComponent<Rigidbody>();
                body.is_kinematic = true;
                body.use_gravity = false;
                body.constraints = RigidbodyConstraints::fullyLocked();
                root.addComponent<wall_enemy>();
            }};
}

Template animal() {
    return {templateName(1), [](GameObject& root) {
                Vec3 size{0.4f, 0.3f, 0.6f};
                solid(root, "enemy", size, kClearOfGround + size.y / 2);
                vehicleBody(root);
                // The figure faces -x; the patrol mirrors it to face where it walks.
                addFigure(root, FigureKind::Dog, "dog_spine", 0.6f);
                root.addComponent<car_enemy>().lineRenderer = &routeMark(root);
            }};
}

// `across`: the vehicle runs along x with a model facing -x; otherwise along z, its model
// laid along the board facing -z.
Template sideVehicle(int code, bool across) {
    return {templateName(code), [across](GameObject& root) {
                Vec3 size = across ? Vec3{0.6f, 0.3f, 0.4f} : Vec3{0.4f, 0.3f, 0.6f};
                solid(root, "enemy", size, kClearOfGround + size.y / 2);
                vehicleBody(root);
                GameObject& model = child(root, "ModelCar2D");
                if (across) {
                    model.transform().setLocalScale({0.3f, 0.3f, 0.3f});
                } else {
                    model.transform().setLocalEulerAngles({90, 0, 0});
                    model.transform().setLocalScale({0.25f, 0.25f, 0.25f});
                }
                model.addComponent<Renderer>().material =
                    &material(across ? "side_car_across" : "side_car_along");
                auto& vehicle = root.addComponent<car_2D>();
                vehicle.run_ngang = across;
                vehicle.ModelCar2D = &model;
                vehicle.lineRenderer = &routeMark(root);
            }};
}

Template train() {
    return {templateName(6), [](GameObject& root) {
                // Long along its forward axis, which it turns towards where it drives.
                Vec3 size{0.4f, 0.4f, 1.2f};
                solid(root, "enemy", size, kClearOfGround + size.y / 2);
                vehicleBody(root);
                root.addComponent<Renderer>().material = &material("train");
                root.addComponent<train_enemy>();
            }};
}

// A parked toy car: scenery with no collider, left where the board made it.
Template decoration() {
    return {templateName(4), [](GameObject& root) {
                root.setLayer(kObstacleLayer);
                GameObject& body = child(root, "Body_car");
                body.addComponent<Renderer>().material = &material("decoration");
                GameObject& smoke = child(root, "Ob_Smoke");
                smoke.addComponent<platform::ParticleEffect>().loop = true;
                smoke.setActive(false);
                auto& parked = root.addComponent<jump_car_enemy>();
                parked.Body_car = &body;
                parked.Ob_Smoke = &smoke;
                parked.delta_jump = 0.1f;
            }};
}

}  // namespace

std::vector<Template> obstacleTemplates() {
    return {
        box(),          animal(), wall(2, "wall"),      wall(3, "hedge"),      decoration(),
        bossTemplate(), train(),  sideVehicle(7, true), sideVehicle(8, false), thiefTemplate(),
    };
}

}  // namespace game::scene
