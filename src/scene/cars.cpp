#include "core/car_tags.h"
#include "drive/move_to_line.h"
#include "level/game_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "scene/builders.h"
#include "scene/layers.h"
#include "scene/materials.h"

namespace game::scene {

std::vector<Template> carTemplates() {
    std::vector<Template> cars;
    for (int k = 0; k < 3; ++k) {
        cars.push_back({"car_" + std::to_string(k), [k](GameObject& root) {
                            root.setTag(carTag(k));
                            root.setLayer(kCarLayer);
                            auto& body = root.addComponent<platform::BoxCollider>();
                            body.size = {0.36f, 0.3f, 0.56f};
                            body.center = {0, 0.15f, 0};
                            root.addComponent<platform::Renderer>().material =
                                &material("line_" + std::to_string(k));
                            root.addComponent<moveToLine>();
                        }});
    }
    return cars;
}

}  // namespace game::scene
