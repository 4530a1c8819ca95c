#include "pickups/control_key.h"
#include "pickups/item_earn.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "scene/builders.h"
#include "scene/layers.h"
#include "scene/materials.h"

namespace game::scene {

namespace {

// Pickups are triggers: a car drives through them and collects them.
template <class Kind>
Template pickup(std::string name, std::string tag, const char* look) {
    return {name, [tag, look](GameObject& root) {
                root.setTag(tag);
                root.setLayer(kPickupLayer);
                auto& box = root.addComponent<platform::BoxCollider>();
                box.size = {0.3f, 0.3f, 0.3f};
                box.is_trigger = true;
                GameObject& shown = root.scene().createObject("shown", &root.transform());
                shown.addComponent<platform::Renderer>().material = &material(look);
                root.addComponent<Kind>();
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
        items.push_back(pickup<Item_earn>("item_" + tag, tag, looks[type]));
    }
    return items;
}

}  // namespace game::scene
