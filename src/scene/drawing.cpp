/*
 * Sets up route drawing: one scene object carries the drawline component, and the rest of the code
 * fills that component's fields. It receives templates for the line, the sparkles and the reject
 * mark, the materials and names picked by line number, the layer masks, and a hidden finger object
 * that lives in the scene beside it.
 */
#include "drive/drawline.h"
#include "platform/loop/engine.h"
#include "platform/render/line_renderer.h"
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

Template sparkle() {
    return {"partical_draw", [](GameObject& root) {
                auto& effect = root.addComponent<platform::ParticleEffect>();
                effect.duration = 0.6f;
                // A long drag leaves hundreds of sparkles; each clears itself away.
                effect.stop_action = platform::ParticleEffect::StopAction::Destroy;
                root.addComponent<platform::ParticleRenderer>().material = &material("white");
            }};
}

// A red cross in a ring that pops up and fades where a route was let go.
Template rejectMark() {
    return {"reject_mark", [](GameObject& root) {
                auto& effect = root.addComponent<platform::ParticleEffect>();
                effect.duration = 0.7f;
                effect.stop_action = platform::ParticleEffect::StopAction::Destroy;
                auto& look = root.addComponent<platform::ParticleRenderer>();
                look.material = &material("white");
                // The picture is set on this renderer, since the white material is also what the
                // sparkles and the finger object ask for.
                look.setMainTexture("reject_mark");
                // Over the lines and the cars, so it is seen wherever the finger left.
                look.sorting_order = 5;
            }};
}

}  // namespace

void buildDrawing(Engine& engine) {
    auto& scene = engine.scene();
    auto& lines = scene.createObject("drawline").addComponent<drawline>();
    lines.pre_line = {"line", [](GameObject& root) {
                          auto& line = root.addComponent<platform::LineRenderer>();
                          line.width = 0.12f;
                      }};
    for (int k = 0; k < 4; ++k) {
        // Entry k of both lists belongs to the same line number, so they are filled together. The
        // body of car k is drawn with the same line_k material, which ties a car's look to its
        // line's.
        lines.list_material_line.push_back(&material("line_" + std::to_string(k)));
        lines.txt_draw.push_back("sparkle_" + std::to_string(k));
    }
    // These are masks, not layer numbers: the bit at the layer's number is set, so a layer 3 would
    // give 8.
    lines.layersToHit = 1 << kGroundLayer;
    lines.notDraw = 1 << kNoDrawLayer;
    lines.partical_draw = sparkle();
    lines.pre_reject = rejectMark();
    lines.resolution = 8;
    lines.closedLoop = false;

    GameObject& finger = scene.createObject("cubetest");
    finger.transform().setLocalScale({0.2f, 0.02f, 0.2f});
    finger.addComponent<platform::Renderer>().material = &material("white");
    // Hidden from the start; drawline gets a pointer to it, so the object must stay in the scene
    // as long as that component uses it.
    finger.setActive(false);
    lines.cubetest = &finger;
}

}  // namespace game::scene
