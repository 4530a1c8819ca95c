/*
 * Makes the templates for the things a car can drive into and set off: keys, items for each baby,
 * and the switch with its door. Each template pairs a name with a function that fills in an empty
 * root object, so no objects are made and no materials looked up until that function runs. Keys
 * and items share one body and one idle sparkle, and carry a further template for their burst. The
 * switch likewise carries its door as a template.
 */
#include <functional>

#include "pickups/control_key.h"
#include "pickups/item_earn.h"
#include "pickups/item_jump.h"
#include "pickups/switch_door.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_effect.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "scene/builders.h"
#include "scene/layers.h"
#include "scene/materials.h"

namespace game::scene {

namespace {

// The burst left under a pickup when a car collects it; it stays until the pickup is armed
// again.
Template collectionBurst() {
    return {"par_earn", [](GameObject& root) {
                auto& burst = root.addComponent<platform::ParticleEffect>();
                burst.duration = 0.6f;
                // Started here because the burst is built at the moment it is wanted; unlike the
                // idle sparkle, it is not set to loop.
                burst.play();
                root.addComponent<platform::ParticleRenderer>().material = &material("sparkle");
            }};
}

void idleSparkle(GameObject& root) {
    GameObject& sparkle = root.scene().createObject("par_key", &root.transform());
    sparkle.addComponent<platform::ParticleEffect>().loop = true;
    sparkle.addComponent<platform::ParticleRenderer>().material = &material("sparkle");
}

// A pickup body: held in place, it reports a car driving into it and never stops the car.
// Child 0 is the visible pickup.
GameObject& pickupBody(GameObject& root, const std::string& tag, const char* look) {
    // The tag and layer go on the root, which also holds the collider; the visible child only
    // draws.
    root.setTag(tag);
    root.setLayer(kPickupLayer);
    auto& body = root.addComponent<platform::Rigidbody>();
    body.use_gravity = false;
    body.constraints = platform::RigidbodyConstraints::fullyLocked();
    root.addComponent<platform::BoxCollider>().size = {0.3f, 0.3f, 0.3f};
    // This must be the first child made under the root, so callers run this function before adding
    // a sparkle or shadow. A key ends up with shown at 0 and par_key at 1; an item has shown,
    // shadow, par_key.
    GameObject& shown = root.scene().createObject("shown", &root.transform());
    shown.addComponent<platform::Renderer>().material = &material(look);
    return shown;
}

// The index goes only into the template's name: key_0 and key_1 build identical objects with the
// same tag.
Template keyTemplate(int index) {
    return {"key_" + std::to_string(index), [](GameObject& root) {
                pickupBody(root, "key", "key");
                idleSparkle(root);
                root.addComponent<Control_key>().par_earn = collectionBurst();
            }};
}

// `type` indexes both tables, so it must be 0 to 2. Type 1 for baby 2 gives the tag "bim_2", the
// template name "item_bim_2", the look "snack" and the badge "item_mark_2".
Template itemTemplate(int type, int baby) {
    static const char* const kTagWords[] = {"milk", "bim", "cat"};
    static const char* const kLooks[] = {"milk", "snack", "cat"};
    std::string tag = std::string(kTagWords[type]) + "_" + std::to_string(baby);
    // Captured by value, since the function runs after this call has returned.
    return {"item_" + tag, [tag, type, baby](GameObject& root) {
                GameObject& shown = pickupBody(root, tag, kLooks[type]);
                // A child of the root, not of the shown item, so moving or scaling the item does
                // not carry the shadow with it.
                GameObject& shadow = root.scene().createObject("shadow", &root.transform());
                shadow.transform().setLocalScale({0.5f, 0.5f, 0.5f});
                shadow.addComponent<platform::Renderer>().material = &material("shadow");
                // Which baby it is for, in its car's colour and shape; it hovers and shrinks
                // away with the item.
                GameObject& mark = root.scene().createObject("mark", &shown.transform());
                mark.transform().setLocalPosition({0.14f, 0.02f, -0.12f});
                auto& badge = mark.addComponent<platform::Renderer>();
                badge.material = &material("item_mark_" + std::to_string(baby));
                badge.sorting_order = 1;
                auto& hover = shown.addComponent<Item_jump>();
                hover.delta_jump = 0.15f;
                hover.shadow = &shadow;
                idleSparkle(root);
                auto& item = root.addComponent<Item_earn>();
                item.par_earn = collectionBurst();
                item.item_type = type;
                item.type_player = baby;
            }};
}

Template doorTemplate() {
    // A raised door blocks like a wall cell; lowered, it lets every car through.
    return {"door_0", [](GameObject& root) {
                root.setTag("wall");
                root.setLayer(kObstacleLayer);
                auto& box = root.addComponent<platform::BoxCollider>();
                box.size = {0.36f, 0.5f, 0.36f};
                // Half the height, so the door's box stands on the root's origin, from 0 to 0.5.
                box.center = {0, 0.25f, 0};
                root.addComponent<platform::Renderer>().material = &material("door");
            }};
}

}  // namespace

std::vector<Template> keyTemplates() {
    return {keyTemplate(0), keyTemplate(1)};
}

std::vector<Template> itemTemplates(int type) {
    std::vector<Template> items;
    // Position in the list is the baby's number, 0 to 3.
    for (int baby = 0; baby < 4; ++baby) items.push_back(itemTemplate(type, baby));
    return items;
}

Template switchTemplate() {
    return {"switch", [](GameObject& root) {
                root.setTag("switch");
                root.setLayer(kPickupLayer);
                auto& box = root.addComponent<platform::BoxCollider>();
                box.size = {0.3f, 0.2f, 0.3f};
                box.center = {0, 0.1f, 0};
                GameObject& plate = root.scene().createObject("plate", &root.transform());
                plate.addComponent<platform::Renderer>().material = &material("switch_up");
                auto& gate = root.addComponent<switch_door>();
                gate.list_door = {doorTemplate()};
                // The first entry matches the material the plate starts with, so keep the two in
                // step.
                gate.list_material = {&material("switch_up"), &material("switch_down")};
            }};
}

}  // namespace game::scene
