#include <algorithm>

#include "core/car_tags.h"
#include "drive/collider_car.h"
#include "drive/move_to_line.h"
#include "level/game_controller.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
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

// Icon k shows item type k / 3 (milk, snack, cat); the car shows the icon of baby b's
// item of type t at b + 3 * t.
constexpr int kItemIcons = 12;
constexpr const char* kIconLooks[] = {"icon_milk", "icon_snack", "icon_cat"};

// The icons shown above the car in the second mode. Their holder is small so the icon row
// sits just above the car.
std::vector<GameObject*> itemIcons(GameObject& root) {
    GameObject& holder = root.scene().createObject("items", &root.transform());
    holder.transform().setLocalScale({0.1f, 0.1f, 0.1f});
    std::vector<GameObject*> icons;
    for (int k = 0; k < kItemIcons; ++k) {
        const char* look = kIconLooks[std::min(k / 3, 2)];
        GameObject& icon = root.scene().createObject(std::string(look) + "_" + std::to_string(k),
                                                     &holder.transform());
        icon.transform().setLocalScale({0.8f, 0.8f, 0.8f});
        icon.addComponent<platform::Renderer>().material = &material(look);
        // Icon k is for baby k % 3: it wears that baby's badge, as the item on the board did.
        GameObject& mark = root.scene().createObject("mark", &icon.transform());
        mark.transform().setLocalPosition({0.4f, 0.02f, -0.36f});
        mark.transform().setLocalScale({2.2f, 2.2f, 2.2f});
        auto& badge = mark.addComponent<platform::Renderer>();
        badge.material = &material("item_mark_" + std::to_string(k % 3));
        badge.sorting_order = 1;
        icon.setActive(false);
        icons.push_back(&icon);
    }
    return icons;
}

void buildCar(GameObject& root, int k) {
    auto& scene = root.scene();
    root.setTag(carTag(k));
    root.setLayer(kCarLayer);
    // Moved by the drive through its transform; nothing pushes it until it leaves the board.
    auto& body = root.addComponent<platform::Rigidbody>();
    body.is_kinematic = true;
    body.use_gravity = false;
    body.constraints = platform::RigidbodyConstraints::fullyLocked();
    auto& box = root.addComponent<platform::BoxCollider>();
    box.size = {0.36f, 0.3f, 0.56f};
    box.center = {0, 0.15f, 0};
    // The picture is a child of its own, which turns to the way the car drives.
    GameObject& model = scene.createObject("body", &root.transform());
    model.addComponent<platform::Renderer>().material = &material("line_" + std::to_string(k));

    GameObject& figure = addFigure(root, FigureKind::Rider, "Persion_Spine", 0.3f);
    figure.transform().setLocalPosition({0, 0.3f, 0});
    figure.getComponent<platform::Renderer>()->sorting_order = 2;
    addParentSkins(root, *figure.getComponent<platform::SkeletonAnimation>(), false);

    GameObject& home = scene.createObject("Effect_Home", &root.transform());
    home.addComponent<platform::ParticleEffect>();
    home.setActive(false);

    GameObject& probe = scene.createObject("groundCheck", &root.transform());
    probe.transform().setLocalPosition({0, -0.05f, 0});

    auto& drive = root.addComponent<moveToLine>();
    drive.Persion_Spine = &figure;
    drive.car_model = &model.transform();
    drive.Effect_Home = &home;
    drive.groundCheck = &probe.transform();
    drive.plane = 1 << kBoardLayer;
    drive.list_item_give = itemIcons(root);
    drive.listModelUse = {"car_" + std::to_string(k)};

    root.addComponent<Collider_car>().parent_car = &root;
}

}  // namespace

std::vector<Template> carTemplates() {
    std::vector<Template> cars;
    for (int k = 0; k < 3; ++k)
        cars.push_back({"car_" + std::to_string(k), [k](GameObject& root) { buildCar(root, k); }});
    return cars;
}

}  // namespace game::scene
