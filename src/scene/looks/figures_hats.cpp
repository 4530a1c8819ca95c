/*
 * Draws a figure's headwear around a head centred at h with radius r, as flat shapes layered in
 * call order. Positions and sizes are multiples of r, so a hat scales with its head. A hood comes
 * in two halves because the face lies between them: drawHoodBack goes before the head and
 * drawHoodRim after it. drawHat picks one hat and expects the head to be painted already, since
 * several hats cover part of it.
 */
#include <cmath>

#include "scene/looks/figures_parts.h"

namespace game::scene::looks {

namespace {

const Color kPink = Color::rgb(250, 170, 190);

}  // namespace

// At 1.22 r the disc shows as a border of 0.22 r around the head; painted after the head it would
// hide it.
void drawHoodBack(const Sketch& s, Vec2 h, float r, Color color) {
    s.circle(h, r * 1.22f, color);
}

void drawHoodRim(const Sketch& s, Vec2 h, float r, Color color) {
    // The rim starts slightly inside the head's edge, at 0.96 r, so no line of skin shows between
    // face and hood. It ends at 1.12 r, which leaves 0.1 r of the back visible outside it.
    s.ring(h, r * 0.96f, r * 1.12f, shade(color, 0.85f));
}

void drawHat(const Sketch& s, Hat hat, Vec2 h, float r, Color color) {
    // Turns head units into picture units: with h.y 0.2 and r 0.1, at(0, 1.5f) lies at y 0.35. It
    // places points; lengths still have to be multiplied by r.
    auto at = [&](float x, float y) { return Vec2{h.x + x * r, h.y + y * r}; };
    Color dark = shade(color, 0.75f);
    // There is no default, so a Hat added to the enum draws nothing until it has a case here.
    switch (hat) {
        case Hat::None:
            break;
        case Hat::Cap:
            s.ellipse(at(0, 0.72f), {r * 0.95f, r * 0.45f}, color);
            // The brim is shifted right by 0.3 r, so it ends at 1.2 r there, past the crown's 0.95
            // r, and the cap appears turned to that side.
            s.rect(at(0.3f, 0.4f), {r * 0.9f, r * 0.1f}, dark);
            s.circle(at(0, 1.15f), r * 0.1f, dark);
            break;
        case Hat::Beanie:
            s.ellipse(at(0, 0.72f), {r * 1.0f, r * 0.5f}, color);
            s.rect(at(0, 0.42f), {r * 1.02f, r * 0.14f}, dark);
            s.circle(at(0, 1.25f), r * 0.24f, tint(color, 0.7f));
            break;
        case Hat::Witch:
            s.ellipse(at(0, 0.7f), {r * 1.5f, r * 0.22f}, color);
            s.polygon({at(-0.75f, 0.7f), at(0.75f, 0.7f), at(0.35f, 1.9f)}, color);
            s.rect(at(0, 0.86f), {r * 0.7f, r * 0.1f}, Color::rgb(240, 130, 30));
            break;
        case Hat::Santa:
            s.polygon({at(-0.9f, 0.55f), at(0.9f, 0.55f), at(1.05f, 1.55f)}, color);
            s.roundedRect(at(0, 0.6f), {r * 1.0f, r * 0.18f}, r * 0.12f, kWhite);
            s.circle(at(1.05f, 1.55f), r * 0.22f, kWhite);
            break;
        case Hat::Party:
            s.polygon({at(-0.6f, 0.7f), at(0.6f, 0.7f), at(0, 1.85f)}, color);
            // The band's corners follow the cone's slope: at height 1.05 the cone is 0.6 * 0.8 /
            // 1.15, about 0.42, to either side, and at 1.3 about 0.29.
            s.polygon({at(-0.42f, 1.05f), at(0.42f, 1.05f), at(0.3f, 1.3f), at(-0.3f, 1.3f)},
                      kWhite);
            s.star(at(0, 1.85f), 5, r * 0.08f, r * 0.2f, kPi / 2, kGold);
            break;
        case Hat::Crown:
            s.rect(at(0, 0.82f), {r * 0.7f, r * 0.16f}, color);
            // The spikes start at 0.95, below the band's top edge at 0.98, so the two overlap. The
            // outer ones end at 0.52 + 0.18 = 0.7, flush with the band.
            for (float x : {-0.52f, 0.0f, 0.52f})
                s.polygon({at(x - 0.18f, 0.95f), at(x + 0.18f, 0.95f), at(x, 1.38f)}, color);
            s.circle(at(0, 0.82f), r * 0.1f, Color::rgb(220, 40, 80));
            break;
        case Hat::Bow:
            for (float side : {-1.0f, 1.0f})
                s.polygon({at(0.55f, 0.8f), at(0.55f + side * 0.45f, 1.1f),
                           at(0.55f + side * 0.45f, 0.5f)},
                          color);
            s.circle(at(0.55f, 0.8f), r * 0.13f, dark);
            break;
        case Hat::Bunny:
            for (float side : {-1.0f, 1.0f}) {
                s.ellipse(at(side * 0.42f, 1.45f), {r * 0.22f, r * 0.62f}, color, -side * 0.2f);
                s.ellipse(at(side * 0.42f, 1.45f), {r * 0.1f, r * 0.45f}, kPink, -side * 0.2f);
            }
            break;
        case Hat::Cat:
            for (float side : {-1.0f, 1.0f}) {
                s.polygon(
                    {at(side * 0.92f, 0.4f), at(side * 0.28f, 0.86f), at(side * 0.85f, 1.28f)},
                    color);
                s.polygon({at(side * 0.8f, 0.58f), at(side * 0.45f, 0.84f), at(side * 0.8f, 1.08f)},
                          kPink);
            }
            break;
        case Hat::Bear:
            for (float side : {-1.0f, 1.0f}) {
                s.circle(at(side * 0.72f, 0.76f), r * 0.32f, color);
                s.circle(at(side * 0.72f, 0.76f), r * 0.16f, tint(color, 0.5f));
            }
            break;
        case Hat::Flower:
            for (int k = 0; k < 5; ++k) {
                float a = 2 * kPi * static_cast<float>(k) / 5;
                s.circle(at(0.6f + std::cos(a) * 0.22f, 0.78f + std::sin(a) * 0.22f), r * 0.17f,
                         color);
            }
            // Covers the opening the petals leave in the middle.
            s.circle(at(0.6f, 0.78f), r * 0.14f, kGold);
            break;
        case Hat::Sun:
            s.ellipse(at(0, 0.62f), {r * 1.6f, r * 0.26f}, color);
            s.ellipse(at(0, 0.88f), {r * 0.75f, r * 0.42f}, color);
            s.rect(at(0, 0.72f), {r * 0.74f, r * 0.09f}, Color::rgb(230, 90, 90));
            break;
        case Hat::Propeller:
            s.ellipse(at(0, 0.72f), {r * 0.98f, r * 0.48f}, color);
            s.polygon({at(-0.98f, 0.72f), at(-0.33f, 0.72f), at(-0.33f, 1.1f)},
                      Color::rgb(230, 60, 60));
            s.polygon({at(0.33f, 0.72f), at(0.98f, 0.72f), at(0.33f, 1.1f)},
                      Color::rgb(60, 170, 80));
            s.line({at(0, 1.15f), at(0, 1.4f)}, r * 0.08f, dark);
            // Each blade reaches 0.34 from a centre 0.32 out, so the two overlap slightly above
            // the mast.
            s.ellipse(at(-0.32f, 1.42f), {r * 0.34f, r * 0.1f}, kGold, 0.15f);
            s.ellipse(at(0.32f, 1.42f), {r * 0.34f, r * 0.1f}, Color::rgb(60, 140, 230), -0.15f);
            break;
        case Hat::Bandana:
            s.ellipse(at(0, 0.6f), {r * 1.02f, r * 0.55f}, color);
            for (float x : {-0.4f, 0.1f, 0.55f}) s.circle(at(x, 0.78f), r * 0.1f, kWhite);
            s.polygon({at(0.85f, 0.45f), at(1.4f, 0.62f), at(1.25f, 0.2f)}, dark);
            break;
        case Hat::Beret:
            s.ellipse(at(-0.15f, 0.78f), {r * 1.15f, r * 0.4f}, color, 0.12f);
            s.line({at(-0.15f, 1.15f), at(-0.05f, 1.35f)}, r * 0.12f, dark);
            break;
        case Hat::Helmet:
            s.ring(h, r * 1.05f, r * 1.28f, color);
            // The glass shares the ring's inner radius and is mostly transparent, so a face drawn
            // earlier shows through.
            s.circle(at(0, 0), r * 1.05f, Color::rgb(170, 220, 255, 0.28f));
            s.ellipse(at(-0.45f, 0.5f), {r * 0.18f, r * 0.3f}, kWhite.withAlpha(0.8f), 0.6f);
            s.line({at(0.85f, 0.8f), at(1.1f, 1.35f)}, r * 0.08f, dark);
            s.circle(at(1.1f, 1.38f), r * 0.14f, Color::rgb(230, 60, 60));
            break;
        case Hat::Dino:
            for (int k = 0; k < 4; ++k) {
                // The spikes stand at 36, 72, 108 and 144 degrees, mirrored about the top of the
                // head. The offset called side runs across the spike, giving it a base 0.44 r wide
                // at 1.15 r and a tip at 1.6 r.
                float a = kPi * (0.2f + 0.2f * static_cast<float>(k));
                Vec2 base = at(std::cos(a) * 1.15f, std::sin(a) * 1.15f);
                Vec2 tip = at(std::cos(a) * 1.6f, std::sin(a) * 1.6f);
                Vec2 side{-std::sin(a) * r * 0.22f, std::cos(a) * r * 0.22f};
                s.polygon({base + side, base - side, tip}, Color::rgb(250, 190, 50));
            }
            break;
        case Hat::Chef:
            s.rect(at(0, 0.78f), {r * 0.72f, r * 0.25f}, kWhite);
            for (float x : {-0.45f, 0.0f, 0.45f}) s.circle(at(x, 1.25f), r * 0.42f, kWhite);
            s.rect(at(0, 0.6f), {r * 0.75f, r * 0.08f}, color);
            break;
        case Hat::Headphones:
            s.line({at(-1.0f, 0.1f), at(-0.75f, 0.95f), at(0, 1.22f), at(0.75f, 0.95f),
                    at(1.0f, 0.1f)},
                   r * 0.14f, dark);
            for (float side : {-1.0f, 1.0f}) {
                // The cups are drawn after the band and cover its ends.
                s.roundedRect(at(side * 1.0f, 0), {r * 0.22f, r * 0.36f}, r * 0.12f, color);
                s.circle(at(side * 1.0f, 0), r * 0.1f, tint(color, 0.6f));
            }
            break;
        case Hat::Unicorn:
            s.polygon({at(-0.2f, 0.95f), at(0.2f, 0.95f), at(0, 1.85f)}, kGold);
            s.line({at(-0.14f, 1.2f), at(0.14f, 1.3f)}, r * 0.06f, shade(kGold, 0.75f));
            for (float side : {-1.0f, 1.0f})
                s.polygon({at(side * 0.5f, 0.95f), at(side * 0.9f, 0.8f), at(side * 0.8f, 1.35f)},
                          color);
            s.ellipse(at(0.95f, 0.3f), {r * 0.2f, r * 0.55f}, Color::rgb(250, 140, 200), -0.3f);
            s.ellipse(at(1.05f, -0.1f), {r * 0.16f, r * 0.45f}, Color::rgb(150, 120, 250), -0.2f);
            break;
    }
}

}  // namespace game::scene::looks
