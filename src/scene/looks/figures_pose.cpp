/*
 * Works out a figure's pose by formula from the name and time of its animation. motionOf reads the
 * current track entry into a Motion, personPose picks a function by its name, and that function
 * swings the joints on sine waves of the phase. No pose depends on the one before, so equal
 * motions give equal poses.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/anim/skeleton_animation.h"
#include "platform/scene/game_object.h"
#include "scene/looks/figures_parts.h"

namespace game::scene::looks {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
// The breathing cycle of a figure whose animation has no length.
constexpr float kRestCycle = 1.2f;

const platform::SkeletonAnimation* skeletonOf(const platform::LookContext& ctx) {
    return ctx.object.getComponent<platform::SkeletonAnimation>();
}

Pose idle(const Motion& m) {
    Pose p;
    float breath = m.wave();
    p.lift = 0.008f * breath;
    for (Limb& arm : p.arms) arm = {0.14f + 0.04f * breath, 0.15f};
    for (Limb& leg : p.legs) leg = {0.06f, 0};
    return p;
}

Pose run(const Motion& m) {
    Pose p;
    float w = m.wave();
    p.lift = 0.03f * std::abs(w);
    p.arms[0] = {0.35f + 0.4f * w, -1.3f};
    p.arms[1] = {0.35f - 0.4f * w, -1.3f};
    // Each foot comes up in turn, the knee turned in under it.
    float up[2] = {std::max(0.0f, w), std::max(0.0f, -w)};
    // At w = 1 the left leg gets swing 0.48 and bend -1 while the right rests at 0.08 and 0; at w
    // = -1 they change places.
    for (int k = 0; k < 2; ++k) p.legs[k] = {0.08f + 0.4f * up[k], -1.0f * up[k]};
    return p;
}

Pose hugwalk(const Motion& m) {
    Pose p;
    float w = m.wave();
    p.lift = 0.012f * std::abs(w);
    p.sway = 0.012f * w;
    p.carrying = true;
    // The forearm ends up at 0.6 - 1.9 = -1.3, nearly level and pointing inwards, which closes the
    // arms around the bundle.
    for (Limb& arm : p.arms) arm = {0.6f, -1.9f};
    float up[2] = {std::max(0.0f, w), std::max(0.0f, -w)};
    for (int k = 0; k < 2; ++k) p.legs[k] = {0.06f + 0.2f * up[k], -0.5f * up[k]};
    return p;
}

Pose victory(const Motion& m) {
    Pose p;
    float w = m.wave(2);
    p.lift = 0.035f * std::abs(w);
    p.mood = Mood::Cheer;
    // Angles count outwards on each side, so opposite signs tilt both raised arms the same way
    // across the screen.
    p.arms[0] = {2.55f + 0.15f * w, 0.2f};
    p.arms[1] = {2.55f - 0.15f * w, 0.2f};
    for (Limb& leg : p.legs) leg = {0.18f, -0.1f};
    return p;
}

Pose cry(const Motion& m) {
    Pose p;
    // Sobs shake the shoulders a few times a cycle; the tears keep falling.
    p.sway = 0.01f * m.wave(4);
    p.mood = Mood::Sob;
    // The tears fall twice a cycle: phase 0.75 gives 1.5, of which 0.5 is kept. The value is never
    // negative, which would hide them.
    p.tears = m.phase() * 2 - std::floor(m.phase() * 2);
    for (Limb& arm : p.arms) arm = {0.3f, -3.2f};
    for (Limb& leg : p.legs) leg = {0.04f, 0};
    return p;
}

}  // namespace

// Whole cycle counts bring the wave back to its start as the phase wraps, so the pose does not
// jump.
float Motion::wave(float cycles) const {
    return std::sin(kTwoPi * cycles * phase());
}

Motion motionOf(const platform::LookContext& ctx) {
    const platform::SkeletonAnimation* skeleton = skeletonOf(ctx);
    const platform::TrackEntry* entry = skeleton ? skeleton->current() : nullptr;
    // With nothing playing, the empty name leads personPose to idle and the look's own clock
    // drives the breathing.
    if (!entry) return {"", std::fmod(ctx.time, kRestCycle), kRestCycle};
    // An animation without length has no cycle to follow, so its time runs round the rest cycle;
    // its name still selects the pose.
    if (entry->animation_end <= 0)
        return {entry->animation, std::fmod(entry->track_time, kRestCycle), kRestCycle};
    return {entry->animation, entry->animationTime(), entry->animation_end};
}

std::string_view skeletonName(const platform::LookContext& ctx) {
    const platform::SkeletonAnimation* skeleton = skeletonOf(ctx);
    return skeleton && skeleton->skeleton_data ? std::string_view(skeleton->skeleton_data->name)
                                               : std::string_view();
}

Pose personPose(const Motion& m) {
    if (m.animation == "run") return run(m);
    if (m.animation == "hugwalk") return hugwalk(m);
    if (m.animation == "victory") return victory(m);
    if (m.animation == "cry") return cry(m);
    return idle(m);
}

}  // namespace game::scene::looks
