#include "obstacles/boss_enemy.h"
#include "obstacles/thief_enemy.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/math/vec.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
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

// A body moved by its own component through its transform: the physics only keeps it out
// of walls and reports what it touches. Its component sets the locks.
void chaserBody(GameObject& root, const char* tag, Vec3 size) {
    root.setTag(tag);
    root.setLayer(kObstacleLayer);
    auto& body = root.addComponent<platform::Rigidbody>();
    body.constraints = platform::RigidbodyConstraints::fullyLocked();
    auto& box = root.addComponent<platform::BoxCollider>();
    box.size = size;
    // Placed 0.1 above the ground: the box reaches down just short of it, low enough to
    // meet the flat finish zones.
    box.center = {0, size.y / 2 - 0.08f, 0};
}

// The animated figure is what the player sees of a chaser.
platform::SkeletonAnimation& figure(GameObject& root, const char* name, FigureKind kind,
                                    float scale) {
    return *addFigure(root, kind, name, scale).getComponent<platform::SkeletonAnimation>();
}

}  // namespace

void buildBoss(GameObject& root, const std::string& look) {
    chaserBody(root, "boss", {0.5f, 0.5f, 0.5f});
    platform::SkeletonAnimation& model = figure(root, "ske", figureWithLook(look).value(), 0.5f);
    // The boss is placed turned half round about the vertical; its flat picture
    // is turned back so that it stands upright on the board, not on its head.
    model.transform().setLocalEulerAngles({0, 180, 0});
    root.addComponent<boss_enemy>().ske = &model;
}

// Tagged so that a car touching it does not crash: the thief itself decides what a car's
// touch means.
void buildThief(GameObject& root, const std::string& look) {
    chaserBody(root, "thief", {0.36f, 0.5f, 0.36f});
    // A small figure: what makes it stand out is the patch it walks on.
    GameObject& alert = root.scene().createObject("alert", &root.transform());
    alert.transform().setLocalPosition({0, -0.05f, 0});
    auto& patch = alert.addComponent<platform::Renderer>();
    patch.material = &material("thief_alert");
    // Both over its route mark, which starts under its feet.
    patch.sorting_order = 1;
    figure(root, "thief_spine", figureWithLook(look).value(), 0.3f)
        .gameObject()
        .getComponent<platform::Renderer>()
        ->sorting_order = 1;
    // Its points are on the board, wherever the thief walks.
    GameObject& mark = root.scene().createObject("route", &root.transform());
    auto& line = mark.addComponent<platform::LineRenderer>();
    line.material = &material("thief_route");
    line.setPositionCount(1);
    root.addComponent<Thief_enemy>().lineRenderer = &line;
}

}  // namespace game::scene
