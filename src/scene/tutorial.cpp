/*
 * Gives the controller a recipe for the tutorial hand: a hand and a click mark under one root,
 * driven by a hand_animation on that root. The function captures nothing, so it can run after
 * buildTutorial has returned.
 */
#include "level/game_controller.h"
#include "level/hand_animation.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "scene/builders.h"
#include "scene/materials.h"

namespace game::scene {

void buildTutorial(GameController& gc) {
    gc.pre_hand = {"pre_hand", [](GameObject& root) {
                       Scene& scene = root.scene();
                       GameObject& hand = scene.createObject("hand", &root.transform());
                       hand.addComponent<platform::Renderer>().material = &material("white");
                       GameObject& click = scene.createObject("click", &root.transform());
                       click.transform().setLocalPosition({0, -0.45f, 0});
                       // A y scale of 0 squashes the mark flat along its own y axis from the
                       // start.
                       click.transform().setLocalScale({1, 0, 1});
                       click.addComponent<platform::Renderer>().material = &material("white");
                       auto& anim = root.addComponent<hand_animation>();
                       anim.hand = &hand;
                       anim.click = &click;
                   }};
}

}  // namespace game::scene
