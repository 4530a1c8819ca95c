/*
 * Draws a gift box that sways, shakes and loses its lid, each frame worked out from the
 * animation's name and time. poseOf turns those into a shift of the box and a lift, tilt and fade
 * of the lid; drawBox then paints shadow, body and ribbons before the lid. The name "open" has to
 * stay the same in poseOf and giftBoxSkeleton.
 */
#include "scene/looks/gift_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/anim/skeleton_animation.h"
#include "platform/scene/game_object.h"
#include "scene/looks/sketch.h"

namespace game::scene::looks {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
// The opening: the shaking builds up until the lid pops, and the lid is gone by the time
// the prize has jumped out.
constexpr float kOpenLength = 3.6f, kLidPops = 0.6f, kLidGone = 1.2f;

const Color kPaper = Color::rgb(236, 72, 96);
const Color kRibbon = Color::rgb(255, 214, 70);

struct BoxPose {
    float sway = 0;      // sideways shift of the whole box
    float lid_lift = 0;  // how far the lid has flown up
    float lid_turn = 0;  // how far it has tipped, radians
    float lid_alpha = 1;
};

BoxPose poseOf(const platform::LookContext& ctx) {
    BoxPose pose;
    const auto* skeleton = ctx.object.getComponent<platform::SkeletonAnimation>();
    const platform::TrackEntry* entry = skeleton ? skeleton->current() : nullptr;
    // The defaults give a still, closed box when nothing is playing.
    if (!entry) return pose;
    const float t = entry->animationTime();
    if (entry->animation == "open") {
        float build = std::min(t / kLidPops, 1.0f);
        // Nine shakes a second, with a reach that grows evenly up to 0.035: halfway to the pop, at
        // 0.3 s, it is 0.0175.
        pose.sway = 0.035f * build * std::sin(kTwoPi * 9 * t);
        if (t > kLidPops) {
            // Flight runs from 0 at 0.6 s to 1 at 1.2 s; at 0.9 s it is 0.5, so the lid is 0.3 up,
            // turned 0.45 and half faded. The cap keeps it gone for the rest of the animation.
            float flight = std::min((t - kLidPops) / (kLidGone - kLidPops), 1.0f);
            pose.sway = 0;
            pose.lid_lift = 0.6f * flight;
            pose.lid_turn = 0.9f * flight;
            pose.lid_alpha = 1 - flight;
        }
        return pose;
    }
    // The lower bound keeps a zero length from dividing by zero.
    pose.sway = 0.012f * std::sin(kTwoPi * t / std::max(entry->animation_end, 0.1f));
    return pose;
}

void drawBox(const platform::LookContext& ctx) {
    Sketch s(ctx);
    const BoxPose pose = poseOf(ctx);
    const Vec2 body{pose.sway, -0.12f};
    // The shadow stays at x = 0 while the box sways over it.
    s.ellipse({0, -0.36f}, {0.3f, 0.05f}, Color::rgb(0, 0, 0, 0.18f));
    s.roundedRect(body, {0.26f, 0.22f}, 0.03f, kPaper);
    s.rect(body + Vec2{0.13f, 0}, {0.05f, 0.22f}, shade(kPaper, 0.85f));
    s.rect(body, {0.045f, 0.22f}, kRibbon);
    s.rect(body, {0.26f, 0.035f}, shade(kRibbon, 0.9f));

    Color lid = kPaper;
    Color ribbon = kRibbon;
    lid.a *= pose.lid_alpha;
    ribbon.a *= pose.lid_alpha;
    // The lid and its bow are the last things drawn, so stopping here leaves the open box
    // complete.
    if (lid.a <= 0.01f) return;
    const Vec2 top{pose.sway + 0.25f * pose.lid_lift, 0.15f + pose.lid_lift};
    const float c = std::cos(pose.lid_turn), sn = std::sin(pose.lid_turn);
    // Turns a point about the lid's centre and then moves it there. Every part of the lid and bow
    // goes through this, which keeps them together in flight.
    auto turned = [&](Vec2 p) { return top + Vec2{p.x * c - p.y * sn, p.x * sn + p.y * c}; };
    s.polygon({turned({-0.3f, -0.06f}), turned({0.3f, -0.06f}), turned({0.3f, 0.06f}),
               turned({-0.3f, 0.06f})},
              shade(lid, 0.95f));
    s.polygon({turned({-0.045f, -0.06f}), turned({0.045f, -0.06f}), turned({0.045f, 0.06f}),
               turned({-0.045f, 0.06f})},
              ribbon);
    // The bow: two loops and a knot.
    s.ellipse(turned({-0.08f, 0.12f}), {0.09f, 0.05f}, ribbon, pose.lid_turn + 0.5f);
    s.ellipse(turned({0.08f, 0.12f}), {0.09f, 0.05f}, ribbon, pose.lid_turn - 0.5f);
    s.circle(turned({0, 0.09f}), 0.035f, shade(ribbon, 0.85f));
}

}  // namespace

const platform::SkeletonData& giftBoxSkeleton() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const platform::SkeletonData data{"gift", {{"idle", 1.4f}, {"open", kOpenLength}}};
    return data;
}

void addGiftBoxLook(platform::Looks& looks) {
    looks.add(std::string(kGiftBoxLook), drawBox);
}

}  // namespace game::scene::looks
