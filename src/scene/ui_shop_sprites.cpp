// The shop's pictures: its item tiles, the chosen tile's ring, the tab buttons and the
// close cross.
#include <algorithm>

#include "platform/render/painter_shapes.h"
#include "platform/ui/sprites.h"
#include "scene/ui_build.h"

namespace game::scene::ui {

using platform::Color;
using platform::Painter;
using platform::Rect;

// Each name must match the string that buildShop stores or passes on, since the name is the only
// link between a widget and its painter.
void addShopSprites(platform::Sprites& sprites) {
    sprites.add("shop_tile",
                [](Painter& p, Rect r, Color c) { platform::fillRoundedRect(p, r, 16, c); });
    // The current choice: the same tile inside a bright ring.
    sprites.add("shop_tile_chosen", [](Painter& p, Rect r, Color c) {
        // The ring's colour is fixed and the tint fills only the inner shape, inset by 6 on each
        // side: a 150 by 170 tile keeps 138 by 158 inside.
        platform::fillRoundedRect(p, r, 16, Color::rgb(255, 176, 32));
        platform::fillRoundedRect(p, {r.x + 6, r.y + 6, r.w - 12, r.h - 12}, 11, c);
    });
    // Both tab painters ignore the tint. A radius of half the height makes the ends round.
    sprites.add("shop_tab", [](Painter& p, Rect r, Color) {
        platform::fillRoundedRect(p, r, r.h / 2, palette::blue);
    });
    sprites.add("shop_tab_off", [](Painter& p, Rect r, Color) {
        platform::fillRoundedRect(p, r, r.h / 2, Color::rgb(200, 208, 222));
    });
    sprites.add("close", [](Painter& p, Rect r, Color c) {
        // The cross keeps to a centred square, so it is not stretched: in 80 by 56 the side is 56
        // and the left margin 12.
        float s = std::min(r.w, r.h);
        platform::Vec2 o{r.x + (r.w - s) / 2, r.y + (r.h - s) / 2};
        platform::Vec2 a[] = {{o.x + s * 0.25f, o.y + s * 0.25f},
                              {o.x + s * 0.75f, o.y + s * 0.75f}};
        platform::Vec2 b[] = {{o.x + s * 0.75f, o.y + s * 0.25f},
                              {o.x + s * 0.25f, o.y + s * 0.75f}};
        platform::strokePolyline(p, a, s * 0.14f, c);
        platform::strokePolyline(p, b, s * 0.14f, c);
    });
}

}  // namespace game::scene::ui
