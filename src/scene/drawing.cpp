#include "drive/drawline.h"
#include "platform/render/line_renderer.h"
#include "scene/builders.h"
#include "scene/materials.h"

namespace game::scene {

void buildDrawing(Engine& engine) {
    auto& lines = engine.scene().createObject("drawline").addComponent<drawline>();
    lines.pre_line = {"line", [](GameObject& root) {
                          auto& line = root.addComponent<platform::LineRenderer>();
                          line.width = 0.12f;
                      }};
    for (int k = 0; k < 4; ++k)
        lines.list_material_line.push_back(&material("line_" + std::to_string(k)));
}

}  // namespace game::scene
