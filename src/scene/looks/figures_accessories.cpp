/*
 * Draws the one extra thing a figure wears or holds, from shapes placed around its head, neck or
 * hands. drawAccessory offers the same value to three helpers, for worn things, the raised hand
 * and the lowered hand; their cases do not overlap, so at most one of them draws. Offsets and
 * sizes are multiples of at.r, with a few widths taken from at.neck_half, so an accessory scales
 * with its figure. Later shapes cover earlier ones, so the order of calls within a case matters.
 */
#include <array>
#include <cmath>

#include "scene/looks/figures_parts.h"

namespace game::scene::looks {

namespace {

const Color kStick = Color::rgb(150, 105, 70);

// A stick held upright in the raised hand; returns its top.
Vec2 heldStick(const Sketch& s, const Holds& at, float length, float lean, Color color) {
    // Both the length and the sideways lean are counted in at.r. With r 0.1, length 0.9 and lean
    // 0.2 the top lands 0.02 to the right of the hand and 0.09 above it.
    Vec2 top = at.hands[1] + Vec2{lean * at.r, length * at.r};
    s.line({at.hands[1], top}, at.r * 0.09f, color);
    return top;
}

// Things worn on the face or at the neck.
void worn(const Sketch& s, Accessory accessory, Color c, const Holds& at) {
    auto face = [&](float x, float y) { return at.head + Vec2{x * at.r, y * at.r}; };
    Vec2 n = at.neck;
    float w = at.neck_half;
    switch (accessory) {
        case Accessory::Pacifier:
            s.ellipse(face(0, -0.45f), {at.r * 0.42f, at.r * 0.24f}, c);
            s.ring(face(0, -0.5f), at.r * 0.1f, at.r * 0.2f, shade(c, 0.7f));
            break;
        case Accessory::Glasses:
            for (float side : {-1.0f, 1.0f}) {
                // The lens reaches 0.3 r and the frame starts at 0.28 r, so the overlap leaves no
                // gap between them. The frames' outer edges meet in the middle, since 0.38 - 0.38
                // is 0.
                s.circle(face(side * 0.38f, 0.1f), at.r * 0.3f, c.withAlpha(0.85f));
                s.ring(face(side * 0.38f, 0.1f), at.r * 0.28f, at.r * 0.38f, kInk);
            }
            s.line({face(-0.1f, 0.15f), face(0.1f, 0.15f)}, at.r * 0.08f, kInk);
            break;
        case Accessory::Scarf:
            s.roundedRect(n, {w * 1.1f, at.r * 0.22f}, at.r * 0.1f, c);
            // The hanging end runs from 0.13 r to 0.97 r below the neck, so the stripes at 0.3 and
            // 0.7 stay inside it; they share its half width of 0.16 r and must be drawn after it.
            s.roundedRect(n + Vec2{w * 0.55f, -at.r * 0.55f}, {at.r * 0.16f, at.r * 0.42f},
                          at.r * 0.08f, c);
            for (float y : {-0.3f, -0.7f})
                s.rect(n + Vec2{w * 0.55f, y * at.r}, {at.r * 0.16f, at.r * 0.05f}, kWhite);
            break;
        case Accessory::Bell:
            s.rect(n, {w * 1.05f, at.r * 0.1f}, Color::rgb(220, 50, 60));
            s.circle(n + Vec2{0, -at.r * 0.25f}, at.r * 0.26f, c);
            s.circle(n + Vec2{0, -at.r * 0.35f}, at.r * 0.07f, kInk);
            break;
        case Accessory::Bowtie:
            for (float side : {-1.0f, 1.0f})
                s.polygon({n, n + Vec2{side * at.r * 0.6f, at.r * 0.3f},
                           n + Vec2{side * at.r * 0.6f, -at.r * 0.3f}},
                          c);
            // The knot goes last to hide the point where both wings meet.
            s.circle(n, at.r * 0.13f, shade(c, 0.7f));
            break;
        case Accessory::Bib:
            s.circle(n + Vec2{0, -at.r * 0.45f}, at.r * 0.62f, c);
            s.circle(n + Vec2{0, -at.r * 0.45f}, at.r * 0.48f, kWhite);
            s.star(n + Vec2{0, -at.r * 0.45f}, 5, at.r * 0.12f, at.r * 0.28f, kPi / 2, c);
            break;
        default:
            break;
    }
}

// Things held in the raised right hand.
void raised(const Sketch& s, Accessory accessory, Color c, const Holds& at) {
    float r = at.r;
    switch (accessory) {
        case Accessory::Rattle: {
            Vec2 top = heldStick(s, at, 0.7f, 0.1f, Color::rgb(250, 230, 120));
            s.circle(top, r * 0.42f, c);
            s.ring(top, r * 0.2f, r * 0.3f, kWhite);
            break;
        }
        case Accessory::Balloon: {
            Vec2 knot = at.hands[1] + Vec2{r * 0.35f, r * 1.1f};
            s.line({at.hands[1], at.hands[1] + Vec2{r * 0.3f, r * 0.5f}, knot}, r * 0.05f, kInk);
            // Raising the centre by the balloon's own vertical half size, 0.62 r, puts its lowest
            // point exactly on the knot; change both together.
            Vec2 centre = knot + Vec2{0, r * 0.62f};
            s.ellipse(centre, {r * 0.5f, r * 0.62f}, c);
            s.ellipse(centre + Vec2{-r * 0.18f, r * 0.2f}, {r * 0.1f, r * 0.18f}, tint(c, 0.6f));
            break;
        }
        case Accessory::Lollipop: {
            Vec2 top = heldStick(s, at, 0.9f, 0.1f, kWhite);
            s.circle(top, r * 0.5f, c);
            s.ring(top, r * 0.2f, r * 0.3f, kWhite);
            break;
        }
        case Accessory::Pinwheel: {
            Vec2 top = heldStick(s, at, 1.1f, 0, kStick);
            for (int k = 0; k < 4; ++k) {
                // Blades start a quarter turn apart, offset by 0.3 radians. The edge called side
                // is out turned a quarter turn and shortened to 0.8, which makes a right-angled
                // blade about 39 degrees wide, so neighbours leave a gap between them.
                float a = kPi / 2 * static_cast<float>(k) + 0.3f;
                Vec2 out{std::cos(a) * r * 0.55f, std::sin(a) * r * 0.55f};
                Vec2 side{-out.y * 0.8f, out.x * 0.8f};
                s.polygon({top, top + out, top + out + side}, k % 2 ? c : Color::rgb(250, 220, 70));
            }
            s.circle(top, r * 0.1f, kWhite);
            break;
        }
        case Accessory::Flag: {
            Vec2 top = heldStick(s, at, 1.4f, 0, kStick);
            s.polygon({top, top + Vec2{r * 0.9f, -r * 0.25f}, top + Vec2{0, -r * 0.55f}}, c);
            s.circle(top + Vec2{r * 0.28f, -r * 0.26f}, r * 0.09f, kWhite);
            break;
        }
        case Accessory::Wand: {
            Vec2 top = heldStick(s, at, 1.0f, 0.1f, Color::rgb(250, 250, 250));
            s.star(top, 5, r * 0.22f, r * 0.5f, kPi / 2, c);
            break;
        }
        case Accessory::CandyCane: {
            Vec2 h = at.hands[1];
            s.line({h + Vec2{0, -r * 0.2f}, h + Vec2{0, r * 0.9f}, h + Vec2{r * 0.2f, r * 1.15f},
                    h + Vec2{r * 0.45f, r * 1.05f}, h + Vec2{r * 0.5f, r * 0.8f}},
                   r * 0.2f, kWhite);
            for (float y : {0.0f, 0.35f, 0.7f})
                s.rect(h + Vec2{0, y * r}, {r * 0.1f, r * 0.06f}, c);
            s.circle(h + Vec2{r * 0.45f, r * 1.05f}, r * 0.08f, c);
            break;
        }
        case Accessory::Sparkler: {
            Vec2 top = heldStick(s, at, 0.9f, 0.2f, Color::rgb(120, 120, 130));
            s.star(top, 8, r * 0.15f, r * 0.62f, 0, c);
            // Eight points are kPi / 4 apart, so turning the inner star by kPi / 8 puts its points
            // midway between those of the outer one.
            s.star(top, 8, r * 0.08f, r * 0.35f, kPi / 8, kWhite);
            break;
        }
        case Accessory::Umbrella: {
            Vec2 top = heldStick(s, at, 1.1f, 0, kInk);
            std::array<Vec2, 9> canopy;
            for (size_t k = 0; k < canopy.size(); ++k) {
                // Nine points span the half circle in eight steps: from the right edge at 0.8 r,
                // through the peak 0.55 r up at k = 4, to the left edge. The polygon closes along
                // the flat underside; dividing by 9 would stop short of the left edge.
                float a = kPi * static_cast<float>(k) / 8;
                canopy[k] = top + Vec2{std::cos(a) * r * 0.8f, std::sin(a) * r * 0.55f};
            }
            s.polygon(canopy, c);
            s.polygon({top, top + Vec2{r * 0.27f, r * 0.5f}, top + Vec2{-r * 0.27f, r * 0.5f}},
                      kWhite);
            break;
        }
        default:
            break;
    }
}

// Things held in the lowered left hand.
void lowered(const Sketch& s, Accessory accessory, Color c, const Holds& at) {
    float r = at.r;
    Vec2 h = at.hands[0];
    switch (accessory) {
        case Accessory::Bottle:
            s.roundedRect(h + Vec2{0, -r * 0.2f}, {r * 0.24f, r * 0.4f}, r * 0.1f, kWhite);
            s.rect(h + Vec2{0, -r * 0.35f}, {r * 0.24f, r * 0.16f}, Color::rgb(250, 240, 220));
            s.rect(h + Vec2{0, r * 0.2f}, {r * 0.26f, r * 0.1f}, c);
            s.circle(h + Vec2{0, r * 0.38f}, r * 0.12f, Color::rgb(240, 200, 150));
            break;
        case Accessory::Duck:
            s.ellipse(h + Vec2{-r * 0.1f, -r * 0.1f}, {r * 0.42f, r * 0.3f}, c);
            s.circle(h + Vec2{-r * 0.3f, r * 0.25f}, r * 0.22f, c);
            s.polygon({h + Vec2{-r * 0.5f, r * 0.3f}, h + Vec2{-r * 0.72f, r * 0.22f},
                       h + Vec2{-r * 0.5f, r * 0.15f}},
                      Color::rgb(245, 130, 30));
            s.circle(h + Vec2{-r * 0.32f, r * 0.3f}, r * 0.05f, kInk);
            break;
        case Accessory::Bucket: {
            Vec2 b = h + Vec2{-r * 0.05f, -r * 0.35f};
            // The handle passes through the hand and is drawn before the bucket, which covers its
            // two lower ends: they lie 0.35 r either side of b, inside the bucket's half width of
            // 0.5 r.
            s.line({h + Vec2{-r * 0.4f, -r * 0.3f}, h, h + Vec2{r * 0.3f, -r * 0.3f}}, r * 0.06f,
                   kInk);
            s.ellipse(b, {r * 0.5f, r * 0.4f}, c);
            for (float side : {-1.0f, 1.0f})
                s.polygon(
                    {b + Vec2{side * r * 0.28f, r * 0.02f}, b + Vec2{side * r * 0.1f, r * 0.02f},
                     b + Vec2{side * r * 0.19f, r * 0.18f}},
                    kInk);
            s.rect(b + Vec2{0, -r * 0.15f}, {r * 0.25f, r * 0.05f}, kInk);
            break;
        }
        case Accessory::Teddy:
            s.ellipse(h + Vec2{0, -r * 0.2f}, {r * 0.3f, r * 0.36f}, c);
            s.circle(h + Vec2{0, r * 0.3f}, r * 0.26f, c);
            for (float side : {-1.0f, 1.0f})
                s.circle(h + Vec2{side * r * 0.22f, r * 0.5f}, r * 0.1f, shade(c, 0.75f));
            s.circle(h + Vec2{0, r * 0.24f}, r * 0.1f, tint(c, 0.5f));
            s.circle(h + Vec2{0, r * 0.27f}, r * 0.04f, kInk);
            break;
        case Accessory::Drum:
            s.rect(h + Vec2{0, -r * 0.2f}, {r * 0.45f, r * 0.3f}, c);
            s.rect(h + Vec2{0, r * 0.1f}, {r * 0.45f, r * 0.06f}, kWhite);
            s.rect(h + Vec2{0, -r * 0.5f}, {r * 0.45f, r * 0.06f}, kWhite);
            // The cord zigzags between the inner edges of the rims: 0.1 - 0.06 gives 0.04 r above
            // the hand, and -0.5 + 0.06 gives -0.44 r.
            s.line({h + Vec2{-r * 0.3f, r * 0.04f}, h + Vec2{0, -r * 0.44f},
                    h + Vec2{r * 0.3f, r * 0.04f}},
                   r * 0.05f, kGold);
            break;
        case Accessory::Cookie:
            s.circle(h, r * 0.4f, c);
            for (Vec2 chip : {Vec2{-0.15f, 0.12f}, Vec2{0.15f, 0.05f}, Vec2{0, -0.18f}})
                s.circle(h + chip * r, r * 0.08f, Color::rgb(90, 55, 35));
            break;
        default:
            break;
    }
}

}  // namespace

// Accessory::None reaches the default of all three helpers and draws nothing. A new accessory
// needs a case in exactly one of them: with none it would be missing from the picture, with two it
// would be drawn twice.
void drawAccessory(const Sketch& s, Accessory accessory, Color color, const Holds& at) {
    worn(s, accessory, color, at);
    raised(s, accessory, color, at);
    lowered(s, accessory, color, at);
}

}  // namespace game::scene::looks
