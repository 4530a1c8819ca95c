#pragma once

// Small builders for screen objects: a box placed in its parent, and the pictures, labels
// and buttons put on it. Positions and sizes are canvas reference pixels, y up.
#include <functional>
#include <string>

#include "core/engine_types.h"
#include "platform/math/vec.h"
#include "platform/render/color.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace platform {
class Sprites;
}

namespace game::scene::ui {

namespace palette {
inline constexpr platform::Color white = platform::Color::rgb(255, 255, 255);
inline constexpr platform::Color ink = platform::Color::rgb(58, 64, 92);
inline constexpr platform::Color dim = platform::Color::rgb(20, 24, 40, 0.62f);
inline constexpr platform::Color bar = platform::Color::rgb(30, 36, 60, 0.55f);
inline constexpr platform::Color green = platform::Color::rgb(88, 190, 92);
inline constexpr platform::Color orange = platform::Color::rgb(255, 158, 40);
inline constexpr platform::Color blue = platform::Color::rgb(66, 160, 240);
inline constexpr platform::Color pink = platform::Color::rgb(240, 110, 150);
inline constexpr platform::Color grey = platform::Color::rgb(150, 156, 170);
}  // namespace palette

// Anchor points of a parent box.
inline constexpr Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1};

// A box of `size` whose centre sits `at` from the parent's `anchor` point.
GameObject& box(Scene& scene, const char* name, Transform& parent, Vec2 anchor, Vec2 size,
                Vec2 at = {});
// A box filling its parent, `margin` inside each edge.
GameObject& fill(Scene& scene, const char* name, Transform& parent, float margin = 0);

platform::Image& picture(GameObject& object, std::string sprite, platform::Color color,
                         bool takes_touches = false);
platform::Text& label(GameObject& object, std::string text, float font_size,
                      platform::Color color = palette::white);
// A button drawn with `sprite` in `color`, calling `onClick`.
platform::Button& button(GameObject& object, std::string sprite, platform::Color color,
                         std::function<void()> onClick);
// A round button with an icon, or a pill button with a caption, in one call.
GameObject& iconButton(Scene& scene, const char* name, Transform& parent, Vec2 anchor,
                       float diameter, Vec2 at, platform::Color color, std::string icon,
                       std::function<void()> onClick);
GameObject& captionButton(Scene& scene, const char* name, Transform& parent, Vec2 anchor, Vec2 size,
                          Vec2 at, platform::Color color, std::string caption,
                          std::function<void()> onClick);

// A hidden full-screen cover named `name` that takes every touch, with a card titled
// `title` in the middle; returns the card.
GameObject& panel(Scene& scene, const char* name, Transform& canvas, const char* title);
// A quiet text button at the bottom of a card, hidden: shown late, so the rewarded offer
// is seen first.
GameObject& declineButton(Scene& scene, const char* name, Transform& card, const char* caption,
                          std::function<void()> onClick);
// The small advertisement mark at the left end of a button that plays a rewarded one.
void adBadge(Scene& scene, GameObject& button);

// A screen on a canvas of its own, "<name>Canvas", drawn over the canvases of lower
// `sort_order` and filled with `backdrop`, which takes every touch under it; `add_sprites`
// adds the screen's own pictures to the set all canvases draw with.
GameObject& ownCanvasScreen(Scene& scene, const std::string& name, int sort_order,
                            platform::Color backdrop, void (*add_sprites)(platform::Sprites&));

// The screen pictures every canvas of the game draws with.
void addScreenSprites(platform::Sprites& sprites);
// The chest's boxes, keys and car pictures; `carSprite(k)` names car picture k.
void addChestSprites(platform::Sprites& sprites);
std::string carSprite(int car);
inline constexpr int kCarPictures = 8;
// The gift panel's and the gift progress bar's pictures.
void addGiftSprites(platform::Sprites& sprites);
// The shop's item tiles, tab buttons and close cross.
void addShopSprites(platform::Sprites& sprites);
// The lobby's icons.
void addLobbySprites(platform::Sprites& sprites);

}  // namespace game::scene::ui
