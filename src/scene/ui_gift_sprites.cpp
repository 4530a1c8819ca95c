// The pictures of the gifts: the small gift at the end of the progress bar and the glow of
// rays behind a revealed prize.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/loop/engine.h"
#include "platform/render/painter_shapes.h"
#include "platform/ui/sprites.h"
#include "scene/ui_build.h"

namespace game::scene::ui {

namespace {

using platform::Color;
using platform::Painter;
using platform::Rect;

constexpr float kPi = std::numbers::pi_v<float>;

// Works in fractions of a centred square, so the gift keeps its shape in a box of any proportions.
// Later shapes cover earlier ones.
void gift(Painter& p, Rect r) {
    const float side = std::min(r.w, r.h);
    const Vec2 o{r.x + (r.w - side) / 2, r.y + (r.h - side) / 2};
    auto at = [&](float x, float y) { return Vec2{o.x + x * side, o.y + y * side}; };
    const Color paper = Color::rgb(236, 72, 96), ribbon = Color::rgb(255, 214, 70);
    platform::fillRoundedRect(p, {at(0.14f, 0.42f).x, at(0, 0.42f).y, 0.72f * side, 0.5f * side},
                              0.05f * side, paper);
    // The lid runs from 0.3 to 0.46 and so overlaps the top of the paper, which begins at 0.42.
    platform::fillRect(p, {at(0.08f, 0.3f).x, at(0, 0.3f).y, 0.84f * side, 0.16f * side},
                       Color::rgb(214, 56, 80));
    // From the lid's top at 0.3 down to 0.92, exactly where the paper ends.
    platform::fillRect(p, {at(0.44f, 0.3f).x, at(0, 0.3f).y, 0.12f * side, 0.62f * side}, ribbon);
    platform::fillEllipse(p, at(0.36f, 0.22f), {0.13f * side, 0.08f * side}, ribbon, 0.5f);
    platform::fillEllipse(p, at(0.64f, 0.22f), {0.13f * side, 0.08f * side}, ribbon, -0.5f);
    platform::fillCircle(p, at(0.5f, 0.27f), 0.06f * side, Color::rgb(230, 180, 40));
}

// Soft rays turning slowly about the centre, in the tint given.
void glow(Painter& p, Rect r, Color c) {
    platform::Engine* engine = platform::Engine::current();
    // The angle comes from engine time, so no state is kept between draws. At 0.6 radians per
    // second a full turn takes about 10.5 seconds; with no current engine the rays stand still.
    const float turn = engine ? static_cast<float>(engine->time().time()) * 0.6f : 0;
    const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    const float reach = std::min(r.w, r.h) / 2;
    constexpr int kRays = 12;
    for (int k = 0; k < kRays; ++k) {
        float a = turn + 2 * kPi * static_cast<float>(k) / kRays;
        // Rays are 30 degrees apart and 2 * 6.75 = 13.5 degrees wide, leaving gaps of 16.5.
        float half = kPi / kRays * 0.45f;
        Vec2 ray[] = {
            centre,
            {centre.x + reach * std::cos(a - half), centre.y + reach * std::sin(a - half)},
            {centre.x + reach * std::cos(a + half), centre.y + reach * std::sin(a + half)}};
        // Alpha is scaled from the tint's own, so fading the tint fades the whole glow.
        platform::fillConvex(p, ray, c.withAlpha(c.a * 0.55f));
    }
    // Covers the centre, where the ray tips meet.
    platform::fillCircle(p, centre, reach * 0.55f, c.withAlpha(c.a * 0.35f));
}

}  // namespace

void addGiftSprites(platform::Sprites& sprites) {
    // The gift has fixed colours and ignores the tint; the glow below uses it.
    sprites.add("gift", [](Painter& p, Rect r, Color) { gift(p, r); });
    sprites.add("glow", glow);
}

}  // namespace game::scene::ui
