#include "scene/looks/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/game_object.h"
#include "scene/looks/marks.h"
#include "scene/looks/sketch.h"

namespace game::scene::looks {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Color kWhite{1, 1, 1, 1};
const Color kGold = Color::rgb(255, 220, 90);

// How far a one-shot effect has got, 0 to 1; looping or absent effects follow the clock.
float progress(const platform::LookContext& ctx, float period) {
    auto* effect = ctx.object.getComponent<platform::ParticleEffect>();
    float seconds = effect ? effect->elapsed() : ctx.time;
    float length = effect && !effect->loop ? std::max(effect->duration, 0.01f) : period;
    float t = seconds / length;
    return effect && !effect->loop ? std::clamp(t, 0.0f, 1.0f) : t - std::floor(t);
}

// Stars flying out from the pickup when it is collected.
void burst(const Sketch& s, float t) {
    float fade = 1 - t;
    s.ring({0, 0}, 0.05f + 0.2f * t, 0.07f + 0.22f * t, Color{1, 1, 1, 0.7f * fade});
    for (int k = 0; k < 6; ++k) {
        float a = kPi * 2 * static_cast<float>(k) / 6 + 0.3f;
        Vec2 p{std::cos(a) * (0.05f + 0.22f * t), std::sin(a) * (0.05f + 0.22f * t)};
        s.star(p, 4, 0.012f, 0.05f * fade + 0.01f, t * 3, k % 2 ? kWhite : kGold);
    }
}

// Three stars twinkling in turn around a waiting pickup.
void twinkle(const Sketch& s, float time) {
    const Vec2 spots[] = {{-0.13f, 0.12f}, {0.14f, 0.05f}, {-0.02f, -0.15f}};
    for (int k = 0; k < 3; ++k) {
        float phase = std::sin(time * 3 + static_cast<float>(k) * 2.1f);
        if (phase <= 0) continue;
        s.star(spots[k], 4, 0.01f, 0.045f * phase, 0, Color{1, 1, 0.85f, phase});
    }
}

}  // namespace

void drawContactBurst(const platform::LookContext& ctx) {
    // The crash turns the effect onto the contact normal, which between cars lies flat on
    // the board: drawn in its own plane the burst would be seen edge on, so it always faces
    // the camera instead. Flat on a screen it faces the player already.
    platform::Quat back = ctx.object.transform().rotation().inverse();
    const platform::Transform* eye = ctx.camera ? &ctx.camera->transform() : nullptr;
    Sketch s = eye ? Sketch(ctx, back * eye->right(), back * eye->up()) : Sketch(ctx);
    float t = progress(ctx, 1);
    float grow = std::min(1.0f, t * 8);
    float fade = 1 - t;
    s.star({0, 0}, 8, 0.3f * grow, 0.85f * grow, 0.2f, Color::rgb(255, 150, 40, fade));
    s.star({0, 0}, 8, 0.2f * grow, 0.55f * grow, 0.6f, Color::rgb(255, 230, 90, fade));
    s.ring({0, 0}, 0.5f * t + 0.1f, 0.5f * t + 0.2f, Color{1, 1, 1, 0.8f * fade});
    for (int k = 0; k < 5; ++k) {
        float a = 2 * kPi * static_cast<float>(k) / 5 + 0.5f;
        float r = 0.3f + 0.5f * t;
        s.circle({std::cos(a) * r, std::sin(a) * r}, 0.07f * fade + 0.01f,
                 Color::rgb(120, 110, 120, fade));
    }
}

void drawMarkerPulse(const platform::LookContext& ctx) {
    Sketch s(ctx);
    const auto* parent = ctx.object.transform().parent();
    int car = parent ? trailingIndex(parent->gameObject().name()) : -1;
    Color c = car >= 0 ? carColor(car) : ctx.color;
    float t = ctx.time * 0.8f - std::floor(ctx.time * 0.8f);
    s.ring({0, 0}, 0.16f + 0.06f * t, 0.19f + 0.06f * t, c.withAlpha(0.8f * (1 - t)));
}

void drawDot(const platform::LookContext& ctx) {
    Sketch s(ctx);
    s.circle({0, 0}, 0.5f, ctx.color.withAlpha(0.35f));
    s.circle({0, 0}, 0.3f, ctx.color.withAlpha(0.8f));
}

// A refused route: a cross in a ring, popping up at once and fading out.
void drawRejectMark(const platform::LookContext& ctx) {
    Sketch s(ctx);
    float t = progress(ctx, 0.7f);
    float pop = std::min(1.0f, t * 7) * (1 + 0.15f * std::sin(std::min(1.0f, t * 3.5f) * kPi));
    float fade = 1 - t * t;
    Color red = Color::rgb(225, 50, 50, fade);
    s.ring({0, 0}, 0.2f * pop, 0.27f * pop, red);
    float arm = 0.14f * pop;
    for (float turn : {0.25f * kPi, -0.25f * kPi}) {
        Vec2 d{std::cos(turn) * arm, std::sin(turn) * arm};
        s.line({Vec2{-d.x, -d.y}, d}, 0.06f * pop, red);
    }
}

void addSparkleLooks(platform::Looks& looks) {
    looks.add("reject_mark", drawRejectMark);
    looks.add("sparkle", [](const platform::LookContext& ctx) {
        auto* effect = ctx.object.getComponent<platform::ParticleEffect>();
        if (effect && effect->loop)
            twinkle(Sketch(ctx), ctx.time);
        else
            burst(Sketch(ctx), progress(ctx, 0.6f));
    });
    for (int k = 0; k < 4; ++k)
        looks.add("sparkle_" + std::to_string(k), [k](const platform::LookContext& ctx) {
            Sketch s(ctx);
            float t = progress(ctx, 0.6f);
            float r = 0.07f * (1 - t) + 0.01f;
            s.star({0, 0}, 4, r * 0.3f, r, t * 2, tint(carColor(k), 0.3f).withAlpha(1 - t));
            s.circle({0, 0}, r * 0.3f, Color{1, 1, 1, 1 - t});
        });
}

}  // namespace game::scene::looks
