/*
 * Paints a figure out of simple shapes, back to front, from a build with the sizes, an outfit with
 * colours and extras, and a pose with angles and offsets. drawPerson places head and torso from
 * the pose, then limb chains two pieces for each arm and leg and returns where the hand or foot
 * lands. Hands, head and neck are gathered in a Holds record that drawAccessory gets at the end.
 * The code keeps no state of its own, so the order of the draw calls decides what covers what.
 */
#include <cmath>

#include "scene/looks/figures_parts.h"

namespace game::scene::looks {

const Color kInk = Color::rgb(45, 35, 40);

namespace {

const Color kTear = Color::rgb(120, 190, 250);
// How far out past the eyes the tears of a crying figure fly (within kCryingHalf).
constexpr float kTearsReach = 0.75f;
const Color kMouth = Color::rgb(170, 50, 60);
const Color kCheek = Color::rgb(250, 130, 140, 0.45f);

// Which way a limb points on side `side` (-1 left, +1 right): straight down at 0, turning
// outwards as the angle grows.
Vec2 limbDirection(float side, float angle) {
    // Y grows upwards, so angle 0 gives (0, -1) and a quarter turn gives (side, 0). Past that the
    // limb rises: 2.55 gives about (0.56 * side, 0.83).
    return {side * std::sin(angle), -std::cos(angle)};
}

// Two joined pieces from `root`; returns where the far end lands.
Vec2 limb(const Sketch& s, float side, Vec2 root, Limb l, float first, float second, float width,
          Color color) {
    Vec2 joint = root + limbDirection(side, l.swing) * first;
    // The bend is added to the swing, so it is measured from the line of the first piece and 0
    // keeps the limb straight. Swing 0.35 with bend -1.3 points the second piece at -0.95, back
    // towards the body.
    Vec2 end = joint + limbDirection(side, l.swing + l.bend) * second;
    s.line({root, joint, end}, width, color);
    return end;
}

void face(const Sketch& s, Vec2 head, float r, const Pose& pose, bool mask) {
    float eyes = head.y + r * 0.1f;
    // The band must go down before the eyes, which turn white on it because ink would not show on
    // ink.
    if (mask) s.rect({head.x, eyes}, {r * 0.98f, r * 0.22f}, kInk);
    for (float side : {-1.0f, 1.0f}) {
        s.circle({head.x + side * r * 0.38f, eyes}, r * 0.13f, mask ? kWhite : kInk);
        if (pose.mood != Mood::Sob)
            s.circle({head.x + side * r * 0.6f, head.y - r * 0.2f}, r * 0.14f, kCheek);
    }
    auto at = [&](float x, float y) { return Vec2{head.x + x * r, head.y + y * r}; };
    switch (pose.mood) {
        case Mood::Smile:
            // The middle point lies lower than the ends, which curves the mouth up; the sobbing
            // mouth below has its middle higher instead.
            s.line({at(-0.35f, -0.32f), at(0, -0.5f), at(0.35f, -0.32f)}, r * 0.09f, kInk);
            break;
        case Mood::Cheer:
            s.ellipse(at(0, -0.42f), {r * 0.3f, r * 0.22f}, kMouth);
            break;
        case Mood::Sob:
            s.line({at(-0.3f, -0.58f), at(0, -0.42f), at(0.3f, -0.58f)}, r * 0.09f, kInk);
            break;
    }
    // A negative value means no tears at all; from 0 up it is how far the fall has come.
    if (pose.tears < 0) return;
    for (float side : {-1.0f, 1.0f})
        s.ellipse(at(side * 0.45f, 0.1f - 0.25f - pose.tears * 0.9f), {r * 0.1f, r * 0.16f},
                  kTear.withAlpha(1 - pose.tears * 0.5f));
    // Tears spring out to both sides in arcs, well past the figure's shoulders, so that a
    // crying figure reads even riding in a car.
    for (float side : {-1.0f, 1.0f})
        for (int k = 0; k < 3; ++k) {
            // The three drops on a side run a third of a cycle apart, and dropping the whole part
            // wraps each back to its start: tears of 0.5 give 0.5, 0.83 and 0.17.
            float t = pose.tears + static_cast<float>(k) / 3;
            t -= std::floor(t);
            Vec2 from{head.x + side * r * 0.45f, head.y + r * 0.1f};
            // The drop rises 0.01 by t = 1/6, is level with the eye again at 1/3 and ends 0.24
            // below it. These distances do not scale with the head radius, unlike the face itself.
            Vec2 drop{from.x + side * kTearsReach * t, from.y + 0.12f * t - 0.36f * t * t};
            s.circle(drop, 0.11f * (1 - 0.4f * t), kTear.withAlpha(1 - 0.5f * t));
        }
}

// The cape widens from 0.9 of the torso's half width at the top to 1.6 at the hem, which hangs
// half of half.y below the torso. It has to be drawn before the body, so that it shows only around
// it.
void drawCape(const Sketch& s, Vec2 torso, Vec2 half, Color color) {
    s.polygon({{torso.x - half.x * 0.9f, torso.y + half.y},
               {torso.x + half.x * 0.9f, torso.y + half.y},
               {torso.x + half.x * 1.6f, torso.y - half.y * 1.5f},
               {torso.x - half.x * 1.6f, torso.y - half.y * 1.5f}},
              color);
}

}  // namespace

void drawPattern(const Sketch& s, Pattern pattern, Vec2 c, Vec2 h, Color color) {
    // The shorter half side sizes the round marks, the star and the heart, so they keep their
    // proportions on an oblong torso.
    float m = std::min(h.x, h.y);
    switch (pattern) {
        case Pattern::Plain:
            break;
        case Pattern::Stripes:
            for (int k = -1; k <= 1; ++k)
                s.rect({c.x, c.y + static_cast<float>(k) * h.y * 0.5f}, {h.x * 0.95f, h.y * 0.12f},
                       color);
            break;
        case Pattern::Dots:
            for (float x : {-0.45f, 0.45f})
                for (float y : {-0.45f, 0.45f})
                    s.circle({c.x + x * h.x, c.y + y * h.y}, m * 0.15f, color);
            s.circle(c, m * 0.15f, color);
            break;
        case Pattern::Star:
            s.star(c, 5, m * 0.22f, m * 0.55f, kPi / 2, color);
            break;
        case Pattern::Hearts:
            // Two overlapping circles form the lobes and the triangle closes them to a point; its
            // top corners at 0.46 stay just inside the lobes' outer reach of 0.48.
            for (float side : {-1.0f, 1.0f})
                s.circle({c.x + side * m * 0.22f, c.y + m * 0.12f}, m * 0.26f, color);
            s.polygon({{c.x - m * 0.46f, c.y + m * 0.04f},
                       {c.x + m * 0.46f, c.y + m * 0.04f},
                       {c.x, c.y - m * 0.5f}},
                      color);
            break;
        case Pattern::Buttons:
            for (int k = -1; k <= 1; ++k)
                s.circle({c.x, c.y + static_cast<float>(k) * h.y * 0.45f}, h.x * 0.1f, color);
            break;
        case Pattern::Belt:
            s.rect({c.x, c.y - h.y * 0.55f}, {h.x, h.y * 0.15f}, color);
            s.rect({c.x, c.y - h.y * 0.55f}, {h.x * 0.2f, h.y * 0.12f}, kGold);
            break;
        case Pattern::Zip:
            s.line({{c.x, c.y + h.y * 0.9f}, {c.x, c.y - h.y * 0.9f}}, h.x * 0.08f, color);
            s.rect({c.x + h.x * 0.06f, c.y + h.y * 0.6f}, {h.x * 0.07f, h.y * 0.12f}, color);
            break;
    }
}

void drawBundle(const Sketch& s, Vec2 centre, float size) {
    s.ellipse(centre, {size, size * 0.68f}, Color::rgb(250, 235, 215));
    s.ellipse({centre.x + size * 0.2f, centre.y - size * 0.05f}, {size * 0.6f, size * 0.42f},
              Color::rgb(250, 200, 210));
    Vec2 head{centre.x - size * 0.45f, centre.y + size * 0.15f};
    s.circle(head, size * 0.42f, kSkin);
    s.line({{head.x - size * 0.2f, head.y}, {head.x - size * 0.05f, head.y - size * 0.04f}},
           size * 0.06f, kInk);
}

void drawPerson(const Sketch& s, const Build& b, const Outfit& o, const Pose& pose) {
    float lift = pose.lift;
    Vec2 head{pose.sway, b.head_y + lift};
    // The torso takes half the sway while head and shoulders take all of it and the hips none, so
    // the figure leans from the hips. Lift moves every part alike.
    Vec2 torso{pose.sway * 0.5f, b.torso_y + lift};
    float r = b.head_radius;

    // An alpha of 0 means the cape is not worn; hair follows the same rule.
    if (o.cape.a > 0) drawCape(s, torso, b.torso_half, o.cape);
    if (b.legs)
        for (int k = 0; k < 2; ++k) {
            // Index 0 is the left side and 1 the right, for legs and arms alike, and the pose
            // functions fill their arrays in that order.
            float side = k == 0 ? -1.0f : 1.0f;
            Vec2 foot = limb(s, side, {side * b.hip.x, b.hip.y + lift}, pose.legs[k], b.thigh,
                             b.shin, b.leg_width, o.bottom);
            s.ellipse({foot.x + side * b.leg_width * 0.2f, foot.y},
                      {b.leg_width * 0.75f, b.leg_width * 0.45f}, kInk);
        }
    s.roundedRect(torso, b.torso_half, b.torso_half.x * 0.45f, o.top);
    drawPattern(s, o.pattern, torso, b.torso_half, o.pattern_color);
    // The bundle goes over the torso but under the arms, which come next, so the arms appear to
    // wrap around it.
    if (pose.carrying)
        drawBundle(s, {torso.x, torso.y + b.torso_half.y * 0.1f}, b.torso_half.x * 1.05f);
    // The hands are still empty here; the arm loop fills them in, so the accessory can only be
    // drawn after it.
    Holds holds{.head = head,
                .r = r,
                .neck = {torso.x, torso.y + b.torso_half.y * 0.85f},
                .neck_half = b.torso_half.x * 0.8f,
                .hands = {},
                .hand = b.arm_width * 0.62f};
    for (int k = 0; k < 2; ++k) {
        float side = k == 0 ? -1.0f : 1.0f;
        Vec2 shoulder{pose.sway + side * b.shoulder.x, b.shoulder.y + lift};
        Vec2 hand = limb(s, side, shoulder, pose.arms[k], b.upper_arm, b.forearm, b.arm_width,
                         shade(o.top, 0.88f));
        s.circle(hand, holds.hand, o.skin);
        holds.hands[k] = hand;
    }
    // Hood back or hair must come before the head, which then covers all but their edges. A hood
    // takes the place of the hair here.
    if (o.hood)
        drawHoodBack(s, head, r, o.hat_color);
    else if (o.hair.a > 0)
        s.ellipse({head.x, head.y + r * 0.32f}, {r * 1.1f, r * 0.85f}, o.hair);
    s.circle(head, r, o.skin);
    if (o.hair.a > 0 && o.hat == Hat::None)  // a curl on top
        s.ring({head.x + r * 0.1f, head.y + r * 1.12f}, r * 0.1f, r * 0.22f, o.hair);
    if (o.beard) s.ellipse({head.x, head.y - r * 0.6f}, {r * 0.85f, r * 0.55f}, kWhite);
    if (o.hood) drawHoodRim(s, head, r, o.hat_color);
    drawHat(s, o.hat, head, r, o.hat_color);
    // The beard reaches from 1.15 r to 0.05 r below the head's centre, right across the mouth, so
    // the face has to be drawn after it.
    face(s, head, r, pose, o.mask);
    drawAccessory(s, o.accessory, o.accessory_color, holds);
}

}  // namespace game::scene::looks
