#include <stdexcept>
#include <string>

#include "obstacles/box_enemy.h"
#include "obstacles/car_2d.h"
#include "obstacles/car_enemy.h"
#include "obstacles/jump_car_enemy.h"
#include "obstacles/train_enemy.h"
#include "obstacles/wall_enemy.h"

#include "platform/anim/skeleton_animation.h"
#include "platform/log/log.h"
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
#include "scene/looks/figures.h"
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

void buildBox(GameObject& root, const std::string& look) {
    solid(root, "box", {0.4f, 0.4f, 0.4f}, 0);
    root.addComponent<Renderer>().material = &material(look);
    // Once loose it slides and turns where it is pushed. It floats: the drawing
    // surface is switched off while the cars drive and the board itself is no
    // floor, so under gravity it would drop out of the cars' reach. Drag
    // brings a pushed box to rest instead of letting it drift off the board.
    auto& body = root.addComponent<Rigidbody>();
    body.use_gravity = false;
    body.drag = 0.9f;
    body.constraints = RigidbodyConstraints::fullyLocked();
    root.addComponent<box_enemy>().rigidbody = &body;
}

// Walls fill one grid cell each; levels build longer walls cell by cell.
void buildWall(GameObject& root, const std::string& look) {
    solid(root, "wall", {0.36f, 0.5f, 0.36f}, 0);
    root.addComponent<Renderer>().material = &material(look);
    auto& body = root.addComponent<Rigidbody>();
    body.is_kinematic = true;
    body.use_gravity = false;
    body.constraints = RigidbodyConstraints::fullyLocked();
    root.addComponent<wall_enemy>();
}

void buildDog(GameObject& root, const std::string& look) {
    Vec3 size{0.4f, 0.3f, 0.6f};
    solid(root, "enemy", size, kClearOfGround + size.y / 2);
    vehicleBody(root);
    // The figure faces -x; the patrol mirrors it to face where it walks.
    addFigure(root, figureWithLook(look).value(), "dog_spine", 0.6f);
    root.addComponent<car_enemy>().lineRenderer = &routeMark(root);
}

// `across`: the vehicle runs along x with a model facing -x; otherwise along z, its model
// laid along the board facing -z.
void buildSideVehicle(GameObject& root, const std::string& look, bool across) {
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
    model.addComponent<Renderer>().material = &material(look);
    auto& vehicle = root.addComponent<car_2D>();
    vehicle.run_ngang = across;
    vehicle.ModelCar2D = &model;
    vehicle.lineRenderer = &routeMark(root);
}

void buildCarAcross(GameObject& root, const std::string& look) {
    buildSideVehicle(root, look, true);
}

void buildCarAlong(GameObject& root, const std::string& look) {
    buildSideVehicle(root, look, false);
}

void buildTrain(GameObject& root, const std::string& look) {
    // Long along its forward axis, which it turns towards where it drives.
    Vec3 size{0.4f, 0.4f, 1.2f};
    solid(root, "enemy", size, kClearOfGround + size.y / 2);
    vehicleBody(root);
    root.addComponent<Renderer>().material = &material(look);
    root.addComponent<train_enemy>();
}

// A parked toy car: scenery with no collider, left where the board made it.
void buildParkedCar(GameObject& root, const std::string& look) {
    root.setLayer(kObstacleLayer);
    GameObject& body = child(root, "Body_car");
    body.addComponent<Renderer>().material = &material(look);
    GameObject& smoke = child(root, "Ob_Smoke");
    smoke.addComponent<platform::ParticleEffect>().loop = true;
    smoke.setActive(false);
    auto& parked = root.addComponent<jump_car_enemy>();
    parked.Body_car = &body;
    parked.Ob_Smoke = &smoke;
    parked.delta_jump = 0.1f;
}

// Row k is level code k: levels on disk name obstacles by these positions.
constexpr ObstacleRow kObstacles[] = {
    {PieceNeeds::StartOnly, "box", buildBox},
    {PieceNeeds::EndPoint, kDogLook, buildDog},
    {PieceNeeds::StartOnly, "wall", buildWall},
    {PieceNeeds::StartOnly, "hedge", buildWall},
    {PieceNeeds::StartOnly, "decoration", buildParkedCar},
    {PieceNeeds::StartOnly, kBossLook, buildBoss},
    {PieceNeeds::EndPoint, "train", buildTrain},
    {PieceNeeds::EndPoint, "side_car_across", buildCarAcross},
    {PieceNeeds::EndPoint, "side_car_along", buildCarAlong},
    {PieceNeeds::Route, kThiefLook, buildThief},
};

}  // namespace

std::vector<ObstacleKind> obstacleCatalogue(std::span<const ObstacleRow> rows) {
    std::vector<ObstacleKind> kinds;
    for (const ObstacleRow& row : rows) {
        std::string look(row.look);
        if (!findMaterial(look) && !figureWithLook(look)) {
            std::string problem = "obstacle code " + std::to_string(kinds.size()) +
                                  " names the look \"" + look + "\", which the game does not have";
            platform::log::error(problem);
            throw std::invalid_argument(problem);
        }
        auto build = row.build;
        kinds.push_back({{"enemy_" + std::to_string(kinds.size()),
                          [build, look](GameObject& root) { build(root, look); }},
                         row.needs,
                         look});
    }
    return kinds;
}

std::vector<ObstacleKind> obstacleCatalogue() {
    return obstacleCatalogue(kObstacles);
}

Template bossTemplate() {
    return obstacleCatalogue()[5].tpl;
}

Template thiefTemplate() {
    return obstacleCatalogue()[9].tpl;
}

}  // namespace game::scene
