/*
 * Finds the buttons a touch would really reach by hit-testing each one's touch point, and taps a
 * widget by queuing touches and running the engine to consume them. Search and tap both take their
 * point from `touchPointOf`.
 */
#include "soak_taps.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"

namespace app {

namespace {

// The button a touch on `hit` presses: the nearest one at or above it.
const platform::GameObject* buttonOf(const platform::GameObject* hit) {
    // The walk starts at `hit` itself, so a label inside a button resolves to that button; a null
    // `hit` skips the loop.
    for (const platform::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject().getComponent<platform::Button>()) return &t->gameObject();
    return nullptr;
}

}  // namespace

std::vector<platform::GameObject*> pressableButtons(HeadlessGame& game) {
    std::vector<platform::GameObject*> found;
    auto* ui = game.engine().scene().findObjectOfType<platform::UiSystem>();
    if (!ui) return found;
    for (platform::GameObject* root : ui->canvases())
        for (platform::Button* button : root->getComponentsInChildren<platform::Button>()) {
            platform::GameObject& object = button->gameObject();
            if (!button->interactable || !button->enabled()) continue;
            auto at = ui->touchPointOf(object);
            // Compares the button the touch resolves to, not the widget hit, so a button's own
            // label on top doesn't rule it out.
            if (at && buttonOf(ui->hitTest(*at)) == &object) found.push_back(&object);
        }
    return found;
}

platform::GameObject* pressableButton(HeadlessGame& game, std::string_view name) {
    // With duplicate names the first in canvas order wins.
    for (platform::GameObject* button : pressableButtons(game))
        if (button->name() == name) return button;
    return nullptr;
}

void tapCentre(HeadlessGame& game, const platform::GameObject& widget) {
    auto* ui = game.engine().scene().findObjectOfType<platform::UiSystem>();
    auto at = ui ? ui->touchPointOf(widget) : std::nullopt;
    if (!at) return;
    game.touches().push({true, *at, platform::TouchPhase::Began});
    game.touches().push({true, *at, platform::TouchPhase::Ended});
    // Waits for the whole queue, earlier touches included, with 10 as the limit.
    game.engine().runUntil([&] { return game.touches().pending() == 0; }, 10);
}

}  // namespace app
