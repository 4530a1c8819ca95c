#include <functional>

#include "pickups/control_key.h"
#include "pickups/item_earn.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "scene/builders.h"
#include "scene/layers.h"
#include "scene/materials.h"

namespace game::scene {

namespace {

// Pickups are kinematic bodies: a car touching one reports the contact and drives on
// through it.
template <class Kind>
Template pickup(std::string name, std::string tag, const char* look,
                std::function<void(Kind&)> setup = nullptr) {
    return {name, [tag, look, setup](GameObject& root) {
                root.setTag(tag);
                root.setLayer(kPickupLayer);
                auto& body = root.addComponent<platform::Rigidbody>();
                body.is_kinematic = true;
                body.use_gravity = false;
                auto& box = root.addComponent<platform::BoxCollider>();
                box.size = {0.3f, 0.3f, 0.3f};
                GameObject& shown = root.scene().createObject("shown", &root.transform());
                shown.addComponent<platform::Renderer>().material = &material(look);
                auto& kind = root.addComponent<Kind>();
                if (setup) setup(kind);
            }};
}

}  // namespace

std::vector<Template> keyTemplates() {
    return {pickup<Control_key>("key_0", "key", "key"), pickup<Control_key>("key_1", "key", "key")};
}

std::vector<Template> itemTemplates(int type) {
    static const char* const tags[] = {"milk", "bim", "cat"};
    static const char* const looks[] = {"milk", "snack", "cat"};
    std::vector<Template> items;
    for (int baby = 0; baby < 4; ++baby) {
        std::string tag = std::string(tags[type]) + "_" + std::to_string(baby);
        items.push_back(pickup<Item_earn>("item_" + tag, tag, looks[type],
                                          [type](Item_earn& item) { item.item_type = type; }));
    }
    return items;
}

}  // namespace game::scene
