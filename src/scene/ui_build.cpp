/*
 * Builds interface objects in layers. box and fill create a child with its RectTransform; picture,
 * label and button then add components to an object that already exists. The larger helpers
 * combine these: iconButton and captionButton return the button's object, while panel returns its
 * card and ownCanvasScreen its backdrop screen. Pictures are given by sprite name, so those names
 * need to be in the UiSystem's sprite set.
 */
#include "scene/ui_build.h"

#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace game::scene::ui {

GameObject& box(Scene& scene, const char* name, Transform& parent, Vec2 anchor, Vec2 size,
                Vec2 at) {
    GameObject& object = scene.createObject(name, &parent);
    object.addComponent<platform::RectTransform>().anchorAt(anchor, size);
    // With kTop and `at` {0, -64}, the centre lies 64 below the parent's top edge, so a box 60
    // high begins 34 below it.
    object.transform().setLocalPosition({at.x, at.y, 0});
    return object;
}

GameObject& fill(Scene& scene, const char* name, Transform& parent, float margin) {
    GameObject& object = scene.createObject(name, &parent);
    object.addComponent<platform::RectTransform>().stretch(margin);
    return object;
}

platform::Image& picture(GameObject& object, std::string sprite, platform::Color color,
                         bool takes_touches) {
    auto& image = object.addComponent<platform::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    // Off by default, so icons and badges laid over a button do not catch the touch meant for it.
    image.raycast_target = takes_touches;
    return image;
}

platform::Text& label(GameObject& object, std::string text, float font_size,
                      platform::Color color) {
    auto& t = object.addComponent<platform::Text>();
    t.text = std::move(text);
    t.font_size = font_size;
    t.color = color;
    return t;
}

platform::Button& button(GameObject& object, std::string sprite, platform::Color color,
                         std::function<void()> onClick) {
    // The picture takes touches because it is the surface the player presses.
    picture(object, std::move(sprite), color, true);
    auto& b = object.addComponent<platform::Button>();
    b.onClick = std::move(onClick);
    return b;
}

GameObject& iconButton(Scene& scene, const char* name, Transform& parent, Vec2 anchor,
                       float diameter, Vec2 at, platform::Color color, std::string icon,
                       std::function<void()> onClick) {
    GameObject& object = box(scene, name, parent, anchor, {diameter, diameter}, at);
    button(object, "round", color, std::move(onClick));
    // The margin is a fifth of the diameter on each side: a button 100 wide gets an icon 60 wide.
    picture(fill(scene, "icon", object.transform(), diameter * 0.2f), std::move(icon),
            palette::white);
    return object;
}

GameObject& captionButton(Scene& scene, const char* name, Transform& parent, Vec2 anchor, Vec2 size,
                          Vec2 at, platform::Color color, std::string caption,
                          std::function<void()> onClick) {
    GameObject& object = box(scene, name, parent, anchor, size, at);
    button(object, "button", color, std::move(onClick));
    // The font follows the button's height: 80 high gives a font size of 33.6.
    label(fill(scene, "caption", object.transform()), std::move(caption), size.y * 0.42f);
    return object;
}

GameObject& panel(Scene& scene, const char* name, Transform& canvas, const char* title) {
    GameObject& cover = fill(scene, name, canvas);
    picture(cover, "", palette::dim, true);
    // The cover holds the hidden state, not the returned card, so a caller shows the panel by
    // activating the card's parent.
    cover.setActive(false);
    GameObject& card = box(scene, "card", cover.transform(), kCentre, {440, 540});
    picture(card, "panel", palette::white);
    label(box(scene, "title", card.transform(), kTop, {400, 60}, {0, -64}), title, 42,
          palette::ink);
    return card;
}

GameObject& declineButton(Scene& scene, const char* name, Transform& card, const char* caption,
                          std::function<void()> onClick) {
    GameObject& b = box(scene, name, card, kBottom, {260, 56}, {0, 48});
    button(b, "pill", palette::grey.withAlpha(0.25f), std::move(onClick));
    label(fill(scene, "caption", b.transform()), caption, 28, palette::ink);
    // The button has its own hidden state: showing the panel around it does not reveal it.
    b.setActive(false);
    return b;
}

void adBadge(Scene& scene, GameObject& button) {
    // Centred 44 from the left edge and 40 wide, the mark spans 24 to 64.
    picture(box(scene, "ad", button.transform(), {0, 0.5f}, {40, 40}, {44, 0}), "ad",
            palette::white);
}

GameObject& ownCanvasScreen(Scene& scene, const std::string& name, int sort_order,
                            platform::Color backdrop, void (*add_sprites)(platform::Sprites&)) {
    // Needs the "EventSystem" object to exist already. Without it, or without a UiSystem on it,
    // the screen is still built but its pictures are not added.
    if (GameObject* events = scene.find("EventSystem"))
        if (auto* system = events->getComponent<platform::UiSystem>())
            add_sprites(system->sprites());
    GameObject& canvas = scene.createObject(name + "Canvas");
    canvas.addComponent<platform::Canvas>().sort_order = sort_order;
    GameObject& screen = fill(scene, name.c_str(), canvas.transform());
    picture(screen, "", backdrop, true);
    // The caller gets the screen, not the canvas above it, so deactivating the result hides the
    // content and leaves the canvas object active.
    return screen;
}

}  // namespace game::scene::ui
