/*
 * Builds the hidden privacy question on a canvas of its own, along with the shield icon it adds to
 * the shared sprites. The ConsentScreen component sits on the backdrop; the two buttons call its
 * Accept and Decline, and it holds the label that states the current choice.
 */
#include <algorithm>

#include "platform/render/painter_shapes.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/sprites.h"
#include "scene/ui_build.h"
#include "scene/ui_screens.h"
#include "screens/consent_screen.h"

namespace game::scene {

using namespace ui;
using platform::Color;

namespace {

// A shield with a tick, the privacy button's icon (painter y grows downwards).
void addConsentSprites(platform::Sprites& sprites) {
    sprites.add("privacy", [](platform::Painter& p, platform::Rect r, Color c) {
        const float s = std::min(r.w, r.h);
        // Centres a square in the box: one 100 by 60 gives s = 60, shifted 20 to the right.
        const float x = r.x + (r.w - s) / 2, y = r.y + (r.h - s) / 2;
        platform::fillRoundedRect(p, {x + s * 0.2f, y + s * 0.12f, s * 0.6f, s * 0.46f}, s * 0.08f,
                                  c);
        // The circle is as wide as the rectangle, 0.2 to 0.8, and reaches down to 0.82, so it
        // rounds off the shield's foot.
        platform::fillCircle(p, {x + s * 0.5f, y + s * 0.52f}, s * 0.3f, c);
        const Color tick = Color::rgb(66, 160, 240);
        // The short and the long bar both end at 0.62 and overlap, forming the tick. Its blue is
        // fixed, while the shield follows the tint.
        platform::fillRect(p, {x + s * 0.36f, y + s * 0.46f, s * 0.1f, s * 0.16f}, tick);
        platform::fillRect(p, {x + s * 0.42f, y + s * 0.3f, s * 0.1f, s * 0.32f}, tick);
    });
}

}  // namespace

void buildConsentScreen(Scene& scene) {
    // Over the lobby and the level screen, under the message box.
    GameObject& screen = ownCanvasScreen(scene, "Consent", 8, palette::dim, addConsentSprites);
    auto& consent = screen.addComponent<ConsentScreen>();

    GameObject& card = box(scene, "card", screen.transform(), kCentre, {470, 520});
    picture(card, "panel", palette::white);
    label(box(scene, "title", card.transform(), kTop, {420, 56}, {0, -56}), "Your privacy", 44,
          palette::ink);
    label(box(scene, "lb_content", card.transform(), kTop, {430, 150}, {0, -190}),
          "Toy Trails is free thanks to ads.\nMay our ad partner use what\nit knows of you to "
          "choose\nads that suit you?",
          27, palette::ink);
    // The popup keeps a pointer to this label, which starts with the text for a question not yet
    // answered.
    consent.lb_choice =
        &label(box(scene, "lb_choice", card.transform(), kTop, {430, 30}, {0, -300}),
               ConsentScreen::kAsked, 24, palette::grey);
    // Capturing the component by reference relies on it living as long as the buttons, which are
    // descendants of the same screen object.
    captionButton(scene, "btn_accept", card.transform(), kBottom, {340, 80}, {0, 150},
                  palette::green, "ALLOW", [&consent] { consent.Accept(); });
    captionButton(scene, "btn_decline", card.transform(), kBottom, {340, 64}, {0, 60},
                  palette::grey, "NO, THANKS", [&consent] { consent.Decline(); });
    screen.setActive(false);
}

}  // namespace game::scene
